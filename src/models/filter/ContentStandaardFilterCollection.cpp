/*
 * Keeps the default filters, which ContentFilter looks up by category code, and fills the list up
 * with empty ones for the categories that lack one.
 */
#include "models/filter/ContentStandaardFilterCollection.h"

#include "messages/filter/FilterEvents.h"
#include "models/reference/CategorieCollections.h"

namespace kelvaro {

void ContentStandaardFilterCollection::linkObjects()
{
    request<ContentStandaardFilterLinkSignal>(source());
}

void ContentStandaardFilterCollection::sortCollection()
{
    // Upper case on both sides makes the order ignore case: "agenda" comes before "Bedrijven".
    sortBy([](const ContentStandaardFilterVO &row) { return row.hoofdcategorie.toUpper(); });
}

ContentStandaardFilterCollection::Row
ContentStandaardFilterCollection::getItemByCode(const QString &hoofdcategorieCode) const
{
    return findCode(&ContentStandaardFilterVO::hoofdcategorie_code, hoofdcategorieCode);
}

void ContentStandaardFilterCollection::makeListComplete(
    const HoofdcategorieCollection &hoofdcategorieen)
{
    for (const auto &hoofdcategorie : hoofdcategorieen.source()) {
        // Tested by id, so a category that already has a default keeps it.
        if (containsHoofdcategorie(hoofdcategorie->hoofdcategorie_id))
            continue;
        const auto row = makeNew<ContentStandaardFilterVO>();
        row->hoofdcategorie_id = hoofdcategorie->hoofdcategorie_id;
        row->hoofdcategorie = hoofdcategorie->benaming_nl;
        addItem(row);
    }
}

} // namespace kelvaro
