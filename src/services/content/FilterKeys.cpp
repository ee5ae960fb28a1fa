/*
 * Copies a filter's four ids, and its flag where a dynamic_cast shows that the filter's class has
 * one; a flag not found keeps its default "NEE".
 */
#include "services/content/FilterKeys.h"

#include "models/filter/KindFilters.h"

namespace kelvaro {

FilterKeys filterKeys(const ContentFilter &filter)
{
    FilterKeys keys{filter.subcategorieID(), filter.lokatieID(), filter.indelingID(),
                    filter.subindelingID()};
    if (const auto *own = dynamic_cast<const ContentOvernachtenFilter *>(&filter))
        keys.lastMinute = own->lastMinute();
    if (const auto *own = dynamic_cast<const ContentAanbiedingFilter *>(&filter))
        keys.aanbieding = own->aanbieding();
    return keys;
}

} // namespace kelvaro
