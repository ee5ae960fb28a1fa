/*
 * Wires the app on first use against a demo server, a manual clock and simulated hardware, and
 * tells when it has come to rest. Helpers such as `get` and `model` go through `context`, so the
 * first of them builds the app; `advance` and `probe` end in `settle`, which waits for `isIdle`.
 */
#include "support/AppTest.h"

#include "app/Settings.h"
#include "models/sync/NetworkChecker.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/RemotingClient.h"
#include "services/sync/ISQLRunnerDelegate.h"

#include <QCoreApplication>

using namespace kelvaro;

namespace support {

AppTest::AppTest()
    : configuration(readConfiguration())
{
    for (QUrl *address :
         {&configuration.endpoint, &configuration.probe, &configuration.weatherFeed,
          &configuration.busStopsFeed, &configuration.timetableFeed, &configuration.tweetsFeed,
          &configuration.mapsScript, &configuration.mapsPage, &configuration.mapTiles,
          &configuration.stopIcons})
        *address = server.url(address->path());
}

AppTest::~AppTest() = default;

ContextMain &AppTest::context()
{
    if (!m_context) {
        // The device comes first, because the environment dereferences it. After a `quit` this
        // replaces the old device by one made from the current `profile`.
        m_device.emplace(profile, storage.path());
        m_context.emplace(Environment{configuration, clock, *m_device, sensor, links, *scanning});
    }
    return *m_context;
}

platform::SimulatedDevice &AppTest::device()
{
    context();
    return *m_device;
}

bool AppTest::isIdle()
{
    // Delivers queued events first, as they may start requests that the counts below must include.
    QCoreApplication::sendPostedEvents();
    // Qt opens six connections to one server at most: further requests wait for a held answer.
    constexpr int connectionsPerServer = 6;
    const int held = server.heldAnswers();
    // With six answers held, two more requests have to wait, so eight pending still count as idle.
    const auto pending = get<platform::HttpClient>().pendingRequests();
    return (pending <= held || held >= connectionsPerServer)
           && !get<platform::RemotingClient>().isDecoding() && get<ISQLRunnerDelegate>().isIdle();
}

void AppTest::settle()
{
    ASSERT_TRUE(waitUntil([this] { return isIdle(); }))
        << "The app does not come to rest: " << get<platform::HttpClient>().pendingRequests()
        << " requests, of which the server holds " << server.heldAnswers() << "; decoding "
        << get<platform::RemotingClient>().isDecoding() << "; database idle "
        << get<ISQLRunnerDelegate>().isIdle();
}

void AppTest::advance(std::chrono::milliseconds time)
{
    constexpr std::chrono::milliseconds step(500);
    for (; time > time.zero(); time -= step) {
        // Names this class's version, so an override of `settle` runs once, at the end, and not
        // between steps. A time of 1200 ms goes in steps of 500, 500 and 200.
        AppTest::settle();
        clock.advance(std::min(time, step));
    }
    settle();
}

void AppTest::probe()
{
    model().networkChecker.checkNetwork();
    settle();
}

void AppTest::quit()
{
    m_context.reset();
}

} // namespace support
