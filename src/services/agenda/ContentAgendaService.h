#pragma once

#include "services/content/ContentKindService.h"

namespace kelvaro {

class ContentAgendaCollection;
class ContentAgendaFilter;

/// The agenda's service: its filtered reads take the period into account, give a row per day of
/// it, and sort by day and time.
class ContentAgendaService final : public ContentKindService
{
public:
    explicit ContentAgendaService(framework::Injector &injector);

    void localSpecifiekGetAll() override;
    void localSpecifiekGetByFilter(ContentFilter *filter) override;
    /// Finds only what has not ended before the device's today.
    void localSpecifiekGetBySearchArgument(const QString &argument, ReadRequest request) override;

protected:
    /// A happening is measured from the device, nearest first.
    void prepareGeneralRows(const Rows &rows) override;

private:
    /// Joins the agenda rows onto the general ones, gives each day of the filter's period its row,
    /// measures, sorts and announces.
    void takeRows(Rows general, const Rows &agendaRows, ContentAgendaFilter *filter);

    ContentAgendaCollection &m_agenda;
    /// That of the last filtered read, for the read of every row.
    ContentAgendaFilter *m_filter = nullptr;
};

} // namespace kelvaro
