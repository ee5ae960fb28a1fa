/*
 * Keeps each step's last page with its departures and reads a page only when its text differs.
 */
#include "services/bus/TimetablePages.h"

#include "models/bus/ConnexxionManager.h"

namespace kelvaro {

TimetablePages::Rows TimetablePages::departuresOf(Data dataName, const QString &page)
{
    // Held during the reading too, so a second thread with the same page waits and reuses the
    // result.
    const std::lock_guard lock(m_mutex);
    auto found = m_last.find(dataName);
    if (found == m_last.end() || found->second.text != page) {
        Rows departures = platform::record::listOf<platform::record::Record>(
            ConnexxionManager::vertrektijdenFromPage(page));
        found = m_last.insert_or_assign(dataName, Page{page, std::move(departures)}).first;
    }
    return found->second.departures;
}

} // namespace kelvaro
