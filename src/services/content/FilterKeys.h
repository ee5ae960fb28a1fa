#pragma once

#include <QString>

namespace kelvaro {

class ContentFilter;

/// What the reads of listings take from a category's filter. An id of 0 matches any value.
struct FilterKeys
{
    quint32 subcategorie = 0;
    quint32 lokatie = 0;
    quint32 indeling = 0;
    quint32 subindeling = 0;
    /// "JA" or "NEE"; "NEE", which narrows nothing, where the filter has no such flag.
    QString lastMinute = QStringLiteral("NEE");
    QString aanbieding = QStringLiteral("NEE");
};

FilterKeys filterKeys(const ContentFilter &filter);

} // namespace kelvaro
