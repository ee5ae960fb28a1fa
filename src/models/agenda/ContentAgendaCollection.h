#pragma once

#include "models/content/KindCollections.h"
#include "vo/agenda/ContentAgendaVO.h"

namespace platform {
class Clock;
}

namespace kelvaro {

/// The agenda's rows: one per happening, or one per day of a period, each a record of its own.
class ContentAgendaCollection : public KindCollection<ContentAgendaVO>
{
public:
    explicit ContentAgendaCollection(framework::Injector &injector);

    /// By day, then by the start of the first counting day part; with `verstreken`, of the first
    /// that has not run 30 % yet, so that on today's list what has run comes first. "WAT TE DOEN"
    /// heads every list. Rows that compare equal keep their order.
    void sortOnDateTimeCollection(bool verstreken);
    /// Whether the last sort by date and time applied the elapsed rule.
    bool verstrekenToegepast() const { return m_verstreken; }

private:
    platform::Clock &m_clock;
    bool m_verstreken = false;
};

} // namespace kelvaro
