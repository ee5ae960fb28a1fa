#include "views/contact/PopupVoordeelMenuMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/reference/CategorieCollections.h"
#include "views/home/HoofdcategorieTileManager.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

struct Tile
{
    QLatin1String name;
    QLatin1String code;
    Section section;
};

const Tile tiles[] = {
    {"btnEtenEnDrinken"_L1, Constants::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN,
     Section::VIEW_ETEN_EN_DRINKEN},
    {"btnWinkelen"_L1, Constants::HOOFDCATEGORIE_CONTENT_WINKELEN, Section::VIEW_WINKELEN},
    {"btnBedrijven"_L1, Constants::HOOFDCATEGORIE_CONTENT_BEDRIJVEN, Section::VIEW_BEDRIJVEN},
};

} // namespace

void PopupVoordeelMenuMediator::onRegister()
{
    m_tilePictures.clear();
    for (const Tile &tile : tiles) {
        const auto record = m_model.hoofdcategorieCollection.getItemByCode(tile.code);
        m_tilePictures.insert(tile.name,
                              HoofdcategorieTileManager::pictureForHoofdcategorie(record.get()));
    }
    Q_EMIT changed();
}

void PopupVoordeelMenuMediator::activate(const QString &name)
{
    for (const Tile &tile : tiles) {
        if (name != tile.name)
            continue;
        dispatch(ChangeBackButtonEvent{.exit = false});
        m_model.huidigeHoofdcategorie = tile.code;
        FilterManager &filters = m_model.filterManager;
        if (auto *deals = dynamic_cast<ContentAanbiedingFilter *>(filters.getFilter(tile.code))) {
            deals->reset();
            deals->setAanbieding(JA);
        }
        filters.filterCollection(tile.code);
        close();
        request<GoToSectionSignal>(tile.section, true);
    }
}

} // namespace kelvaro
