/*
 * Pairs three column names with the members of a search hit; the list and the description are
 * built once, on the first call.
 */
#include "vo/search/FoundContentVO.h"

namespace kelvaro {

const record::Type &FoundContentVO::type()
{
    using R = FoundContentVO;
    static const Fields columns{
        {"content_id", &R::content_id},
        {"geolokatie_longitude", &R::geolokatie_longitude},
        {"geolokatie_latitude", &R::geolokatie_latitude},
    };
    static const auto type = record::Type::of<R>("FoundContentVO", columns);
    return type;
}

} // namespace kelvaro
