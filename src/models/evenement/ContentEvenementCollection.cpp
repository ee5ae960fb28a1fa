/*
 * Counts the active events apart from the current one and compares that number with the maximum.
 */
#include "models/evenement/ContentEvenementCollection.h"

namespace kelvaro {

bool ContentEvenementCollection::aantalEvenementenActiefMaximumBereikt() const
{
    // Without a current row the id is 0, which then excludes only rows whose own id is 0.
    const quint32 current = huidige() ? huidige()->content_id : 0;
    const auto others = select([current](const ContentVO &row) {
        const auto *evenement = dynamic_cast<const ContentEvenementVO *>(&row);
        return row.content_id != current && evenement && evenement->isActief();
    });
    return others.size() == ContentEvenementVO::MAX_EVENEMENTEN_ACTIEF;
}

} // namespace kelvaro
