#pragma once

#include "messages/Data.h"
#include "platform/record/Record.h"

#include <QString>

#include <map>
#include <mutex>

namespace kelvaro {

/// The departures read from the last timetable page of each step. Most refreshes fetch the same
/// pages again; such a page is stored again from the departures read before, without reading it
/// anew. Reading a page depends on its text only. Any thread may ask.
class TimetablePages
{
public:
    using Rows = platform::record::List<platform::record::Record>;

    /// The departures on `page`, the page of the step `dataName`.
    Rows departuresOf(Data dataName, const QString &page);

private:
    struct Page
    {
        QString text;
        Rows departures;
    };

    std::mutex m_mutex;
    std::map<Data, Page> m_last;
};

} // namespace kelvaro
