#pragma once

#include <QString>

namespace kelvaro {

/// Asks for one timetable page. Each member is a ready query part, such as "richting=1".
struct ConnexxionGetTimeTableEvent
{
    QString buslijn;
    QString datum;
    QString tijd;
    QString richting;
};

/// Reads the stored departures of a line, both directions, into its timetable collections.
struct ConnexxionVertrektijdGetAllEvent
{
    QString buslijn;
    QString richting;
};

} // namespace kelvaro
