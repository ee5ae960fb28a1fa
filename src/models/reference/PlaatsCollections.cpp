/*
 * Sorts locations by name and makes copies of the list for selection, with or without a row for
 * all of them.
 */
#include "models/reference/PlaatsCollections.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void LokatieCollection::sortCollection()
{
    sortBy([](const LokatieVO &row) { return row.benaming.toUpper(); });
}

void LokatieCollection::opnemenOptieAlle()
{
    const auto alle = std::make_shared<LokatieVO>();
    alle->benaming = u"Alle Lokaties"_s;
    prepend(alle);
}

std::unique_ptr<LokatieCollection> LokatieCollection::getLokaties(bool metOptieAlle) const
{
    auto copy = copyWith<LokatieCollection>(source());
    // The extra row goes onto the copy, so this collection stays without it.
    if (metOptieAlle)
        copy->opnemenOptieAlle();
    return copy;
}

} // namespace kelvaro
