#pragma once

#include "views/shell/ScreenMediator.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"

namespace kelvaro {

/// The way from the device to the listing of the current special-event slide, or a marker at the
/// listing when no position is known. Closing leads back to the slide show.
class RouteInformationMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::DatabaseUpdateInfoMediator *updateInfo MEMBER m_updateInfo CONSTANT)
    /// The map page; empty without a listing.
    Q_PROPERTY(QString page MEMBER m_page CONSTANT)
    Q_PROPERTY(bool mapShown MEMBER m_mapShown NOTIFY changed)

public:
    explicit RouteInformationMediator(framework::Injector &injector);

    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    void showMap(bool shown);

    DatabaseUpdateInfoMediator *m_updateInfo;
    QString m_page;
    bool m_mapShown = false;
};

} // namespace kelvaro
