/*
 * Runs whole refreshes while one target of the server misbehaves or the database file cannot grow.
 * Each test goes through the same cycle: something new on the server, a disturbed refresh, a look
 * at whether the app is still usable, then an undisturbed refresh that has to bring everything.
 * The list of targets is recorded from a healthy refresh, so a new step of the chain is covered
 * without being named here. Success is judged by the number of rows on both sides.
 */
#include "models/sync/DataRefresher.h"
#include "services/sync/ISQLRunnerDelegate.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;
using demo::Misbehaviour;

namespace {

/// Every step of the refresh chain meets one fault of the publisher's in turn.
class RefreshFaultsTest : public support::SyncTest, public WithParamInterface<Misbehaviour>
{
protected:
    /// What a refresh asks for, in its order.
    QStringList refreshTargets()
    {
        // Calls made by install() would otherwise be taken for steps of the refresh.
        server.clearCalls();
        EXPECT_TRUE(start(true));
        QStringList targets;
        for (const auto &call : server.calls()) {
            // A target called several times is listed once, at the place of its first call.
            if (call.target != demo::DemoServer::probe && !targets.contains(call.target))
                targets.append(call.target);
        }
        return targets;
    }

    /// The tables whose rows differ in number from the server's.
    QStringList tablesUnlikeTheServers()
    {
        QStringList unlike;
        // The database names its own tables, so a table added later is compared too. SQLite's
        // internal tables are left out.
        const QStringList tables = query("SELECT group_concat(name) FROM sqlite_master "
                                         "WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
                                       .toString()
                                       .split(',');
        for (const QString &table : tables) {
            // Scans go up to the server, and never come down.
            if (table == "qr_code_scanned_total")
                continue;
            qsizetype served = 0;
            try {
                served = island->records(table).size();
            } catch (const std::exception &) {
                continue; // Filled from a feed, not from the island's tables.
            }
            if (query("SELECT count(*) FROM " + table).toInt() != served)
                unlike.append(table);
        }
        return unlike;
    }
};

// The passes share one database and one server. Each must therefore end fully caught up, or the
// following target would start with rows missing and be blamed for them.
TEST_P(RefreshFaultsTest, EveryStepLeavesTheAppUsableAndTheNextRefreshCatchesUp)
{
    install();
    const QStringList targets = refreshTargets();
    // Without a lower limit, a refresh that asked for nothing would leave the loop empty and the
    // test would pass.
    ASSERT_GE(targets.size(), 20) << targets.join(", ").toStdString();

    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        // Something new for the next refresh to bring.
        clock.advance(1min);
        const uint added = island->addListingLike(1001);

        server.misbehave(target, GetParam());
        // What start() returns depends on the target and the fault, so it is not checked here. The
        // state after the wait is what counts.
        start(true);
        // A server that stays silent is given up after a while.
        advance(5min);
        EXPECT_FALSE(model().dataRefresher.isUpdating());
        EXPECT_TRUE(model().applicationStatusCheckedReady());

        server.heal();
        clock.advance(1min);
        EXPECT_TRUE(start(true));
        EXPECT_FALSE(model().dataRefresher.isUpdating());
        EXPECT_EQ(query(QString("SELECT count(*) FROM content WHERE content_id = %1").arg(added)),
                  1);
        EXPECT_THAT(tablesUnlikeTheServers(), IsEmpty());
    }
}

class RefreshDiskFullTest : public support::SyncTest
{
protected:
    /// The write connection may grow the file by that many pages at most.
    void limitGrowth(int pages)
    {
        // SQLite keeps this limit per connection and not in the file, so it must be set through
        // the runner that does the writing. It is counted from the present size: a file of 100
        // pages with a growth of 2 gets a limit of 102.
        const int now = query("PRAGMA page_count").toInt();
        get<ISQLRunnerDelegate>().executeModify(
            {{QString("PRAGMA max_page_count = %1").arg(now + pages), {}}},
            [](const QList<platform::sql::Result> &) {},
            [](const platform::sql::Error &) { ADD_FAILURE() << "The limit was refused"; });
        settle();
    }
};

TEST_F(RefreshDiskFullTest, AWriteThatFindsTheDiskFullLosesNothingAndTheNextRefreshCatchesUp)
{
    install();
    EXPECT_TRUE(start());
    // The copies have to need more than the two pages allowed below, or the disk would not run
    // full.
    for (int copy = 0; copy < 200; ++copy)
        island->addListingLike(1001);
    clock.advance(1min);

    limitGrowth(2);
    start(true);
    EXPECT_FALSE(model().dataRefresher.isUpdating());
    EXPECT_TRUE(model().applicationStatusCheckedReady());
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
    EXPECT_LT(query("SELECT count(*) FROM content").toInt(), island->records("content").size());

    // 1 << 20 allows about a million more pages, which lifts the limit for this test.
    limitGrowth(1 << 20);
    clock.advance(1min);
    EXPECT_TRUE(start(true));
    EXPECT_EQ(query("SELECT count(*) FROM content").toInt(), island->records("content").size());
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
}

// The array is indexed by the enum's number, so its order must follow Misbehaviour. "None" is not
// among the tested values but keeps the others in place. GoogleTest needs these names to be unique
// and made of letters and digits.
std::string nameOf(const TestParamInfo<Misbehaviour> &info)
{
    static const char *const names[] = {"None",        "Fault",   "HttpError",
                                        "FailureText", "Garbage", "CutOff",
                                        "UnfitRecord", "Drop",    "Hold"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, RefreshFaultsTest,
                         Values(Misbehaviour::Fault, Misbehaviour::HttpError,
                                Misbehaviour::FailureText, Misbehaviour::Garbage,
                                Misbehaviour::CutOff, Misbehaviour::UnfitRecord, Misbehaviour::Drop,
                                Misbehaviour::Hold),
                         nameOf);

} // namespace
