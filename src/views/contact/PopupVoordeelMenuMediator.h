#pragma once

#include "views/shell/PopupMediator.h"

#include <QVariantMap>

namespace kelvaro {

/// Three tiles that each open their kind's list of current offers.
class PopupVoordeelMenuMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// The tile's picture by the tile's name.
    Q_PROPERTY(QVariantMap tilePictures MEMBER m_tilePictures NOTIFY changed)

public:
    using PopupMediator::PopupMediator;

    /// A tap on a tile, by its name.
    Q_INVOKABLE void activate(const QString &tile);

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    QVariantMap m_tilePictures;
};

} // namespace kelvaro
