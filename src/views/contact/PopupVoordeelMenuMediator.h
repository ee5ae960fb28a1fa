#pragma once

#include "views/shell/PopupMediator.h"
#include "views/shell/TextsByName.h"

namespace kelvaro {

/// Three tiles that each open their kind's list of current offers.
class PopupVoordeelMenuMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// The tile's picture by the tile's name.
    Q_PROPERTY(kelvaro::TextsByName tilePictures READ tilePictures NOTIFY changed)

public:
    using PopupMediator::PopupMediator;

    /// A tap on a tile, by its name.
    Q_INVOKABLE void activate(const QString &tile);

    TextsByName tilePictures() const { return m_tilePictures; }

Q_SIGNALS:
    void changed();

protected:
    void onRegister() override;

private:
    TextsByName m_tilePictures;
};

} // namespace kelvaro
