/*
 * Fetches timetable pages of bus lines, stores their departures in one table, and reads them back
 * into the model's collection for each line and direction. Fetching and reading back are separate
 * paths that meet only in that table. A page's departures are worked out inside the write and kept
 * per step, so an unchanged page is not read twice. Reading back runs as a chain: each answer
 * dispatches the event that names the next line and direction, until a last one ends it.
 */
#include "services/bus/ConnexxionService.h"

#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/bus/Connexxion.h"
#include "models/bus/ConnexxionManager.h"
#include "services/Feed.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;
using B = BushalteVO;

/// The data name of a timetable step, by the query parts that it asked for.
Data timetableData(const QString &buslijn, const QString &richting)
{
    const bool first = richting == B::BUSLIJN_RICHTING_1_PARM;
    if (buslijn == B::BUSLIJN_CODE_28_PARM)
        return first ? DATA_CONNEXXION_028_1 : DATA_CONNEXXION_028_2;
    if (buslijn == B::BUSLIJN_CODE_29_PARM)
        return first ? DATA_CONNEXXION_029_1 : DATA_CONNEXXION_029_2;
    return first ? DATA_CONNEXXION_827_1 : DATA_CONNEXXION_827_2;
}

} // namespace

ConnexxionService::ConnexxionService(framework::Injector &injector)
    : Actor(injector)
    , m_http(inject<platform::HttpClient>())
    , m_model(inject<ApplicationModel>())
    , m_table(injector, {
                            .service = u"ConnexxionService"_s,
                            .destination = {u"connexxion_vertrektijd"_s},
                            .type = &VertrektijdVO::type(),
                            .dataName = DATA_CONNEXXION_VERTREKTIJDEN,
                        })
{
}

void ConnexxionService::getTimeTable(const QString &buslijn, const QString &datum,
                                     const QString &tijd, const QString &richting)
{
    const Data dataName = timetableData(buslijn, richting);
    // The steps share one table, so each carries its own data name in place of the descriptor's.
    const RefreshStep step(m_table, dataName);
    QUrl url = inject<Configuration>().timetableFeed;
    url.setPath(u"/dienstregeling/dienstregelingtabel"_s);
    // The arguments are whole query parts and are joined as they stand: "id=M029" first and
    // "richting=1" last, with an ampersand between the parts.
    url.setQuery(QStringList{buslijn, datum, tijd, richting}.join(u'&'));

    // A page that cannot be had or read stores nothing, and the chain goes on without a word.
    fetchFeed(m_http, url, step, m_table, FeedFault::Quiet,
              [step, dataName, pages = m_pages](const QString &page) {
                  // Runs on the writer's thread, so it holds a copy of the page and a share of the
                  // readings, and nothing of the service itself.
                  step.store([=]() -> sql::Outcome<Departures> {
                      return pages->of(dataName, page, [&page] {
                          return record::listOf<record::Record>(
                              ConnexxionManager::vertrektijdenFromPage(page));
                      });
                  });
              });
}

void ConnexxionService::localTruncateVertrektijden()
{
    m_table.gateway().executeModify(
        {{sql::statementIn(u":/services/bus/ConnexxionVertrektijdTruncate.sql"_s)}},
        [this](const auto &) {
            // Dispatched from the result handler, so whoever waits for this event finds the old
            // departures gone.
            dispatch(DataRefreshedEvent{DATA_CONNEXXION_VERTREKTIJDEN_TRUNCATED});
        },
        [this](const sql::Error &error) { m_table.reportFailedRead(error); });
}

void ConnexxionService::localVertrektijdGetAll(const QString &buslijn, const QString &richting)
{
    const QString text = sql::statementIn(u":/services/bus/ConnexxionVertrektijdGetAll.sql"_s);
    const sql::Parameters parameters{{u"buslijn"_s, buslijn}, {u"richting"_s, richting}};
    m_table.read<VertrektijdVO>(
        text, parameters, [=, this](const record::List<VertrektijdVO> &rows) {
            // An empty answer leaves the collection as it was; the chain goes on all the same.
            if (!rows.isEmpty())
                m_model.connexxionDienstregelingCollection(buslijn, richting).setSource(rows);

            const bool first = richting == B::BUSLIJN_RICHTING_1_CODE;
            if (buslijn == B::BUSLIJN_CODE_28_CODE) {
                dispatch(first ? ConnexxionVertrektijdGetAllEvent{B::BUSLIJN_CODE_28_CODE,
                                                                  B::BUSLIJN_RICHTING_2_CODE}
                               : ConnexxionVertrektijdGetAllEvent{B::BUSLIJN_CODE_29_CODE,
                                                                  B::BUSLIJN_RICHTING_1_CODE});
            } else if (buslijn == B::BUSLIJN_CODE_29_CODE) {
                // The chain of the bus-map button ends here, quietly.
                if (first)
                    dispatch(ConnexxionVertrektijdGetAllEvent{B::BUSLIJN_CODE_29_CODE,
                                                              B::BUSLIJN_RICHTING_2_CODE});
            } else if (first) {
                dispatch(ConnexxionVertrektijdGetAllEvent{B::BUSLIJN_CODE_827_CODE,
                                                          B::BUSLIJN_RICHTING_2_CODE});
            } else {
                // Only the chain of 827 gets here, after its second direction, so this event is
                // not sent for 28 or 29.
                dispatch(DataLoadedEvent{DATA_CONNEXXION_VERTREKTIJDEN});
            }
        });
}

} // namespace kelvaro
