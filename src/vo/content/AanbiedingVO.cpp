/*
 * Tells whether an offer has run out, from its end date alone.
 */
#include "vo/content/AanbiedingVO.h"

#include "vo/content/ContentVO.h"

namespace kelvaro {

bool AanbiedingVO::isAanbiedingVerlopen(const QDateTime &now) const
{
    return isVerlopen(aanbieding_datum_einde, now);
}

} // namespace kelvaro
