/*
 * Follows the participant service from an event on the bus to the database or the demo server and
 * back to the events that answer it. The fixture starts from an installed application and watches
 * for table checks, alerts and errors; a test dispatches, settles, and then looks at what was
 * collected. The later tests let the server misbehave to see which trouble is shown, which is
 * logged, and whether the stored data and the refresh stamp stay as they were.
 */
#include "messages/reference/DeelnemerEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/sync/TableChecker.h"
#include "support/SyncTest.h"
#include "vo/reference/DeelnemerVO.h"

using namespace kelvaro;
using namespace testing;
using demo::Misbehaviour;

namespace {

const QString sendMethod = "DeelnemerService.verzendBerichtVanGebruikerVanafApp";

class DeelnemerServiceTest : public support::SyncTest
{
protected:
    void SetUp() override
    {
        install();
        // Kept as pointers, since the watched lists exist only from here on; they fill up as
        // events arrive during the test.
        checked = &watch<TableCheckedEvent>();
        alerts = &watch<ShowAlertEvent>();
        errors = &watchErrors();
    }

    /// The participants that a read by id brings, by surname.
    QStringList read(quint32 id)
    {
        QStringList names;
        // The subscription ends with this method, and it has to: its handler writes to the local
        // list.
        const auto subscription = get<framework::EventBus>().listen<DeelnemerLoadedEvent>(
            [&](const DeelnemerLoadedEvent &event) { names.append(event.deelnemer->achternaam); });
        dispatch(DeelnemerGetByIDEvent{id});
        settle();
        return names;
    }

