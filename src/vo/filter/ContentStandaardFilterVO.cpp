/*
 * Ties three ids to their column names in one shared description, built on first use; the texts
 * and the code that a link sets stay out of it.
 */
#include "vo/filter/ContentStandaardFilterVO.h"

namespace kelvaro {

const record::Type &ContentStandaardFilterVO::type()
{
    using R = ContentStandaardFilterVO;
    static const Fields columns{
        {"hoofdcategorie_id", &R::hoofdcategorie_id},
        {"subcategorie_id", &R::subcategorie_id},
        {"lokatie_id", &R::lokatie_id},
    };
    static const auto type = record::Type::of<R>("ContentStandaardFilterVO", columns);
    return type;
}

} // namespace kelvaro
