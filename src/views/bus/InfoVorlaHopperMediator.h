#pragma once

#include "views/shell/ScreenMediator.h"

namespace kelvaro {

/// About the bus-hopper: an explanation, which its button swaps for a web map of the stops. No
/// control opens it.
class InfoVorlaHopperMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// "Kaart" while the explanation shows, "Informatie" while the map does.
    Q_PROPERTY(QString mapLabel READ mapLabel NOTIFY changed)
    Q_PROPERTY(bool mapShown MEMBER m_mapShown NOTIFY changed)
    Q_PROPERTY(QString page MEMBER m_page NOTIFY changed)

public:
    using ScreenMediator::ScreenMediator;

    QString mapLabel() const;
    Q_INVOKABLE void toggleMap();

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    bool m_mapShown = false;
    QString m_page;
};

} // namespace kelvaro
