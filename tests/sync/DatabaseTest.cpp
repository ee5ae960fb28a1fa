/*
 * Checks how the app creates its SQLite database at start-up and recovers it when it is outdated,
 * damaged, incomplete or impossible to open. Most tests call install() for a sound database, spoil
 * the closed file with SQL or raw bytes, and start the app again. expectRebuild() runs that second
 * start and ends it, so several kinds of harm can follow one another in one test. Errors and
 * popups are watched from before the start that should cause them.
 */
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"
#include "support/SyncTest.h"

#include <QDir>

using namespace kelvaro;
using namespace std::chrono_literals;
using namespace testing;
using enum ApplicationStatus;

namespace {

class DatabaseTest : public support::SyncTest
{
protected:
    void overwrite(qint64 offset)
    {
        QFile file(databasePath());
        // Opening for reading and writing keeps the rest of the file; writing alone would truncate
        // it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(QByteArray(4096, 'x'));
    }

    qint64 offsetOf(const QString &table)
    {
        // SQLite numbers its pages from 1, so a root page of 5 with pages of 4096 bytes starts at
        // (5 - 1) × 4096 = 16384.
        return (query("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'").toInt()
                - 1)
               * query("PRAGMA page_size").toLongLong();
    }

    void expectRebuild()
    {
        const auto &popups = watch<ShowDatabaseUpdateAlertEvent>();
        EXPECT_TRUE(start());
        EXPECT_THAT(popups, SizeIs(1));
        // The run ends before the queries, and leaves the file free for the caller to spoil next.
        quit();
        EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(query("SELECT count(*) FROM delete_history"), 3);
    }
};

TEST_F(DatabaseTest, HasThirtyTablesAndIndexesForTheSelections)
{
    install();
    EXPECT_EQ(
        query(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"),
        30);
    const std::pair<QString, int> widths[] = {
        {"content_evenement", 99}, {"content_agenda", 36}, {"content", 35}, {"deelnemer", 20}};
    for (const auto &[table, columns] : widths)
        EXPECT_EQ(query("SELECT count(*) FROM pragma_table_info('" + table + "')"), columns);

    for (const QString read :
         {"SELECT lokatie_id FROM content WHERE hoofdcategorie_id = 1 AND subindeling_id = 2",
          "SELECT content_id FROM content_agenda WHERE datum_einde >= 'a' AND datum_start <= 'b'",
          "SELECT content_winkelen_id FROM content_winkelen WHERE content_id = 1"}) {
        // SEARCH means that an index narrows the rows instead of a full scan, and COVERING that
        // the index alone answers, without a visit to the table.
        EXPECT_THAT(query("EXPLAIN QUERY PLAN " + read).toString().toStdString(),
                    MatchesRegex("SEARCH .* COVERING INDEX.*"));
    }

    // A kind's read by id looks its listings up without reading their wide rows.
    const QString byId =
        platform::sql::statementIn(":/services/content/KindGetById.sql").arg("content_winkelen");
    std::vector<std::string> steps;
    platform::sql::Connection connection({databasePath(), 5s, false});
    // The statement from the resource ends where its list of ids belongs, so a list is appended to
    // make it complete.
    for (const QVariantMap &row : connection.run({"EXPLAIN QUERY PLAN " + byId + " (1, 2)"}).rows)
        steps.push_back(row.value("detail").toString().toStdString());
    EXPECT_THAT(steps, Contains(StartsWith("SEARCH c USING COVERING INDEX idx_content_id ")));
}

TEST_F(DatabaseTest, IsRebuiltForAMissingTableAnotherVersionOrAnEmptyFile)
{
    install();
    // A table that the app does not know. Its 7 is still there after two rebuilds, which shows
    // that these work within the existing file instead of replacing it.
    query("CREATE TABLE guest AS SELECT 7 AS id");
    query("DROP TABLE delete_history");
    expectRebuild();
    query("UPDATE setting SET versie_database = '2.1.1'");
    expectRebuild();
    EXPECT_EQ(query("SELECT id FROM guest"), 7);
    QFile::resize(databasePath(), 0);
    expectRebuild();
    // An empty file holds nothing worth keeping, so none is set aside.
    EXPECT_FALSE(QFile::exists(databasePath() + ".damaged"));
}

TEST_F(DatabaseTest, ADamagedFileIsSetAsideAndBuiltAnew)
{
    install();
    // Destroys the file's header, so SQLite no longer recognises it as a database.
    overwrite(0);
    const auto &errors = watchErrors();
    expectRebuild();
    EXPECT_THAT(errors, IsEmpty());
    // Removing succeeds only if the file exists, so this checks that it was set aside and clears
    // the way for the next case.
    EXPECT_TRUE(QFile::remove(databasePath() + ".damaged"));

    // Here the header stays whole and the harm sits in the root page of a single table.
    overwrite(offsetOf("setting"));
    expectRebuild();
    EXPECT_TRUE(QFile::remove(databasePath() + ".damaged"));

    // Damage that only the creation itself runs into.
    query("UPDATE setting SET versie_database = '2.1.1'");
    overwrite(offsetOf("qr_code_scanned"));
    expectRebuild();
    EXPECT_TRUE(QFile::exists(databasePath() + ".damaged"));
}

TEST_F(DatabaseTest, AFailedCreationIsShownAndKeepsWhatWasThere)
{
    install();
    query("UPDATE setting SET versie_database = '2.1.1'");
    // Tables and indexes share one set of names in SQLite, so a table that bears the index's name
    // makes the creation of that index fail. The table is made under a spare name first and takes
    // the other once the index is gone.
    query("CREATE TABLE idx_content_agenda_datum_einde_ (id)");
    query("DROP INDEX idx_content_agenda_datum_einde");
    query("ALTER TABLE idx_content_agenda_datum_einde_ RENAME TO idx_content_agenda_datum_einde");
    const auto &errors = watchErrors();

    EXPECT_TRUE(start());
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0].toStdString(), HasSubstr(" - there is already a table named"));
    // The rows from the first installation are still there after the failed creation.
    EXPECT_EQ(query("SELECT count(*) FROM delete_history"), 3);
}

TEST_F(DatabaseTest, StatusesAreHeldBackWhileItIsCreated)
{
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    // Dispatched by hand, because start() would settle and so finish the creation before the
    // statuses could be looked at.
    dispatch(ApplicationStartEvent{});
    dispatch(ApplicationStatusChangedEvent{STATUS_NETWORK_CHECKED});
    ASSERT_EQ(statuses.back().status, STATUS_DATABASE_MISSING);
    const auto count = statuses.size();

    dispatch(ApplicationStatusChangedEvent{STATUS_NETWORK_CHECKED});
    // Just one more, the dispatched event itself: no further status follows from it while the
    // creation is under way.
    EXPECT_THAT(statuses, SizeIs(count + 1));
    EXPECT_TRUE(start());
}

TEST_F(DatabaseTest, AFileThatCannotBeOpenedIsShownAndStopsNothing)
{
    // A directory at the database's path is something that SQLite cannot open as a file.
    QDir().mkdir(databasePath());
    const auto &errors = watchErrors();
    EXPECT_TRUE(start());
    // value(0) gives an empty string when no error came, so the match fails instead of reading
    // past the end of the list.
    EXPECT_THAT(errors.value(0).toStdString(),
                MatchesRegex("DeleteHistoryService: .* - unable to open.*"));
}

} // namespace
