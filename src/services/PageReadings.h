#pragma once

#include <QString>

#include <map>
#include <mutex>

namespace kelvaro {

/// What was read from the last page of each of a feed's pages, told apart by `Slot`. Most
/// refreshes fetch the same pages again, and a page that comes again unchanged is not read anew.
/// Any thread may ask; the pages are read on the writer's thread.
template<typename Reading, typename Slot = int>
class PageReadings
{
public:
    /// What `read()` gives for the page in `slot`. `source` is all that reading depends on: the
    /// page's text, and whatever else goes into it, such as the date. A read that throws leaves
    /// nothing behind.
    template<typename Read>
    Reading of(Slot slot, const QString &source, Read read)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_last.find(slot);
        if (found != m_last.end() && found->second.source == source)
            return found->second.reading;
        Reading reading = read();
        m_last.insert_or_assign(slot, Last{source, reading});
        return reading;
    }

private:
    struct Last
    {
        QString source;
        Reading reading;
    };

    std::mutex m_mutex;
    std::map<Slot, Last> m_last;
};

} // namespace kelvaro
