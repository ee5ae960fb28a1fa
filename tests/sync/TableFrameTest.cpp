/*
 * Checks what a TableFrame does with one table: refresh it from a service, count it, load it and
 * delete listed rows. SetUp turns the events of interest into short words, and run() returns those
 * that one operation caused, in their order. A test thus compares a whole course of events with a
 * list, and looks at the table separately through stored(). The descriptor is a member that tests
 * change between runs to try other settings.
 */
#include "messages/sync/DataEvents.h"
#include "services/sync/RefreshStep.h"
#include "support/SyncTest.h"
#include "vo/Vo.h"

#include <QRegularExpression>

using namespace kelvaro;
using namespace testing;
using platform::amf::Object;

namespace {

struct Place : record::Record
{
    quint32 lokatie_id = 0;
    QString benaming;

    // The static lives until the program ends, so the pointer to it in a descriptor stays valid.
    static const record::Type &type()
    {
        static const auto type = record::Type::of<Place>(
            "PlaceVO", {{"lokatie_id", &Place::lokatie_id}, {"benaming", &Place::benaming}});
        return type;
    }
};

// Builds a record as the service sends it. The first field has no counterpart in Place, so each
// use also shows that unknown fields do no harm. Id and name are QVariants so that a test can send
// unfitting types or null.
QVariant place(const QVariant &id, const QVariant &name)
{
    return QVariant::fromValue(
        Object{"vo.PlaceVO", {"unknown", "lokatie_id", "benaming"}, {1, id, name}});
}

class TableFrameTest : public support::SyncTest
{
protected:
    void SetUp() override
    {
        install();
        query("DELETE FROM lokatie");
        note<DataRefreshedEvent>([](auto) { return "refreshed"; });
        note<DataNotStoredEvent>([](auto) { return "not stored"; });
        note<DataRefreshFailedEvent>([](auto) { return "step failed"; });
        note<DataLoadedEvent>([](auto) { return "loaded"; });
        note<DataLoadFailedEvent>([](auto) { return "load failed"; });
        note<DataDeleteCheckedEvent>([](auto) { return "deleted"; });
        note<DataRefreshingEvent>([](auto event) { return event.currentId; });
        note<TableCheckFailedEvent>([](auto) { return "count failed"; });
        note<TableCheckedEvent>([](auto event) {
            return !event.existing ? "missing" : event.empty ? "empty" : "filled";
        });
        note<ApplicationStatusChangedEvent>([](auto event) {
            return event.status == ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD ? "failed to load"
                                                                                 : "status";
        });
        note<ExceptionLogEvent>([](auto event) { return "log " + event.message; });
        // The driver's own words are left out.
        note<ApplicationExceptionEvent>([](auto event) {
            return event.exception.replace(QRegularExpression("Unable to \\w+ \\w+"), "message");
        });
    }

    // The describing function is copied into the listener, which outlives this call. It receives
    // its event by value, so changing a text in it leaves the dispatched event alone.
    template<typename Event>
    void note(auto describe)
    {
        m_notes.push_back(get<framework::EventBus>().listen<Event>(
            [=, this](const Event &event) { m_events.append(describe(event)); }));
    }

    /// The events that an operation of a new frame leads to.
    QStringList run(const std::function<void(TableFrame &)> &operation)
    {
        TableFrame frame(context().injector(), descriptor);
        operation(frame);
        // Answers have to come later, during settle(), so that a caller can finish its own work
        // before it hears of the result.
        EXPECT_THAT(m_events, IsEmpty()) << "Answered inside the request";
        settle();
        // Handing over the list also empties it, so a test can run several operations in turn.
        return std::exchange(m_events, {});
    }

    QStringList refreshWith(const QVariant &answer)
    {
        server.addMethod("PlaceService", "getData", [answer](const auto &) { return answer; });
        return run(&TableFrame::refresh);
    }

    QVariant stored()
    {
        // quote() tells an empty name ('') from a missing one (NULL). Without rows, group_concat
        // gives NULL, which arrives as an empty QVariant.
        return query("SELECT group_concat(lokatie_id || quote(benaming)) FROM lokatie");
    }

