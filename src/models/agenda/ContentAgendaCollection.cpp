#include "models/agenda/ContentAgendaCollection.h"

#include "platform/clock/Clock.h"

namespace kelvaro {
namespace {

const QLatin1String WAT_TE_DOEN("WAT TE DOEN");

} // namespace

ContentAgendaCollection::ContentAgendaCollection(framework::Injector &injector)
    : KindCollection(injector)
    , m_clock(inject<platform::Clock>())
{
}

void ContentAgendaCollection::sortOnDateTimeCollection(bool verstreken)
{
    m_verstreken = verstreken;
    const QDateTime now = m_clock.now();
    // A key per row keeps the order strict: rows without a day share one, and rows without times
    // follow those with times on the same day.
    sortBy([&](const ContentVO &row) {
        const auto *agenda = dynamic_cast<const ContentAgendaVO *>(&row);
        const bool first = row.titel == WAT_TE_DOEN;
        if (!agenda)
            return std::tuple(!first, qint64(0), true, 0.0, row.afstand_vanaf_huidige_positie);
        const qint64 day = agenda->datumSortering.isValid()
                               ? agenda->datumSortering.date().toJulianDay()
                               : std::numeric_limits<qint64>::min();
        const bool times = agenda->heeftTijdenIngevuld();
        const double start =
            times ? agenda->startTijdWelkeNogNietIsVerstrekenInMinuten(verstreken, now) : 0;
        return std::tuple(!first, day, !times, start, 0.0);
    });
}

} // namespace kelvaro
