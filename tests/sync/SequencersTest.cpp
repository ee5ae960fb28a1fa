/*
 * Checks the order and the closing status of the sequences that check tables, refresh, load and
 * delete. Some tests let the services answer during settle(); others dispatch the answers
 * themselves before settle(), which puts them in a chosen order. A watched list fills from the
 * moment watch() is called and keeps growing, so where it is created decides what it holds.
 */
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "models/sync/DataDeleteChecker.h"
#include "models/sync/DataLoader.h"
#include "models/sync/DataRefresher.h"
#include "models/sync/TableChecker.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using enum ApplicationStatus;
using enum Data;
using enum TableName;

namespace {

class SequencersTest : public support::SyncTest
{
protected:
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so each test can count
    // on a completed start.
    void SetUp() override { ASSERT_TRUE(start()); }

    // Works for events whose dataName is a plain Data. DataRefreshingEvent carries a variant there
    // and is matched by its fields instead.
    template<typename Event>
    static std::vector<Data> kinds(const std::vector<Event> &events)
    {
        std::vector<Data> kinds;
        for (const auto &event : events)
            kinds.push_back(event.dataName);
        return kinds;
    }

    static auto is(ApplicationStatus status)
    {
        return Field(&ApplicationStatusChangedEvent::status, status);
    }

