#pragma once

#include <QString>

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

} // namespace kelvaro
