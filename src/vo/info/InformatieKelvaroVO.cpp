/*
 * Describes a record with a single text column, built once on the first call of type().
 */
#include "vo/info/InformatieKelvaroVO.h"

namespace kelvaro {

const record::Type &InformatieKelvaroVO::type()
{
    using R = InformatieKelvaroVO;
    static const auto type =
        record::Type::of<R>("InformatieKelvaroVO", {{"informatie", &R::informatie}});
    return type;
}

} // namespace kelvaro
