#pragma once

#include "vo/bus/BushalteVO.h"

class QDomDocument;

namespace kelvaro {

/// Reads the bus operator's timetable pages and the stop tags of the bus-stop listings. Each
/// reader is a pure function of its text.
class ConnexxionManager
{
public:
    /// The stops of a timetable page and their departures; none for a page of another shape.
    static QList<BushalteVO> handleTimeTableResults(const QDomDocument &page);
    /// The departures worth storing, of a page's text; none for a text that is no XML.
    static record::List<VertrektijdVO> vertrektijdenFromPage(const QString &page);

    // A tag reads "id=28900010&lijn=M029&richting=1": values at fixed places.
    static QString getBushalteIdFromTag(const QString &tag) { return tag.mid(3, 8); }
    static QString getBuslijnFromTag(const QString &tag) { return tag.mid(17, 4); }
    static QString getRichtingFromTag(const QString &tag) { return tag.mid(31, 1); }
};

} // namespace kelvaro
