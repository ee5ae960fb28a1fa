/*
 * Fetches the weather page, reads forecast and tides from it in one go, and stores them in two
 * tables. The reading happens inside the forecast's write, and the tides' write follows with what
 * was left in a shared page object. Separately, single rows are read back by their offset into the
 * day slots of the model, each followed by an event that names the slot.
 */
#include "services/weather/WeersvoorspellingService.h"

#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/weather/WeersvoorspellingManager.h"
#include "platform/clock/Clock.h"
#include "services/Feed.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;
using Outcome = sql::Outcome<record::List<record::Record>>;
using Page = WeersvoorspellingManager::Page;

// Both tables carry the same data name, so their events do not tell forecast from tides.
TableDescriptor table(const QString &name, const record::Type &type)
{
    return feedTable(u"WeersvoorspellingService"_s, name, type, DATA_WEERSVOORSPELLING);
}

/// The website's weather advert, which the page writes as a tag that never closes.
QString advertTag(const QUrl &site)
{
    // Path, query and fragment are dropped from the configured address, so that the image path
    // follows directly on the host.
    return uR"(<img id="weather_ad" src="%1/content/images/weather_ad.jpg" height="476" width="190">)"_s
        .arg(site.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
}

} // namespace

WeersvoorspellingService::WeersvoorspellingService(framework::Injector &injector)
    : Actor(injector)
    , m_http(inject<platform::HttpClient>())
    , m_model(inject<ApplicationModel>())
    , m_forecast(injector, table(u"weersvoorspelling"_s, WeersvoorspellingVO::type()))
    , m_tides(injector, table(u"getij"_s, GetijVO::type()))
{
}

void WeersvoorspellingService::getLatestForecast()
{
    const RefreshStep step(m_forecast);
    const QUrl site = inject<Configuration>().weatherFeed;
    QUrl url = site;
    url.setPath(u"/weerengetij/"_s);

    fetchFeed(m_http, url, step, m_forecast, FeedFault::Raise,
              [this, step, site](const QString &body) {
                  // Read once, on the writer's thread; the tides are written only after the
                  // forecast.
                  const auto page = std::make_shared<Page>();
                  // Runs after this callback has returned, so it owns copies of all it needs. The
                  // date is taken here, when the answer arrives, and not on the writer's thread.
                  const auto read = [page, body, tag = advertTag(site),
                                     today = inject<platform::Clock>().now().date(),
                                     pages = m_pages]() -> Outcome {
                      try {
                          // Holds everything that readPage() is given. The same body on the next
                          // day, or with another tag, therefore makes a different source text.
                          const QString source = today.toString(Qt::ISODate) + tag + body;
                          *page = pages->of(0, source, [&] {
                              return WeersvoorspellingManager::readPage(body, tag, today);
                          });
                          // Only the forecast goes to this write; the tides wait in the shared
                          // page for the next one.
                          return record::listOf<record::Record>(page->forecast);
                      } catch (const std::runtime_error &error) {
                          // Turns a page that cannot be read into an error outcome, so that the
                          // exception does not leave the reading function.
                          return sql::Error::unfit(QString::fromUtf8(error.what()));
                      }
                  };
                  // The shared pointer keeps the page alive between the two writes. The tides are
                  // reached by pointer, so the service has to outlive the step.
                  step.store(read, [step, page, tides = &m_tides] {
                      step.into(*tides).store([page]() -> Outcome {
                          return record::listOf<record::Record>(page->tides);
                      });
                  });
              });
}

void WeersvoorspellingService::readForecast(int day, unsigned offset)
{
    m_forecast.read<WeersvoorspellingVO>(
        sql::statementIn(u":/services/weather/WeersvoorspellingGet.sql"_s), {{u"nummer"_s, offset}},
        [this, day](const auto &rows) {
            // An offset beyond the stored rows leaves the earlier forecast in the model.
            if (rows.isEmpty())
                return;
            m_model.weervoorspellingDag.at(day) = rows.first();
            // Relies on the enum values of the days following one another: day 2 gives the value
            // two after DATA_WEERSVOORSPELLING_DAG_1.
            dispatch(DataLoadedEvent{Data(int(DATA_WEERSVOORSPELLING_DAG_1) + day)});
        });
}

void WeersvoorspellingService::localGetijGet(unsigned offset)
{
    // Has to come before the subtraction, which is unsigned: 6 - 7 would wrap to a huge index.
    if (offset > 6)
        return;
    // The query counts from the other end than the model: offset 0 fills slot 6 and is announced
    // as DATA_GETIJ_DAG_0 + 6, offset 6 fills slot 0.
    const auto day = 6 - offset;
    m_tides.read<GetijVO>(sql::statementIn(u":/services/weather/GetijGet.sql"_s),
                          {{u"nummer"_s, offset}}, [this, day](const auto &rows) {
                              if (rows.isEmpty())
                                  return;
                              m_model.getijDag.at(day) = rows.first();
                              dispatch(DataLoadedEvent{Data(int(DATA_GETIJ_DAG_0) + int(day))});
                          });
}

} // namespace kelvaro
