/*
 * Describes three kinds of place through one template, as they differ only in type name, id column
 * and id member.
 */
#include "vo/reference/PlaatsVO.h"

namespace kelvaro {
namespace {

template<typename R>
const record::Type &plaatsType(const char *name, const char *idName, quint32 R::*id)
{
    // The static exists once for each R and keeps the arguments of the first call; a later call
    // with other names for the same R would still get the first description.
    static const auto type = record::Type::of<R>(name, {{idName, id}, {"benaming", &R::benaming}});
    return type;
}

} // namespace

const record::Type &LokatieVO::type()
{
    return plaatsType("LokatieVO", "lokatie_id", &LokatieVO::lokatie_id);
}

const record::Type &BungalowparkVO::type()
{
    return plaatsType("BungalowparkVO", "bungalowpark_id", &BungalowparkVO::bungalowpark_id);
}

const record::Type &AppartementencomplexVO::type()
{
    return plaatsType("AppartementencomplexVO", "appartementencomplex_id",
                      &AppartementencomplexVO::appartementencomplex_id);
}

} // namespace kelvaro
