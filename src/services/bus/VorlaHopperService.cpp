/*
 * Fetches one page and fills two tables from it, first the stops and then the route segments, and
 * reads each table back into the model. The page is read inside the writes, through readings
 * shared with them, and rows that could not be stored or drawn are left out. The segments are
 * written under the same refresh step, as the follow-up of the stops' write.
 */
#include "services/bus/VorlaHopperService.h"

#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "models/bus/VorlaHopper.h"
#include "models/bus/VorlaHopperManager.h"
#include "services/Feed.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using Outcome = sql::Outcome<record::List<record::Record>>;

// Both tables carry the same data name, since one page and one refresh fill them.
TableDescriptor table(const QString &name, const record::Type &type)
{
    return feedTable(u"VorlaHopperService"_s, name, type, Data::DATA_VORLAHOPPER);
}

/// Reads the page's stops or segments and keeps those that can be stored and drawn.
template<typename R>
Outcome readable(const QString &page, record::List<R> (*read)(const QString &),
                 bool (*storable)(const R &))
{
    // The exception becomes an error value, which PageReadings keeps like any other reading: the
    // same unreadable page gives the same error again without a new attempt. Other kinds of
    // exception pass through.
    try {
        record::List<record::Record> kept;
        for (const auto &row : read(page)) {
            // A row that fails the test is dropped alone; the rest of the page is still stored.
            if (storable(*row))
                kept.append(row);
        }
        return kept;
    } catch (const std::runtime_error &error) {
        return sql::Error::unfit(QString::fromUtf8(error.what()));
    }
}

bool storableStop(const VorlaHopperBusstopVO &stop)
{
    // NaN stands for a number that is absent. A stop with a latitude but no longitude is dropped;
    // a missing popup text is no reason to drop one.
    return !stop.name.isEmpty() && !std::isnan(stop.latitude) && !std::isnan(stop.longitude)
           && !stop.icon.isEmpty();
}

/// A segment without a line number is of no line that the map draws.
bool storableRoute(const VorlaHopperRouteVO &route)
{
    return !route.name.isEmpty() && !std::isnan(route.line) && !std::isnan(route.start_latitude)
           && !std::isnan(route.start_longitude) && !std::isnan(route.end_latitude)
           && !std::isnan(route.end_longitude);
}

} // namespace

VorlaHopperService::VorlaHopperService(framework::Injector &injector)
    : Actor(injector)
    , m_http(inject<platform::HttpClient>())
    , m_model(inject<ApplicationModel>())
    , m_busstops(injector, table(u"vorlahopper_busstop"_s, VorlaHopperBusstopVO::type()))
    , m_routes(injector, table(u"vorlahopper_route"_s, VorlaHopperRouteVO::type()))
{
}

void VorlaHopperService::getBusstopsAndRoutes()
{
    const RefreshStep step(m_busstops);
    QUrl url = inject<Configuration>().busStopsFeed;
    url.setPath(u"/reisinformatie/haltes/"_s);
    // Both readings have the same page text as their source, so each needs its own slot. In a
    // shared slot the segments would be answered with the stops.
    enum Part { Stops, Routes };
    fetchFeed(m_http, url, step, m_busstops, FeedFault::Raise,
              [step, routes = &m_routes, pages = m_pages](const QString &page) {
                  // The stops first: a page whose list cannot be read so stores nothing at all.
                  step.store(
                      [page, pages] {
                          // The page is taken by reference here because of() calls the function
                          // before it returns.
                          return pages->of(Stops, page, [&page] {
                              return readable(page, &VorlaHopperManager::getBusstopsFromResults,
                                              &storableStop);
                          });
                      },
                      [step, routes, page, pages] {
                          step.into(*routes).store([page, pages] {
                              return pages->of(Routes, page, [&page] {
                                  return readable(page, &VorlaHopperManager::getRoutesFromResults,
                                                  &storableRoute);
                              });
                          });
                      });
              });
}

void VorlaHopperService::busstopsGet()
{
    m_busstops.read<VorlaHopperBusstopVO>(
        u"SELECT name, latitude, longitude, icon, popup FROM vorlahopper_busstop"_s, {},
        [this](const auto &rows) {
            // An empty table leaves the stops that the model already has.
            if (!rows.isEmpty())
                m_model.vorlaHopperHaltes.setSource(rows);
        });
}

void VorlaHopperService::routesGet()
{
    // Sets the rows as they come, without the test for emptiness that busstopsGet makes.
    m_routes.load<VorlaHopperRouteVO>(
        [this](const auto &rows) { m_model.vorlaHopperRoutes.setSource(rows); });
}

} // namespace kelvaro
