/*
 * Finds picture names for menu tiles, through the category table for a category record and through
 * a small fixed map for a code; either way no match gives an empty string.
 */
#include "views/home/HoofdcategorieTileManager.h"

#include "messages/Constants.h"
#include "models/content/MainCategory.h"
#include "vo/reference/CategorieVO.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using namespace Constants;

QString find(const QHash<QString, QString> &pictures, const QString &code)
{
    return pictures.value(code);
}

} // namespace

QString HoofdcategorieTileManager::pictureForHoofdcategorie(const HoofdcategorieVO *hoofdcategorie)
{
    // A null record and a null answer from byCode end the same way, as an empty name.
    const MainCategory *category =
        hoofdcategorie ? categories::byCode(hoofdcategorie->code) : nullptr;
    return category ? QString(category->tilePicture) : QString();
}

QString HoofdcategorieTileManager::pictureForCode(const QString &code)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, QString> pictures{
        {HOOFDCATEGORIE_CONTENT_LAST_MINUTES, u"IMG_LAST_MINUTES"_s},
        {HOOFDCATEGORIE_CONTENT_VOORDEEL, u"IMG_VOORDEEL"_s},
        {HOOFDCATEGORIE_ZOEKEN, u"IMG_ZOEKEN"_s},
        {HOOFDCATEGORIE_CONTENT_EVENEMENT, u"IMG_VORLA_CULINAIR"_s},
    };
    return find(pictures, code);
}

} // namespace kelvaro
