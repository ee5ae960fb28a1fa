#pragma once

#include <QHash>
#include <QString>
#include <QtQml/qqml.h>

namespace kelvaro {

struct HoofdcategorieVO;

/// Chooses a tile's picture. A picture is named as the tiles know it, such as "IMG_AGENDA"; an
/// empty name leaves the tile's picture as it was.
class HoofdcategorieTileManager
{
public:
    /// The picture of a main category; none for no record or a code without a picture.
    static QString pictureForHoofdcategorie(const HoofdcategorieVO *hoofdcategorie);
    /// The picture of "LAST_MINUTES", "VOORDEEL", "ZOEKEN" or "EVENEMENT".
    static QString pictureForCode(const QString &code);
};

/// The pictures of a menu's tiles, by a tile's name without its arrangement's suffix.
struct TilePictures
{
    Q_GADGET
    QML_VALUE_TYPE(tilePictures)

public:
    /// Empty for a tile without a picture.
    Q_INVOKABLE QString of(const QString &tile) const { return byTile.value(tile); }

    QHash<QString, QString> byTile;
};

} // namespace kelvaro
