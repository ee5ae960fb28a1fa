#include "services/content/FilterKeys.h"

namespace kelvaro {

FilterKeys filterKeys(const ContentFilter &)
{
    return {};
}

} // namespace kelvaro
