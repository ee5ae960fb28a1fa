/*
 * Fills in the readable category and location fields of content rows from the collections in the
 * application model. The rows are changed in place through their pointers, so the caller sees the
 * result in the list it passed. The model's collections are only read and must be loaded
 * beforehand for the names to be found.
 */
#include "controller/content/ContentLinkCommand.h"

#include "models/ApplicationModel.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"

namespace kelvaro {

void ContentLinkCommand::execute(const record::List<ContentVO> &rows)
{
    const auto &model = inject<ApplicationModel>();
    // The indexes are built once per call, so a long listing does not search each collection again
    // for every row.
    const auto subcategorieen = model.subcategorieCollection.indexByID();
    const auto indelingen = model.indelingCollection.indexByID();
    const auto subindelingen = model.subindelingCollection.indexByID();
    const auto lokaties = model.lokatieCollection.indexByID();

    for (const auto &row : rows) {
        // The main category is found by code and gives the row its id, the reverse of the lookups
        // below, which start from an id.
        if (const auto hoofdcategorie =
                model.hoofdcategorieCollection.getItemByCode(row->hoofdcategorie_code())) {
            row->hoofdcategorie_id = hoofdcategorie->hoofdcategorie_id;
            row->hoofdcategorie_volgnummer = hoofdcategorie->volgnummer;
            row->hoofdcategorie_benaming = hoofdcategorie->benaming_nl;
        }
        if (const auto subcategorie = subcategorieen.value(row->subcategorie_id)) {
            row->subcategorie = subcategorie->benaming_nl;
            row->subcategorie_volgnummer = subcategorie->volgnummer;
        }
        if (const auto indeling = indelingen.value(row->indeling_id))
            row->indeling = indeling->benaming_nl;
        if (const auto subindeling = subindelingen.value(row->subindeling_id))
            row->subindeling = subindeling->benaming_nl;
        // Only a positive lokatie_id is looked up; 0 or a negative value keeps the row's existing
        // name.
        if (const auto lokatie = row->lokatie_id > 0 ? lokaties.value(row->lokatie_id) : nullptr)
            row->lokatie = lokatie->benaming;
    }
}

} // namespace kelvaro
