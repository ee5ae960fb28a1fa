/*
 * Shows pictures for the categories with offers and turns a tap into a filtered list.
 * dealCategories supplies both steps, so onRegister and activate agree on the tile names; activate
 * sets the category's filter in the shared model, runs it and moves to the list's section.
 */
#include "views/contact/PopupVoordeelMenuMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/reference/CategorieCollections.h"
#include "views/home/HoofdcategorieTileManager.h"

#include <QList>

namespace kelvaro {
namespace {

/// The categories that carry offers; each tile has its main-menu tile's name.
QList<const MainCategory *> dealCategories()
{
    QList<const MainCategory *> deals;
    for (const MainCategory *category : categories::all) {
        if (category->deal == MainCategory::Deal::Aanbieding)
            deals.append(category);
    }
    return deals;
}

} // namespace

void PopupVoordeelMenuMediator::onRegister()
{
    // A repeated registration starts from an empty map, so no old picture stays.
    m_tilePictures.byName.clear();
    for (const MainCategory *category : dealCategories()) {
        const auto record = m_model.hoofdcategorieCollection.getItemByCode(category->code);
        m_tilePictures.byName.insert(
            category->tile, HoofdcategorieTileManager::pictureForHoofdcategorie(record.get()));
    }
    Q_EMIT changed();
}

void PopupVoordeelMenuMediator::activate(const QString &name)
{
    for (const MainCategory *category : dealCategories()) {
        if (name != category->tile)
            continue;
        dispatch(ChangeBackButtonEvent{.exit = false});
        m_model.huidigeHoofdcategorie = category->code;
        FilterManager &filters = m_model.filterManager;
        // Only a filter of the offer kind is narrowed here; reset goes first, since after
        // setAanbieding it could undo the choice.
        if (auto *deals = dynamic_cast<ContentAanbiedingFilter *>(&category->filter(filters))) {
            deals->reset();
            deals->setAanbieding(JA);
        }
        // Runs once the filter is set, so that the offer choice takes part in it.
        filters.filterCollection(category->code);
        close();
        request<GoToSectionSignal>(category->list, true);
    }
}

} // namespace kelvaro