    const std::vector<TableCheckedEvent> *checked = nullptr;
    const std::vector<ShowAlertEvent> *alerts = nullptr;
    const QStringList *errors = nullptr;
};

TEST_F(DeelnemerServiceTest, ReadsOneParticipantAndAnswersNothingForOneThatTheTableLacks)
{
    std::shared_ptr<DeelnemerVO> deelnemer;
    const auto subscription = get<framework::EventBus>().listen<DeelnemerLoadedEvent>(
        [&](const DeelnemerLoadedEvent &event) { deelnemer = event.deelnemer; });
    dispatch(DeelnemerGetByIDEvent{2});
    settle();
    ASSERT_TRUE(deelnemer);
    EXPECT_EQ(deelnemer->email, "info@gemeente.example.org");
    EXPECT_TRUE(deelnemer->isContactgegevensBeperktTonen());
    EXPECT_EQ(deelnemer->land, "Nederland");
    EXPECT_THAT(*checked, IsEmpty());

    // An id without a row brings no loaded event. It reports the table as existing and empty
    // instead, even though participant 2 was just read from it, and the model's checker takes that
    // over.
    EXPECT_THAT(read(0), IsEmpty());
    EXPECT_THAT(read(424242), IsEmpty());
    ASSERT_THAT(*checked, SizeIs(2));
    for (const TableCheckedEvent &event : *checked) {
        EXPECT_EQ(event.tableName, TableName::TABLE_NAME_DEELNEMER);
        EXPECT_TRUE(event.existing && event.empty);
    }
    EXPECT_TRUE(model().tableChecker.isDeelnemerEmpty());
    EXPECT_THAT(*errors, IsEmpty());
}

TEST_F(DeelnemerServiceTest, AFailedReadIsShown)
{
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    // Without its table the read fails outright, which must come out as an error and a status, not
    // as an empty table.
    query("DROP TABLE deelnemer");
    EXPECT_THAT(read(1), IsEmpty());
    ASSERT_THAT(*errors, SizeIs(1));
    EXPECT_THAT((*errors)[0].toStdString(),
                MatchesRegex("DeelnemerService: .* - no such table: deelnemer"));
    ASSERT_THAT(statuses, SizeIs(1));
    EXPECT_EQ(statuses[0].status, ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD);
    EXPECT_THAT(*checked, IsEmpty());
}

TEST_F(DeelnemerServiceTest, AMessageReachesTheServerAndItsAnswerIsShown)
{
    const MailMessageVO message{
        "info@vvv.example.org", "gast@example.org", 1001,        "OVERNACHTEN",
        "Overnachten",          "Vakantiehuizen",   "Bungalows", "Is er plek?"};
    dispatch(DeelnemerSendMailEvent{message});
    settle();
    const auto calls = server.calls(sendMethod);
    ASSERT_THAT(calls, SizeIs(1));
    // The server takes the message as eight loose arguments, so their order has to match the order
    // of the fields in MailMessageVO.
    EXPECT_EQ(calls[0].arguments,
              QVariantList({"info@vvv.example.org", "gast@example.org", 1001, "OVERNACHTEN",
                            "Overnachten", "Vakantiehuizen", "Bungalows", "Is er plek?"}));
    ASSERT_THAT(*alerts, SizeIs(1));
    EXPECT_EQ((*alerts)[0].message, "Uw bericht is verzonden. U krijgt antwoord per e-mail.");

    server.misbehave(sendMethod, Misbehaviour::FailureText);
    dispatch(DeelnemerSendMailEvent{message});
    settle();
    // The counts run on through the test: still one alert means that a failure text goes to the
    // errors alone.
    EXPECT_THAT(*alerts, SizeIs(1));
    EXPECT_THAT(*errors, ElementsAre("DeelnemerService: " + demo::failureText));

    // Nothing keeps the message: the user sends it again when there is a connection.
    server.misbehave(sendMethod, Misbehaviour::Fault);
    dispatch(DeelnemerSendMailEvent{message});
    settle();
    // A fault takes the other way: a second alert, about the connection, and no new error.
    ASSERT_THAT(*alerts, SizeIs(2));
    EXPECT_EQ((*alerts)[1].message, ShowAlertEvent::ALERT_NO_CONNECTION);
    EXPECT_THAT(*errors, SizeIs(1));
    // One call for each of the three sends, so a failed message is not sent again by itself.
    EXPECT_THAT(server.calls(sendMethod), SizeIs(3));

    server.heal();
    // Takes the place of the demo server's own method, to answer with an empty value.
    server.addMethod("DeelnemerService", "verzendBerichtVanGebruikerVanafApp",
                     [](const QVariantList &) { return QVariant(); });
    dispatch(DeelnemerSendMailEvent{});
    settle();
    EXPECT_THAT(*alerts, SizeIs(2)) << "An answer without a text shows nothing";
    EXPECT_THAT(*errors, SizeIs(1));
}

TEST_F(DeelnemerServiceTest, ASendAndARefreshAtOnceEachGetTheirOwnAnswer)
{
    island->change("deelnemer", 2, {{"telefoon", "0500-999999"}});
    // The refresh stays open at this service while the message goes to the same service, so an
    // answer given to the wrong request would show.
    server.misbehave("DeelnemerService.getUpdatedData", Misbehaviour::Hold);
    // False, because the held answer keeps the refresh from finishing.
    EXPECT_FALSE(start(true));
    dispatch(DeelnemerSendMailEvent{});
    settle();
    EXPECT_THAT(*alerts, SizeIs(1));

    server.heal();
    settle();
    // The refresh's answer, now released, must not raise a second alert.
    EXPECT_THAT(*alerts, SizeIs(1));
    EXPECT_EQ(query("SELECT telefoon FROM deelnemer WHERE deelnemer_id = 2"), "0500-999999");
}

TEST_F(DeelnemerServiceTest, AnAnswerThatCannotBeStoredKeepsTheTableAndTheStamp)
{
    const QString stamp = storedStamp();
    const auto &refreshed = watch<DataRefreshedEvent>();
    model().showServiceExceptionInformation = true;
    island->change("deelnemer", 2, {{"telefoon", "0500-999999"}});
    // The column refuses NULL, so this one record makes the whole answer fail; the new telephone
    // number of participant 2 is lost with it.
    island->change("deelnemer", 3, {{"email", QVariant()}});
    island->change("bungalowpark", 1, {{"benaming", "Duinpark Zeewind"}});
    EXPECT_TRUE(start(true));

    EXPECT_EQ(query("SELECT telefoon FROM deelnemer WHERE deelnemer_id = 2"), "0500-120002");
    EXPECT_EQ(query("SELECT benaming FROM bungalowpark WHERE bungalowpark_id = 1"),
              "Duinpark Zeewind")
        << "The chain goes on";
    // The step is reported as refreshed even though its storing failed, and the chain moves on to
    // the parks.
    EXPECT_THAT(refreshed, Contains(Field(&DataRefreshedEvent::dataName, Data::DATA_DEELNEMER)));
    ASSERT_THAT(*errors, SizeIs(1));
    EXPECT_THAT((*errors)[0].toStdString(),
                MatchesRegex("DeelnemerService: .* - NOT NULL constraint failed: deelnemer.email"));
    // The old stamp makes the next refresh ask for the same changes again, which is how
    // participant 2 gets the number below.
    EXPECT_EQ(storedStamp(), stamp);

    island->change("deelnemer", 3, {{"email", "info@vorlahopper.example.org"}});
    EXPECT_TRUE(start(true));
    EXPECT_EQ(query("SELECT telefoon FROM deelnemer WHERE deelnemer_id = 2"), "0500-999999");
    EXPECT_NE(storedStamp(), stamp);
}

TEST_F(DeelnemerServiceTest, AnUnfitRecordIsLoggedAndAFaultShowsNothing)
{
    const auto &logged = watch<ExceptionLogEvent>();
    const auto &aborted = watch<DataRefreshAbortedEvent>();
    server.misbehave("DeelnemerService.*", Misbehaviour::UnfitRecord);
    EXPECT_TRUE(start(true));
    // An unfit record ends up in the log and does not abort the refresh; a fault aborts it.
    // Neither shows the user anything.
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0].message.toStdString(), StartsWith("DeelnemerService: "));
    EXPECT_THAT(aborted, IsEmpty());

    server.misbehave("DeelnemerService.*", Misbehaviour::Fault);
    // True even for an aborted refresh: start() tells that the run came to its end, not that it
    // succeeded.
    EXPECT_TRUE(start(true));
    EXPECT_THAT(aborted, SizeIs(1));
    EXPECT_THAT(*errors, IsEmpty());
    EXPECT_THAT(*alerts, IsEmpty());
}

} // namespace
