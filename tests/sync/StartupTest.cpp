/*
 * Plays whole starts against a simulated server, device and clock, and checks what reaches the
 * database and when the app counts as initialised. Much turns on the stamp in the setting table: a
 * refresh asks for the changes since that time, so it may move on only when those changes have
 * been stored. The tests therefore compare the stamp after blocked, failed, restarted and
 * successful chains. install() provides a filled database of an earlier version, and start(true)
 * forces a refresh where start() is content with the data present.
 */
#include "messages/content/ContentEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/sync/DataRefresher.h"
#include "support/SyncTest.h"
#include "vo/sync/SettingVO.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;
using demo::Misbehaviour;
using Network = platform::SimulatedDevice::Network;
using enum ApplicationStatus;

namespace {

// The stamp that install() leaves in the database. The first refresh after it is stamped an hour
// later, at 11:01:00, so a kept stamp and a new one are easy to tell apart.
const QString installedAt = "2026-06-17 10:01:00";
// The deletions are the first step of the refresh chain, so a fault here stops or holds the chain
// at its beginning. The method called also tells how the refresh runs: getData() fetches
// everything, getUpdatedData() the changes since the stamp.
const QString feed = "DeleteHistoryService.*";
const QString noData =
    "Er zijn geen gegevens voor de App beschikbaar en er kan geen verbinding worden gemaakt.\n\n"
    "Controleer uw instellingen of probeer binnen bereik van een WiFi-netwerk te komen.";

class StartupTest : public support::SyncTest
{
protected:
    void addDeletion() { island->add("delete_history", {{"tablename", "CONTENT"}, {"id", 7}}); }
    int deletions() { return query("SELECT count(*) FROM delete_history").toInt(); }
    void report(ApplicationStatus status) { dispatch(ApplicationStatusChangedEvent{status}); }
    void refuseWritesTo(const QString &table)
    {
        // RAISE(ABORT) undoes the insert and makes 'nee' the error text, which a test can look
        // for. The trigger's name is fixed, so one table can be refused at a time.
        query("CREATE TRIGGER refuse BEFORE INSERT ON " + table
              + " BEGIN SELECT RAISE(ABORT, 'nee'); END");
    }
};

TEST_F(StartupTest, TheFirstStartBuildsAndFillsTheDatabase)
{
    // A database file under an earlier name, which the start has to remove.
    QFile previous(storage.filePath("VorlaApp211.db"));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    const auto &popups = watch<ShowDatabaseUpdateAlertEvent>();
    const auto &errors = watchErrors();

    EXPECT_TRUE(start());
    EXPECT_TRUE(model().applicationStatusCheckedReady() && model().databaseReady());
    EXPECT_EQ(model().databaseName, databasePath());
    EXPECT_FALSE(previous.exists());
    EXPECT_THAT(called(feed), ElementsAre("getData()"));
    EXPECT_EQ(deletions(), 3);
    EXPECT_EQ(storedStamp(), installedAt);
    EXPECT_EQ(query("SELECT versie_database FROM setting"), "2.2.0");
    EXPECT_EQ(model().setting->laatstBeschikbareAppVersieAndroid(), "2.2.0");

    // A second start finds the database in place, so the number of popups stays at one.
    EXPECT_TRUE(start(true));
    EXPECT_THAT(popups, SizeIs(1));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartupTest, ALaterStartLoadsAtOnceAndItsRefreshAsksForChanges)
{
    install();
    addDeletion();
    EXPECT_TRUE(start());
    EXPECT_THAT(called(feed), IsEmpty());

    EXPECT_TRUE(start(true));
    EXPECT_THAT(called(feed), ElementsAre("getUpdatedData(" + installedAt + ")"));
    EXPECT_EQ(deletions(), 4);
    EXPECT_EQ(storedStamp(), "2026-06-17 11:01:00");
}

// Three separate causes lead to a full fetch: the server's setting, an empty deletions table and a
// missing stamp.
TEST_F(StartupTest, FetchesEverythingWhenForcedEmptyOrWithoutAStamp)
{
    install();
    island->changeSettings({{"forceer_volledige_app_data_update", "JA"}});
    EXPECT_TRUE(start(true));
    // The setting goes back first. Otherwise it would cause the next full fetch as well, and the
    // emptied table would prove nothing.
    island->changeSettings({{"forceer_volledige_app_data_update", "NEE"}});
    query("DELETE FROM delete_history");
    EXPECT_TRUE(start(true));
    query("UPDATE setting SET tijdstip_laatste_update = NULL");
    EXPECT_TRUE(start(true));
    EXPECT_THAT(called(feed), ElementsAre("getData()", "getData()", "getData()"));
}

TEST_F(StartupTest, WithoutDataAndWithoutWifiItSaysSoAndRecoversLater)
{
    const auto &popups = watch<ShowDatabaseUpdateAlertEvent>();
    const auto &errors = watchErrors();
    server.misbehave("*", Misbehaviour::Drop);
    EXPECT_FALSE(start());
    server.heal();
    // The server answers again here, but a first fill does not run over a mobile network, so this
    // start fails too.
    device().setNetwork(Network::Mobile);
    EXPECT_FALSE(start());
    EXPECT_THAT(errors, ElementsAre(noData, noData, noData, noData));
    EXPECT_THAT(popups, IsEmpty());

    device().setNetwork(Network::Lan);
    EXPECT_TRUE(start());
    EXPECT_THAT(popups, SizeIs(1));
}

// When the settings cannot be fetched, the app goes on with the stored ones: stamp and version
// stay as installed, and the refresh chain does not begin. Of the four faults, the failure text
// alone is shown to the user.
TEST_F(StartupTest, WithDataItGetsThereWhateverTheNetworkOrThePublisherDoes)
{
    install();
    const std::pair<QString, Misbehaviour> cases[] = {
        {"*", Misbehaviour::Drop},
        {"SettingService.*", Misbehaviour::Fault},
        {"SettingService.*", Misbehaviour::FailureText},
        {"SettingService.*", Misbehaviour::UnfitRecord},
    };
    const auto &errors = watchErrors();
    for (const auto &[target, how] : cases) {
        server.misbehave(target, how);
        EXPECT_TRUE(start(true)) << int(how);
        EXPECT_EQ(model().setting->tijdstip_laatste_update, installedAt);
        EXPECT_EQ(model().setting->laatstBeschikbareAppVersieAndroid(), "1.0.0");
        server.heal();
    }
    EXPECT_THAT(called(feed), IsEmpty());
    EXPECT_THAT(errors, ElementsAre("SettingService: " + demo::failureText));
}

TEST_F(StartupTest, TheServersBlockEndsAForcedSequenceQuietly)
{
    install();
    island->changeSettings({{"blokkeer_app_data_update", "JA"}});
    const auto &errors = watchErrors();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    // The block concerns refreshing; a start that just loads the stored data gets through.
    EXPECT_TRUE(start());
    EXPECT_FALSE(start(true));
    EXPECT_EQ(statuses.back().status, STATUS_DATA_REFRESH_BLOCKED);
    EXPECT_THAT(called(feed), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartupTest, AnAnswerAfterTheServersBlockDoesNotFinishTheBlockedSequence)
{
    install();
    EXPECT_TRUE(start(true));
    const QString stamp = storedStamp();
    island->changeSettings({{"blokkeer_app_data_update", "JA"}});
    // With an hour gone by, a stamp written by mistake would differ from the one kept.
    clock.advance(1h);
    EXPECT_FALSE(start(true));

    // A late answer of the chain that ran before, or of a read outside any chain.
    const auto &initialised = watch<ApplicationInitializedEvent>();
    dispatch(DataRefreshedEvent{Data::DATA_QR_CODE_SCANNED});
    settle();
    EXPECT_THAT(initialised, IsEmpty());
    EXPECT_EQ(storedStamp(), stamp);
}

// The feed holds its answer, so the chain waits at its first step. Loads and statuses that do not
// belong to it must neither end it nor write a stamp in the meantime.
TEST_F(StartupTest, TheStampIsTheChainsBeginningAndOtherReadsDoNotEndIt)
{
    install();
    EXPECT_TRUE(start());
    server.misbehave(feed, Misbehaviour::Hold);
    const auto &initialised = watch<ApplicationInitializedEvent>();
    EXPECT_FALSE(start(true));

    dispatch(DataLoadedEvent{Data::DATA_CONTENT_WINKELEN});
    report(STATUS_EVENEMENT_LOADED);
    report(STATUS_SETTINGS_REFRESH_DATE_UPDATED);
    report(STATUS_DATA_FAILED_TO_LOAD);
    // These ten seconds tell the chain's beginning from its end: the stamp has to be 11:01:00 and
    // not 11:01:10. Changes published while the chain runs are then asked for by the next refresh.
    advance(10s);
    EXPECT_THAT(initialised, IsEmpty());
    EXPECT_EQ(model().setting->tijdstip_laatste_update, installedAt);

    server.heal();
    settle();
    EXPECT_THAT(initialised, SizeIs(1));
    EXPECT_EQ(storedStamp(), "2026-06-17 11:01:00");
}

TEST_F(StartupTest, ARestartedChainIgnoresTheEarlierOnesAnswers)
{
    install();
    const uint id = island->add("delete_history", {{"tablename", "OUD"}});
    server.misbehave(feed, Misbehaviour::Hold);
    EXPECT_FALSE(start(true));
    // The first answer, with "OUD", is being held already. The restarted chain gets "NIEUW", so
    // the stored row tells which answer was used.
    island->change("delete_history", id, {{"tablename", "NIEUW"}});

    const auto &answers = watch<DataRefreshedEvent>();
    dispatch(ApplicationStartEvent{true});
    report(STATUS_DATA_REFRESHED);
    settle();
    // Both answers must be waiting, or releasing the newest would not leave the older one to
    // arrive late.
    ASSERT_EQ(server.heldAnswers(), 2);
    server.releaseNewest();
    settle();
    const auto count = answers.size();
    // Healing lets the older answer go. It must bring no further events and not overwrite the
    // newer row.
    server.heal();
    settle();

    EXPECT_THAT(answers, SizeIs(count));
    EXPECT_EQ(
        query(QString("SELECT tablename FROM delete_history WHERE delete_history_id = %1").arg(id)),
        "NIEUW");
    EXPECT_EQ(storedStamp(), "2026-06-17 11:01:00");
}

// Changes are lost in two ways, first by a record that cannot be read and then by a refused write.
// The start succeeds both times but leaves the stamp alone, so the third refresh asks for the same
// period again and gets the fourth deletion. Its stamp is 11:02:00 because of the minute added
// here.
TEST_F(StartupTest, ChangesThatWereNotStoredAreAskedForAgain)
{
    install();
    addDeletion();
    clock.advance(1min);
    server.misbehave(feed, Misbehaviour::UnfitRecord);
    EXPECT_TRUE(start(true));
    server.heal();
    refuseWritesTo("delete_history");
    EXPECT_TRUE(start(true));
    EXPECT_EQ(storedStamp(), installedAt);

    query("DROP TRIGGER refuse");
    EXPECT_TRUE(start(true));
    EXPECT_EQ(deletions(), 4);
    EXPECT_EQ(storedStamp(), "2026-06-17 11:02:00");
}

// The version must be stored, since the database itself is complete. The empty stamp makes the
// next refresh fetch everything, and so bring the lost rows.
TEST_F(StartupTest, AFirstFillThatLostRowsStoresTheVersionAndNoStamp)
{
    server.misbehave(feed, Misbehaviour::UnfitRecord);
    EXPECT_TRUE(start());
    EXPECT_EQ(query("SELECT versie_database FROM setting WHERE tijdstip_laatste_update IS NULL"),
              "2.2.0");
}

// The same failed step has two outcomes. Without data the start fails and says that there is none;
// with installed data it succeeds, shows the service's message and keeps the old stamp.
TEST_F(StartupTest, AFailedStepEndsTheChainAsARefreshThatCannotRun)
{
    server.misbehave(feed, Misbehaviour::Fault);
    const auto &aborts = watch<DataRefreshAbortedEvent>();
    const auto &firstErrors = watchErrors();
    EXPECT_FALSE(start());
    EXPECT_THAT(aborts, SizeIs(1));
    EXPECT_THAT(firstErrors, ElementsAre(noData));

    server.heal();
    install();
    server.misbehave(feed, Misbehaviour::FailureText);
    const auto &answers = watch<DataRefreshedEvent>();
    const auto &errors = watchErrors();
    EXPECT_TRUE(start(true));
    EXPECT_EQ(model().dataRefresher.currentStatus(), "STATUS_UPDATED");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(errors, ElementsAre("DeleteHistoryService: " + demo::failureText));
    EXPECT_EQ(storedStamp(), installedAt);
}

TEST_F(StartupTest, AFailedWriteOrReadOfTheSettingsIsShownAndTheLoadFollows)
{
    install();
    refuseWritesTo("setting");
    const auto &errors = watchErrors();
    EXPECT_TRUE(start(true));
    EXPECT_EQ(storedStamp(), installedAt);

    // Without this column the settings can no longer be read. The model must keep the values it
    // had, since a lost version could make the app build its database anew.
    query("ALTER TABLE setting DROP versie_database");
    EXPECT_TRUE(start(true));
    EXPECT_EQ(model().setting->versie_database, "1.0.0");
    EXPECT_EQ(storedStamp(), installedAt) << "The database must not be rebuilt";
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_THAT(errors[0].toStdString(), MatchesRegex("SettingService: .* - nee"));
    EXPECT_THAT(errors[1].toStdString(), MatchesRegex("SettingService: .* - no such column.*"));
}

TEST_F(StartupTest, GoesOnWithoutSpecialEventsThatCannotBeRead)
{
    install();
    const auto &initialised = watch<ApplicationInitializedEvent>();
    const auto failing =
        get<framework::EventBus>().listen<ContentSpecifiekGetByIDEvent>([&](const auto &) {
            // The failure is reported from inside the request, ahead of the service's own answer.
            // The app must count as initialised right then, and the later answer must not make it
            // so a second time.
            dispatch(DataLoadFailedEvent{Data::DATA_CONTENT_EVENEMENT});
            EXPECT_THAT(initialised, SizeIs(1));
        });
    EXPECT_TRUE(start());
    EXPECT_THAT(initialised, SizeIs(1));
}

// A cleared stamp makes the refresh that follows a version change fetch everything.
TEST_F(StartupTest, TheVersionWriteClearsTheStamp)
{
    install();
    request<SettingVersieUpdateSignal>();
    settle();
    EXPECT_EQ(query("SELECT versie_database FROM setting WHERE tijdstip_laatste_update IS NULL"),
              "2.2.0");
}

} // namespace
