#include "views/home/HoofdcategorieTileManager.h"

#include "messages/Constants.h"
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
    static const QHash<QString, QString> pictures{
        {HOOFDCATEGORIE_CONTENT_AGENDA, u"IMG_AGENDA"_s},
        {HOOFDCATEGORIE_CONTENT_OVERNACHTEN, u"IMG_OVERNACHTEN"_s},
        {HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN, u"IMG_ETEN_EN_DRINKEN"_s},
        {HOOFDCATEGORIE_CONTENT_WINKELEN, u"IMG_WINKELEN"_s},
        {HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, u"IMG_WAT_TE_DOEN"_s},
        {HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, u"IMG_HULPDIENSTEN"_s},
        {HOOFDCATEGORIE_CONTENT_BEDRIJVEN, u"IMG_BEDRIJVEN_OVERIG"_s},
        {HOOFDCATEGORIE_CONTENT_OVER_VORLA, u"IMG_OVER_VORLA"_s},
    };
    return hoofdcategorie ? find(pictures, hoofdcategorie->code) : QString();
}

QString HoofdcategorieTileManager::pictureForCode(const QString &code)
{
    static const QHash<QString, QString> pictures{
        {HOOFDCATEGORIE_CONTENT_LAST_MINUTES, u"IMG_LAST_MINUTES"_s},
        {HOOFDCATEGORIE_CONTENT_VOORDEEL, u"IMG_VOORDEEL"_s},
        {HOOFDCATEGORIE_ZOEKEN, u"IMG_ZOEKEN"_s},
        {HOOFDCATEGORIE_CONTENT_EVENEMENT, u"IMG_VORLA_CULINAIR"_s},
    };
    return find(pictures, code);
}

} // namespace kelvaro
