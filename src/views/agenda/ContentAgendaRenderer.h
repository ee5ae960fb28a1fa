#pragma once

#include "views/browse/ContentRenderer.h"

namespace kelvaro {

namespace ContentAgendaRenderer {

/// A dated happening's row: its day and times where the plain row has its category, the distance,
/// and the hint that the route lies behind the row. Any other record gives an empty row.
RowValues setValues(const ContentVO &record, const QDateTime &now);
/// Today's row: as the plain agenda row, marked "Green", "Red" or "Orange" by how far the happening
/// has run at `now`.
RowValues setValuesVandaag(const ContentVO &record, const QDateTime &now);

} // namespace ContentAgendaRenderer

/// A stored date as it may be shown: empty when absent or all zeros.
QString shownDate(const QString &date);

} // namespace kelvaro
