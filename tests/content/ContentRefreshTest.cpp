/*
 * Runs the start-up against a simulated server and checks what reaches the local content tables,
 * which service calls were made and which stamp is kept. The general table is asked for first,
 * then the kind tables in a chain, and a failure along the way decides how far that chain gets.
 * The tests change the server's records, its answers or the local tables between two starts, then
 * read the outcome back with plain SQL. Watchers have to be set up before the start they observe,
 * and recorded calls pile up until they are cleared. The last test sends the check and deletion
 * signals directly.
 */
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/sync/DataRefresher.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using platform::amf::Object;

namespace {

// Leaves the tail of a message free, so that a test pins the service that failed but not the
// wording of the failure.
MATCHER_P(Begins, prefix, "")
{
    return arg.startsWith(prefix);
}

// The stamp of the first start, sent along when a later start asks for changes. A failed refresh
// has to leave it as it is.
const QString installedAt = "2026-06-17 10:01:00";

// The general table and the seven kind tables, with the island's table of each.
const QStringList tables{
    "content",          "content_overnachten",  "content_eten_en_drinken", "content_bedrijven",
    "content_winkelen", "content_activiteiten", "content_hulpdiensten",    "content_over_vorla"};

class ContentRefreshTest : public support::SyncTest
{
protected:
    // The name becomes part of the SQL text unquoted, so it has to be a plain table name.
    int count(const QString &table) { return query("SELECT count(*) FROM " + table).toInt(); }

    /// The answer of a kind's refresh from now on.
    void answer(const QString &source, const QVariant &records)
    {
        // Both methods get the same answer, because the local tables decide which one a refresh
        // calls: the first when a kind table is empty, the second when they are filled. The lambda
        // keeps its own copy of the records, which outlives this call.
        for (const char *method : {"getAllByHoofdcategorie", "getUpdatedByHoofdcategorie"})
            server.addMethod(source, method, [records](const auto &) { return records; });
    }

    QVariant overnachten(uint id, const QVariant &contentId)
    {
        // Keys and values pair up by position. The content id is a QVariant, so a test can also
        // send one of another type.
        return QVariant::fromValue(Object{
            "vo.ContentOvernachtenVO", {"content_overnachten_id", "content_id"}, {id, contentId}});
    }
};

TEST_F(ContentRefreshTest, TheFirstStartStoresTheCatalogueAndALaterOneAsksForChanges)
{
    // Watched from before the first start to the end of the test, so the final check covers both
    // starts.
    const auto &errors = watchErrors();
    ASSERT_TRUE(start());
    for (const QString &table : tables)
        EXPECT_EQ(count(table), island->records(table).size()) << qPrintable(table);
    EXPECT_THAT(called("ContentService.*"), ElementsAre("getAllForApp()"));
    EXPECT_THAT(called("ContentOverVorlaService.*"), ElementsAre("getAllByHoofdcategorie()"));

    // The island sends every number as a text; an empty street stays an empty text.
    EXPECT_EQ(query("SELECT typeof(content_id) || typeof(geo_lat) || typeof(ranking) FROM content "
                    "WHERE content_id = 2204"),
              "integerrealinteger");
    // SQL's quote() gives '' for an empty text and NULL for a missing value, which a plain read
    // could blur.
    EXPECT_EQ(query("SELECT quote(straatnaam) FROM content WHERE content_id = 2204"), "''");
    EXPECT_EQ(query("SELECT typeof(geolokatie_latitude) FROM content_hulpdiensten LIMIT 1"),
              "real");

    quit();
    // The clock moves on an hour, yet the next request has to carry the stamp of the first start
    // and not the present time.
    clock.advance(std::chrono::hours(1));
    // Without this the first start's getAll calls would still be in the lists compared below.
    server.clearCalls();
    island->change("content", 1001, {{"titel", "De Mantelmeeuw"}});
    ASSERT_TRUE(start(true));
    EXPECT_THAT(called("ContentService.*"),
                ElementsAre("getUpdatedDataForApp(" + installedAt + ")"));
    EXPECT_THAT(called("ContentOvernachtenService.*"),
                ElementsAre("getUpdatedByHoofdcategorie(" + installedAt + ")"));
    EXPECT_EQ(query("SELECT titel FROM content WHERE content_id = 1001"), "De Mantelmeeuw");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContentRefreshTest, AnEmptyKindTableMakesEveryKindFetchEverything)
{
    install();
    // One empty kind table is enough: the kinds that still have rows are also fetched whole, as
    // the check on ContentOverVorlaService shows. The general table keeps its own rows and still
    // asks for changes.
    query("DELETE FROM content_winkelen");
    ASSERT_TRUE(start(true));
    EXPECT_THAT(called("ContentService.*"),
                ElementsAre("getUpdatedDataForApp(" + installedAt + ")"));
    EXPECT_THAT(called("ContentWinkelenService.*"), ElementsAre("getAllByHoofdcategorie()"));
    EXPECT_THAT(called("ContentOverVorlaService.*"), ElementsAre("getAllByHoofdcategorie()"));
    EXPECT_EQ(count("content_winkelen"), island->records("content_winkelen").size());
}

TEST_F(ContentRefreshTest, OneBadRecordStoresNothingOfItsAnswerAndKeepsTheStamp)
{
    install();
    const auto &errors = watchErrors();
    const auto &logged = watch<ExceptionLogEvent>();
    // The first record is good and the second is a bare text instead of an object. That 9001 is
    // missing afterwards shows that the answer is taken whole or not at all.
    answer("ContentOvernachtenService", QVariantList{overnachten(1, 9001), "tekst"});
    // The start still succeeds: a bad record in a kind's answer is logged and does not stop the
    // start-up.
    ASSERT_TRUE(start(true));
    EXPECT_EQ(query("SELECT count(*) FROM content_overnachten WHERE content_id = 9001"), 0);
    EXPECT_THAT(logged, ElementsAre(Field(&ExceptionLogEvent::message,
                                          Begins("ContentOvernachtenService: "))));

    // A row that the table refuses is no better, and the general table always says so.
    query("CREATE TRIGGER refuse BEFORE INSERT ON content_overnachten WHEN NEW.content_id = 9002 "
          "BEGIN SELECT RAISE(ABORT, 'nee'); END");
    // Row 9001 is acceptable and row 9002 sets off the trigger. SQLite's ABORT undoes just the
    // failing statement, so 9001 disappears only if the rows of one answer are stored as a unit.
    answer("ContentOvernachtenService", QVariantList{overnachten(1, 9001), overnachten(2, 9002)});
    island->change("content", 1001, {{"titel", {}}});
    ASSERT_TRUE(start(true));
    EXPECT_EQ(query("SELECT count(*) FROM content_overnachten WHERE content_id = 9001"), 0);
    // The watcher has run since before the first bad answer, so this single entry also shows that
    // neither failure of the kind table was reported as an error.
    EXPECT_THAT(errors, ElementsAre(Begins("ContentService-1: ")));
    // With the stamp unmoved, a later start asks again from the same moment and misses no change.
    EXPECT_EQ(storedStamp(), installedAt);
    // The null title sent above has not replaced the stored one.
    EXPECT_NE(query("SELECT titel FROM content WHERE content_id = 1001"), QVariant());
}

TEST_F(ContentRefreshTest, AFailureTextOrAFaultEndsTheChain)
{
    install();
    const auto &errors = watchErrors();
    const auto &failed = watch<DataRefreshFailedEvent>();
    // A text where a list of records belongs counts as a failure, and the text itself ends up in
    // the error.
    answer("ContentBedrijvenService", "EXCEPTION: geen tabel");
    start(true);
    EXPECT_THAT(errors, ElementsAre("ContentBedrijvenService-2: EXCEPTION: geen tabel"));
    // The shops come after the businesses in the chain, so they are no longer asked.
    EXPECT_THAT(called("ContentWinkelenService.*"), IsEmpty());

    // The return type has to be written out: a body that only throws would otherwise be deduced as
    // void.
    server.addMethod("ContentService", "getUpdatedDataForApp", [](const auto &) -> QVariant {
        throw platform::RemotingFault{"1", "text", "detail"};
    });
    start(true);
    // Still the one error of the previous start. The fault is announced by a failure event and
    // adds no error text.
    EXPECT_THAT(errors, SizeIs(1));
    // ContentBedrijvenService still gives its failure text, but in the second start the general
    // table fails first and the chain never gets there, so each name appears once.
    EXPECT_THAT(failed,
                ElementsAre(Field(&DataRefreshFailedEvent::dataName, Data::DATA_CONTENT_BEDRIJVEN),
                            Field(&DataRefreshFailedEvent::dataName, Data::DATA_CONTENT)));
    EXPECT_EQ(storedStamp(), installedAt);
}

} // namespace

