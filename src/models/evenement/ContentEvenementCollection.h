#pragma once

#include "models/content/KindCollections.h"
#include "vo/evenement/ContentEvenementVO.h"

namespace kelvaro {

/// The special events, in the order in which they get the main menu's tiles.
class ContentEvenementCollection : public DistanceKindCollection<ContentEvenementVO>
{
public:
    using DistanceKindCollection::DistanceKindCollection;

    /// Whether the events other than the current one already hold every active place. Nothing
    /// asks.
    bool aantalEvenementenActiefMaximumBereikt() const;
};

} // namespace kelvaro
