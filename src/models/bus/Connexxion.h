#pragma once

#include "models/Collection.h"
#include "vo/bus/ConnexxionVertrektijdVO.h"

#include <QDateTime>

namespace kelvaro {

/// The departures of one bus line in one direction, by time.
class ConnexxionDienstregelingCollection : public Collection<ConnexxionVertrektijdVO>
{
public:
    using Collection::Collection;

    /// Rows without any departure leave the collection as it was.
    void setSource(const Rows &rows);

    /// The next departure from the stop at `now` and up to three after it, "... (laatste bus)",
    /// tomorrow's first from 05:00 as "morgenochtend ...", or "GEEN DIENST".
    QString getVertrektijd(const QString &bushalteId, const QDateTime &now) const;
};

/// Reads a bus stop's tag, "id=28900010&lijn=M029&richting=1", by its fixed offsets.
class ConnexxionManager
{
public:
    static QString getBushalteIdFromTag(const QString &tag) { return tag.mid(3, 8); }
    static QString getBuslijnFromTag(const QString &tag) { return tag.mid(17, 4); }
    static QString getRichtingFromTag(const QString &tag) { return tag.mid(31, 1); }
};

} // namespace kelvaro