namespace {

TEST_F(ContentRefreshTest, CountsAndDeletesTheGeneralAndTheKindTables)
{
    install();
    const auto &checked = watch<TableCheckedEvent>();
    const auto &deleted = watch<DataDeleteCheckedEvent>();
    // One table is emptied and the other keeps its rows, so both values of the empty flag are
    // seen.
    query("DELETE FROM content_hulpdiensten");
    request<ContentCheckTableSignal>();
    request<ContentSpecifiekCheckTableSignal>(QString("HULPDIENSTEN"));
    settle();
    // The two checks may be answered in either order.
    EXPECT_THAT(
        checked,
        UnorderedElementsAre(
            AllOf(Field(&TableCheckedEvent::tableName, TableName::TABLE_NAME_CONTENT),
                  Field(&TableCheckedEvent::empty, false)),
            AllOf(Field(&TableCheckedEvent::tableName, TableName::TABLE_NAME_CONTENT_HULPDIENSTEN),
                  Field(&TableCheckedEvent::empty, true))));

    // Only the first entry names CONTENT. Record 1002 is listed under another name and has to
    // survive.
    query("INSERT INTO delete_history VALUES (900, 'CONTENT', 1001), (901, 'INDELING', 1002)");
    // The deletion pass goes on from the general table to the kinds.
    request<ContentDataDeleteCheckSignal>();
    settle();
    // Other kinds may report as well, so the list is not pinned to these two.
    EXPECT_THAT(deleted, IsSupersetOf({Field(&DataDeleteCheckedEvent::dataName, Data::DATA_CONTENT),
                                       Field(&DataDeleteCheckedEvent::dataName,
                                             Data::DATA_CONTENT_OVERNACHTEN)}));
    // Of 1001 and 1002 just the second remains, hence 1. The kind table below gives the same
    // count, so the deletion reached it too.
    EXPECT_EQ(query("SELECT count(*) FROM content WHERE content_id IN (1001, 1002)"), 1);
    EXPECT_EQ(query("SELECT count(*) FROM content_overnachten WHERE content_id IN (1001, 1002)"),
              1);
}

} // namespace