    /// Begins a check and answers for its first fifteen tables, ahead of their services.
    void checkAllButTheShops(const std::set<TableName> &empty = {})
    {
        model().tableChecker.start();
        // This relies on the enum's numbering: TABLE_NAME_CONTENT_WINKELEN must come after the
        // other fifteen, so that 0 to 14 are answered here and the sixteenth is left to the test.
        for (int i = 0; i < int(TABLE_NAME_CONTENT_WINKELEN); ++i)
            dispatch(TableCheckedEvent{TableName(i), true, empty.contains(TableName(i))});
    }
};

// The last answer decides between the three verdicts: the table is missing, it exists but is
// empty, or it is filled. The three tables reported empty beforehand do so in all cases, also in
// the one that ends as complete, so their emptiness does not count as missing data.
TEST_F(SequencersTest, TheVerdictWaitsForAllSixteenTables)
{
    const std::pair<TableCheckedEvent, ApplicationStatus> cases[] = {
        {{TABLE_NAME_CONTENT_WINKELEN, false, true}, STATUS_DATABASE_TABLES_MISSING},
        {{TABLE_NAME_CONTENT_WINKELEN, true, true}, STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING},
        {{TABLE_NAME_CONTENT_WINKELEN, true, false}, STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE},
    };
    for (const auto &[last, verdict] : cases) {
        const auto &statuses = watch<ApplicationStatusChangedEvent>();
        checkAllButTheShops({TABLE_NAME_DELETE_HISTORY, TABLE_NAME_SUBINDELING,
                             TABLE_NAME_CONTENT_STANDAARD_FILTER});
        // This table has been answered already, so the repeated answer must not be taken for the
        // sixteenth.
        dispatch(TableCheckedEvent{TABLE_NAME_CONTENT, true, true}); // A list without matches.
        EXPECT_THAT(statuses, IsEmpty());
        dispatch(last);
        EXPECT_EQ(model().tableChecker.isContentSpecifiekEmpty(), last.empty);

        // An answer after the verdict still updates what is known about its table, but brings no
        // second status.
        dispatch(TableCheckedEvent{TABLE_NAME_LOKATIE, true, true});
        EXPECT_TRUE(model().tableChecker.isLokatieEmpty());
        EXPECT_THAT(statuses, ElementsAre(is(verdict)));
    }
}

// A failed count leaves open whether there are rows. The table is then treated as empty, so that
// it is fetched whole, while the verdict stays complete and the app does not claim that data is
// missing.
TEST_F(SequencersTest, ATableThatCannotBeCountedIsFetchedWholeButNotMissed)
{
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    checkAllButTheShops();
    dispatch(TableCheckFailedEvent{TABLE_NAME_CONTENT_WINKELEN});
    EXPECT_THAT(statuses, ElementsAre(is(STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE)));
    EXPECT_TRUE(model().tableChecker.isContentSpecifiekEmpty());
}

TEST_F(SequencersTest, TheRefreshChainKeepsItsOrder)
{
    const auto &answers = watch<DataRefreshedEvent>();
    const auto &announced = watch<DataRefreshingEvent>();
    const auto &pages = watch<ConnexxionGetTimeTableEvent>();
    // The first timetable request moves the clock two seconds on, to 00:00:01 on 4 July. Both
    // requests must still carry 3 July and 23:59, so the chain has to take the time once for the
    // pair; otherwise the two directions would be of different days.
    clock.setNow(support::at("2026-07-03 23:59:59"));
    const auto midnight = get<framework::EventBus>().listen<ConnexxionGetTimeTableEvent>(
        [this](const auto &) { clock.setNow(clock.now().addSecs(2)); });
    // An empty main category table adds its step to the chain. The refresh below therefore has 28
    // answers, and the later start, which finds the table filled, has 27 without
    // DATA_HOOFD_CATEGORIE.
    dispatch(TableCheckedEvent{TABLE_NAME_HOOFDCATEGORIE, true, true});

    model().refreshDataFromServer();
    EXPECT_EQ(model().dataRefresher.currentStatus(), "STATUS_UPDATING");
    settle();
    EXPECT_THAT(kinds(answers), ElementsAreArray({DATA_DELETE_HISTORY,
                                                  DATA_LOKATIE,
                                                  DATA_DEELNEMER,
                                                  DATA_BUNGALOWPARK,
                                                  DATA_APPARTEMENTENCOMPLEX,
                                                  DATA_HOOFD_CATEGORIE,
                                                  DATA_SUB_CATEGORIE,
                                                  DATA_INDELING,
                                                  DATA_SUBINDELING,
                                                  DATA_CONTENT_STANDAARD_FILTER,
                                                  DATA_INFORMATIE_KELVARO,
                                                  DATA_CONTENT,
                                                  DATA_CONTENT_OVERNACHTEN,
                                                  DATA_CONTENT_ETEN_EN_DRINKEN,
                                                  DATA_CONTENT_BEDRIJVEN,
                                                  DATA_CONTENT_WINKELEN,
                                                  DATA_CONTENT_AGENDA,
                                                  DATA_CONTENT_ACTIVITEITEN,
                                                  DATA_CONTENT_HULPDIENSTEN,
                                                  DATA_CONTENT_OVER_VORLA,
                                                  DATA_CONTENT_COLLAGE_ID,
                                                  DATA_CONTENT_COLLAGE,
                                                  DATA_CONNEXXION_VERTREKTIJDEN_TRUNCATED,
                                                  DATA_CONNEXXION_029_1,
                                                  DATA_CONNEXXION_029_2,
                                                  DATA_WEERSVOORSPELLING,
                                                  DATA_VORLAHOPPER,
                                                  DATA_CONTENT_EVENEMENT}));
    // There are 28 answers but 22 announcements, so some steps finish without having announced
    // themselves.
    EXPECT_THAT(announced, SizeIs(22));
    EXPECT_THAT(pages,
                ElementsAre(FieldsAre("id=M029", "datum=03072026", "tijd=2359", "richting=1"),
                            FieldsAre("id=M029", "datum=03072026", "tijd=2359", "richting=2")));

    const auto &second = watch<DataRefreshedEvent>();
    EXPECT_TRUE(start(true));
    EXPECT_THAT(kinds(second), AllOf(SizeIs(27), Not(Contains(DATA_HOOFD_CATEGORIE))));
}

// The deletions are answered well, then one table is not stored and another step fails. The stamp
// still moves to the present: a table that is fetched whole comes whole the next time too, so
// nothing is lost by moving on. Lost changes of the deletions are different and do hold the stamp
// back, as the start-up tests show.
TEST_F(SequencersTest, ALostAnswerOfAWholeTableDoesNotHoldTheStampBack)
{
    model().refreshDataFromServer();
    dispatch(DataRefreshedEvent{DATA_DELETE_HISTORY});
    dispatch(DataNotStoredEvent{DATA_LOKATIE});
    dispatch(DataRefreshFailedEvent{DATA_QR_CODE_SCANNED});
    settle();
    EXPECT_EQ(model().dataRefresher.upToDateAt(), clock.now());
}

TEST_F(SequencersTest, TheLoadChainPassesAFailedReadAndRepeatsItsEnd)
{
    const auto &loads = watch<DataLoadedEvent>();
    model().dataLoader.start();
    settle();
    // A copy is needed, because loads goes on growing during the second run.
    const auto order = kinds(loads);
    EXPECT_THAT(order,
                ElementsAreArray({DATA_LOKATIE, DATA_BUNGALOWPARK, DATA_APPARTEMENTENCOMPLEX,
                                  DATA_HOOFD_CATEGORIE, DATA_SUB_CATEGORIE, DATA_INDELING,
                                  DATA_SUBINDELING, DATA_INFORMATIE_KELVARO, DATA_CONTENT_COLLAGE,
                                  DATA_VORLAHOPPER, DATA_CONTENT_STANDAARD_FILTER}));

    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    model().dataLoader.start();
    // The answer of the chain's last kind comes first here and must not end the chain, whose
    // earlier kinds are still open.
    dispatch(DataLoadedEvent{order.back()});
    EXPECT_THAT(statuses, IsEmpty());
    // A failed read moves the chain on just as a good one does. Eleven failures and one load from
    // outside the chain lead to two closing statuses, since an answer after the end repeats it.
    for (const Data kind : order)
        dispatch(DataLoadFailedEvent{kind});
    dispatch(DataLoadedEvent{DATA_TWEETS});
    EXPECT_THAT(statuses, ElementsAre(is(STATUS_DATA_LOADED), is(STATUS_DATA_LOADED)));
}

// Even a forced start must not set off the delete pass. Once started, the pass reports its
// progress under DATA_DELETE_HISTORY for its steps and gives the step's own name as the text.
TEST_F(SequencersTest, TheDeletePassRunsOnlyWhenStarted)
{
    const auto &answers = watch<DataDeleteCheckedEvent>();
    EXPECT_TRUE(start(true));
    EXPECT_THAT(answers, IsEmpty());

    const auto &progress = watch<DataRefreshingEvent>();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    model().dataDeleteChecker.start();
    settle();
    EXPECT_THAT(kinds(answers),
                ElementsAre(DATA_CONTENT, DATA_CONTENT_OVERNACHTEN, DATA_CONTENT_ETEN_EN_DRINKEN,
                            DATA_CONTENT_BEDRIJVEN, DATA_CONTENT_WINKELEN, DATA_INDELING,
                            DATA_SUB_CATEGORIE, DATA_CONTENT_STANDAARD_FILTER));
    EXPECT_THAT(progress,
                Contains(FieldsAre(VariantWith<Data>(DATA_DELETE_HISTORY), "Eten & Drinken")));
    EXPECT_THAT(statuses, ElementsAre(is(STATUS_DATA_DELETE_CHECKED)));
}

} // namespace
