#pragma once

#include "models/Collection.h"
#include "vo/bus/BushalteVO.h"

#include <QDateTime>

namespace kelvaro {

/// The departures of one bus line in one direction, all stops mixed, by time.
class ConnexxionDienstregelingCollection : public Collection<VertrektijdVO>
{
public:
    using Collection::Collection;

    void setSource(const Rows &rows);

    /// The stop's next departure at `now` and up to three after it, "T (laatste bus)" for the last
    /// one, tomorrow's first from 05:00 as "morgenochtend T", or "GEEN DIENST".
    QString getVertrektijd(const QString &bushalteId, const QDateTime &now) const;
};

} // namespace kelvaro
