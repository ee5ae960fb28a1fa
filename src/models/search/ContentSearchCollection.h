#pragma once

#include "models/content/ContentCollection.h"

namespace kelvaro {

/// The listings that the last search found, of every kind it covered. A collection of its own:
/// the reads by id that feed it refill the general collection and the kinds' collections.
class ContentSearchCollection final : public ContentCollection
{
public:
    using ContentCollection::ContentCollection;
};

} // namespace kelvaro
