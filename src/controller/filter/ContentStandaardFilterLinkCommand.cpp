/*
 * Looks up the main category of each default filter by id and copies its code into the row in
 * place.
 */
#include "controller/filter/ContentStandaardFilterLinkCommand.h"

#include "models/reference/CategorieCollections.h"
#include "vo/filter/ContentStandaardFilterVO.h"

namespace kelvaro {

void ContentStandaardFilterLinkCommand::execute(
    const record::List<ContentStandaardFilterVO> &defaults)
{
    const auto &hoofdcategorieen = inject<HoofdcategorieCollection>();
    for (const auto &row : defaults) {
        // A row whose id is not found keeps the code it had.
        if (const auto hoofdcategorie = hoofdcategorieen.getItemByID(row->hoofdcategorie_id))
            row->hoofdcategorie_code = hoofdcategorie->code;
    }
}

} // namespace kelvaro
