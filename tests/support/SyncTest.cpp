/*
 * Puts the demo island on the test's server and gives tests a way to run start-ups and to look at
 * what they left behind. A test calls install() for a filled database, or start() for a single
 * run, then reads the result through query(), called() or the list from watchErrors(). The queries
 * use a connection of their own, so they also work between runs.
 */
#include "support/SyncTest.h"

#include "demo/island/Publish.h"
#include "platform/sql/Connection.h"

using namespace kelvaro;
using namespace std::chrono_literals;

namespace support {

SyncTest::SyncTest()
{
    demo::publish(island.emplace([this] { return clock.now(); }), server);
    // What the island holds at first is older than any stamp.
    clock.setNow(clock.now().addSecs(60));
}

IslandUiTest::IslandUiTest()
{
    demo::publish(island.emplace([this] { return clock.now(); }), server);
}

bool SyncTest::start(bool forceDataRefresh)
{
    // The watch has to stand before the dispatch, or the event of this start-up would be missed.
    const auto &initialised = watch<ApplicationInitializedEvent>();
    dispatch(ApplicationStartEvent{forceDataRefresh});
    settle();
    return !initialised.empty();
}

void SyncTest::install()
{
    ASSERT_TRUE(start());
    quit();
    clock.advance(1h);
    server.clearCalls();
}

QVariant SyncTest::query(const QString &statement) const
{
    try {
        platform::sql::Connection connection({databasePath(), 5s, true});
        const QVariantMap row = connection.run({statement}).rows.value(0);
        // No row and an SQL NULL both come back as an invalid QVariant.
        return row.isEmpty() || row.first().isNull() ? QVariant() : row.first();
    } catch (const platform::sql::Error &error) {
        ADD_FAILURE() << qPrintable(statement + ": " + error.text());
        return {};
    }
}

QString SyncTest::storedStamp() const
{
    return query("SELECT tijdstip_laatste_update FROM setting").toString();
}

const QStringList &SyncTest::watchErrors()
{
    // The listener's copy of the pointer keeps the list alive after the return, so the reference
    // is good only as long as that listener.
    const auto texts = std::make_shared<QStringList>();
    m_errorWatches.push_back(get<framework::EventBus>().listen<ApplicationExceptionEvent>(
        [texts](const ApplicationExceptionEvent &event) { texts->append(event.exception); }));
    return *texts;
}

QStringList SyncTest::called(const QString &pattern) const
{
    QStringList calls;
    for (const auto &call : server.calls(pattern))
        calls.append(call.method + '(' + QVariant(call.arguments).toStringList().join(", ") + ')');
    return calls;
}

} // namespace support