    TableDescriptor descriptor{
        .service = "PlaceService",
        .destination = {"lokatie"},
        .type = &Place::type(),
        .dataName = Data::DATA_LOKATIE,
        .tableName = TableName::TABLE_NAME_LOKATIE,
        .deletions = {"lokatie_id", "INDELING"},
    };
    // Both records can be read, but the second has no name and breaks the table's NOT NULL rule
    // when it is written. The first is good and shows whether a failed write leaves part of the
    // answer behind.
    const QVariantList unwritable{place(1, "a"), place(2, {})};
    const QString constraint = "message - NOT NULL constraint failed: lokatie.benaming";

private:
    QStringList m_events;
    // Declared after m_events and so destroyed before it, as the listeners append to that list.
    std::vector<framework::Subscription> m_notes;
};

TEST_F(TableFrameTest, StoresAnAnswerBesideOrInPlaceOfTheRows)
{
    // The id may come as text or as a floating-point number. The second answer replaces row 1 and
    // leaves row 2 standing.
    EXPECT_THAT(refreshWith(QVariantList{place("1", "a"), place(2, "")}), ElementsAre("refreshed"));
    refreshWith(QVariantList{place(1.0, "b")});
    EXPECT_EQ(stored(), "1'b',2''");

    // deleteFirst must not clear the table for an empty answer, so both rows are still there. The
    // next answer replaces them all, and the 9 shows that the descriptor's own statement was used
    // in place of the usual one.
    descriptor.destination.deleteFirst = true;
    descriptor.destination.statement = "REPLACE INTO lokatie VALUES (9, :benaming)";
    EXPECT_THAT(refreshWith(QVariantList{}), ElementsAre("refreshed"));
    EXPECT_EQ(stored(), "1'b',2''");
    refreshWith(QVariantList{place(3, "c")});
    EXPECT_EQ(stored(), "9'c'");
}

// An answer that cannot be read or written is reported as not stored, yet the step ends as
// refreshed, so a chain can go on. An unfit answer goes to the log, a failed write gives a status.
TEST_F(TableFrameTest, OneBadRecordStoresNothingAndTheStepIsOver)
{
    const std::pair<QVariant, QString> unfit[] = {
        {QVariantList{place(1, "a"), "tekst"}, "Record 2 is no PlaceVO"},
        {QVariantList{place("een", "a")}, "Record 1 has an unfit lokatie_id"},
        {"onderhoud", "Expected a list of PlaceVO"},
        {{}, "Expected a list of PlaceVO"},
    };
    for (const auto &[answer, message] : unfit)
        EXPECT_THAT(refreshWith(answer),
                    ElementsAre("not stored", "log PlaceService: " + message, "refreshed"));
    EXPECT_THAT(refreshWith(unwritable), ElementsAre("not stored", "failed to load", "refreshed"));
    EXPECT_EQ(stored(), QVariant());
}

// The wildcards stand for the two events before the outcome. By default the bare message is shown,
// and MessageAndDetails adds the driver's reason. AlwaysShow works with the model's switch off as
// well, and then the error comes before "refreshed".
TEST_F(TableFrameTest, ShowsAFailedWriteAsItsDescriptorSays)
{
    model().showServiceExceptionInformation = true;
    EXPECT_THAT(refreshWith(unwritable), ElementsAre(_, _, "refreshed", "PlaceService: message"));
    descriptor.onWriteError = TableDescriptor::OnWriteError::MessageAndDetails;
    EXPECT_THAT(refreshWith(unwritable),
                ElementsAre(_, _, "refreshed", "PlaceService: " + constraint));

    descriptor.onWriteError = TableDescriptor::OnWriteError::AlwaysShow;
    descriptor.places.write = 1;
    // A 7 is no list of records, so the answer fails before any write. AlwaysShow concerns write
    // errors, and nothing is shown here.
    EXPECT_THAT(refreshWith(7), ElementsAre(_, _, "refreshed"));
    model().showServiceExceptionInformation = false;
    EXPECT_THAT(refreshWith(unwritable),
                ElementsAre(_, _, "PlaceService-1: " + constraint, "refreshed"));
}

// Unlike an unfit answer, these end the step as failed. A text beginning with "EXCEPTION" is taken
// for a failure message, and the number set in places is added to the service's name.
TEST_F(TableFrameTest, AFaultOrAFailureTextFailsTheStep)
{
    descriptor.places.failureText = 2;
    EXPECT_THAT(refreshWith("EXCEPTION: x"),
                ElementsAre("PlaceService-2: EXCEPTION: x", "step failed"));

    server.addMethod("PlaceService", "getData", [](const auto &) -> QVariant {
        throw platform::RemotingFault{"1", "text", "detail"};
    });
    EXPECT_THAT(run(&TableFrame::refresh), ElementsAre("status", "step failed"));
    descriptor.onFault = TableDescriptor::OnFault::Nothing;
    EXPECT_THAT(run(&TableFrame::refresh), ElementsAre("step failed"));
    descriptor.onFault = TableDescriptor::OnFault::ShowDetail;
    EXPECT_THAT(run(&TableFrame::refresh), ElementsAre("PlaceService: detail", "step failed"));
}

TEST_F(TableFrameTest, AFeedWritesTwoTablesInOneStep)
{
    // The second frame's table does not exist, so its write is bound to fail.
    TableFrame second(context().injector(),
                      {.service = "Feed", .destination = {"nowhere"}, .type = &Place::type()});
    const auto page = [] {
        const auto row = std::make_shared<Place>();
        row->benaming = "a";
        return record::List<record::Record>{row};
    };
    const auto events = run([&](TableFrame &first) {
        const RefreshStep step(first);
        // The step is captured by copy, because the callback runs during settle(), after this
        // lambda has returned. The second write starts when the first is done, and "refreshed"
        // comes once, after both. The failure of the second leaves the first table's row in place;
        // its id is 0, the default.
        step.store(page, [&, step] { step.into(second).store(page); });
    });
    EXPECT_THAT(events, ElementsAre("not stored", "failed to load", "refreshed"));
    EXPECT_EQ(stored(), "0'a'");
}

TEST_F(TableFrameTest, CountsLoadsAndDeletes)
{
    record::List<Place> rows;
    const auto load = [&](TableFrame &frame) {
        frame.load<Place>([&](const auto &read) { rows = read; });
    };

    // The deletions list 199 for this table's name and 19 for another one, so the pass may remove
    // 199 alone. The load that follows then reads just 19.
    query("INSERT INTO lokatie VALUES (199, 'listed'), (19, 'listed for another table')");
    EXPECT_THAT(run(&TableFrame::deleteCheck), ElementsAre("1/0", "deleted"));
    EXPECT_THAT(run(&TableFrame::checkTable), ElementsAre("filled"));
    EXPECT_THAT(run(load), ElementsAre("loaded"));

    query("DELETE FROM lokatie");
    EXPECT_THAT(run(&TableFrame::checkTable), ElementsAre("empty"));
    // An empty table is reported as such before the load counts as done.
    EXPECT_THAT(run(load), ElementsAre("empty", "loaded"));

    query("DROP TABLE lokatie");
    const QString error = "PlaceService: message - no such table: lokatie";
    EXPECT_THAT(run(&TableFrame::checkTable), ElementsAre("missing"));
    EXPECT_THAT(run(load), ElementsAre("failed to load", error, "load failed"));
    EXPECT_THAT(run(&TableFrame::deleteCheck), ElementsAre(error));
    // The rows are still those of the first load, so neither the empty table nor the failed read
    // has called back with a result.
    EXPECT_THAT(rows, ElementsAre(Pointee(Field(&Place::lokatie_id, 19))));

    // The name exists again, so the table is not missing, but counting fails on the malformed
    // JSON. Such an error is shown and reported as a failed count.
    query("CREATE VIEW lokatie AS SELECT 1 WHERE json('{')");
    descriptor.places.count = 4;
    EXPECT_THAT(run(&TableFrame::checkTable),
                ElementsAre("PlaceService-4: message - malformed JSON", "count failed"));
}

} // namespace
