/*
 * Links the levels of the category tree after loading, with one command per level that walks its
 * own rows and looks up the parents by id. Names and codes go down to the row, and flags go up to
 * the parent. The parents' collections must therefore be loaded before a command runs. The rows
 * are shared objects, so the changes are visible to all who hold them.
 */
#include "controller/reference/LinkCommands.h"

#include "models/ApplicationModel.h"
#include "models/reference/CategorieCollections.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

// Builds the "no choice" row for one subcategorie. Its volgnummer of -1 places it before rows
// numbered from 0 when they are sorted in ascending order.
std::shared_ptr<IndelingVO> geenKeuze(const SubcategorieVO &subcategorie)
{
    auto row = std::make_shared<IndelingVO>();
    row->subcategorie_id = subcategorie.subcategorie_id;
    row->subcategorie = subcategorie.benaming_nl;
    row->volgnummer = -1;
    row->benaming_nl = u"Geen keuze"_s;
    return row;
}

} // namespace

void SubcategorieLinkCommand::execute()
{
    const auto &model = inject<ApplicationModel>();
    const auto hoofdcategorieen = model.hoofdcategorieCollection.indexByID();

    for (const auto &row : model.subcategorieCollection.source()) {
        if (const auto hoofdcategorie = hoofdcategorieen.value(row->hoofdcategorie_id)) {
            row->hoofdcategorie_code = hoofdcategorie->code;
            // The flag is only ever set here, never cleared, so a parent without children keeps
            // the value it had.
            hoofdcategorie->heeftSubcategorieen = true;
        }
    }
}

void IndelingLinkCommand::execute()
{
    const auto &model = inject<ApplicationModel>();
    const auto hoofdcategorieen = model.hoofdcategorieCollection.indexByID();
    const auto subcategorieen = model.subcategorieCollection.indexByID();

    // Holds the first subcategorie met whose indelingen are optional; later ones do not replace
    // it, so one run adds at most one extra row. The row is added after the loop because adding to
    // the collection while walking it could upset the iteration.
    std::shared_ptr<SubcategorieVO> optional;
    for (const auto &row : model.indelingCollection.source()) {
        if (const auto hoofdcategorie = hoofdcategorieen.value(row->hoofdcategorie_id))
            row->hoofdcategorie_code = hoofdcategorie->code;
        // A subcategorie is considered for the extra row only if some indeling refers to it.
        if (const auto subcategorie = subcategorieen.value(row->subcategorie_id)) {
            row->subcategorie = subcategorie->benaming_nl;
            subcategorie->heeft_indeling = true;
            if (!optional && subcategorie->indelingenOptioneel())
                optional = subcategorie;
        }
    }

    // Every where-is-content answer links the same rows again, and must not add a second one.
    if (optional && !model.indelingCollection.getItemByID(0))
        model.indelingCollection.addItem(geenKeuze(*optional));
}

void SubindelingLinkCommand::execute()
{
    const auto &model = inject<ApplicationModel>();
    const auto indelingen = model.indelingCollection.indexByID();
    const auto subcategorieen = model.subcategorieCollection.indexByID();
    const auto hoofdcategorieen = model.hoofdcategorieCollection.indexByID();

    for (const auto &row : model.subindelingCollection.source()) {
        if (const auto hoofdcategorie = hoofdcategorieen.value(row->hoofdcategorie_id))
            row->hoofdcategorie_code = hoofdcategorie->code;
        if (const auto subcategorie = subcategorieen.value(row->subcategorie_id))
            row->subcategorie = subcategorie->benaming_nl;
        // Only the direct parent is marked; the subcategorie and main category just lend their
        // name and code.
        if (const auto indeling = indelingen.value(row->indeling_id)) {
            row->indeling = indeling->benaming_nl;
            indeling->heeft_subindeling = true;
        }
    }
}

} // namespace kelvaro
