/*
 * Drives searches through SearchManager without any screens and checks the queries, reads and end
 * events that come out. goSearch() asks one query per kind and word, handleSearchResult() takes
 * the answers and reads the ids that matched every word, and handleCollectedContentAfterSearch()
 * adds the listings to contentSearchCollection. The fixture connects the answer events to those
 * two methods and can hold them back, so that a test decides what else happens while a search
 * waits.
 */
#include "models/search/SearchManager.h"
#include "messages/content/ContentEvents.h"
#include "messages/reference/WhereIsContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/filter/FilterManager.h"
#include "models/search/ContentSearchCollection.h"
#include "models/shell/ViewManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

class SearchManagerTest : public support::SyncTest
{
protected:
    SearchManagerTest()
    {
        install();
        start();
        // As the main window does.
        auto &bus = get<framework::EventBus>();
        // The event is captured by value because pass() may keep the lambda until after the
        // dispatch has ended.
        m_bridge.push_back(bus.listen<ContentSearchedEvent>([this](const auto &event) {
            pass([this, event] {
                manager().handleSearchResult(event.hoofdcategorie_code, event.arrayOfIds,
                                             event.request);
            });
        }));
        m_bridge.push_back(bus.listen<ContentAgendaSearchedEvent>([this](const auto &event) {
            pass([this, event] { manager().handleSearchResult("AGENDA", event.arrayOfIds, 0); });
        }));
        m_bridge.push_back(bus.listen<ContentCollectedEvent>([this](const auto &event) {
            pass([this, event] {
                manager().handleCollectedContentAfterSearch(event.hoofdcategorie_code,
                                                            event.request);
            });
        }));
    }

    SearchManager &manager() { return model().searchManager; }

    /// Keeps the answers from the manager until release(), as reads that take their time would.
    void hold() { m_held.emplace(); }
    void release()
    {
        // The member is emptied before the answers run: an answer can make the manager ask again,
        // and what that brings must pass straight through instead of growing the vector being
        // walked. value() throws when hold() was not called first.
        const auto held = std::exchange(m_held, std::nullopt);
        for (const auto &answer : held.value())
            answer();
    }

    /// A search from the list of that kind.
    void searchIn(const QString &code, const QString &text)
    {
        // goSearch() chooses between one kind and every kind by the current screen, so both fields
        // are set before the call.
        model().viewManager.isOnMainMenu = false;
        model().huidigeHoofdcategorie = code;
        manager().goSearch(model(), text);
    }

    QStringList results()
    {
        QStringList titles;
        for (const auto &row : model().contentSearchCollection.source())
            titles.append(row->titel);
        titles.sort();
        return titles;
    }

private:
    void pass(std::function<void()> answer)
    {
        if (m_held)
            m_held->push_back(std::move(answer));
        else
            answer();
    }

    std::vector<framework::Subscription> m_bridge;
    // No value means that answers pass straight through; an empty vector means that they are held
    // and none has come yet.
    std::optional<std::vector<std::function<void()>>> m_held;
};

// Two blanks enclose an empty word, which becomes %%. A typed % or _ is not escaped and so works
// as a wildcard.
TEST_F(SearchManagerTest, WordsBecomePatternsSplitAtEverySingleBlank)
{
    EXPECT_EQ(SearchManager::patterns("strand"), QStringList{"%strand%"});
    EXPECT_EQ(SearchManager::patterns("wad  strand"), (QStringList{"%wad%", "%%", "%strand%"}));
    EXPECT_EQ(SearchManager::patterns("50%_korting"), QStringList{"%50%_korting%"});
}

TEST_F(SearchManagerTest, ASearchOverEveryKindAsksEachKindPerWordInOrder)
{
    auto &queries = watch<ContentSpecifiekGetBySearchArgumentEvent>();
    auto &nothing = watch<ShowNietsGevondenEvent>();
    manager().goSearch(model(), " vorla zzzz ");
    EXPECT_TRUE(model().activateSearchManagerAfterContentCollected);
    // Eight kinds times two words; the outer blanks add no words. The queries go word by word: 0
    // to 7 ask for vorla, 8 to 15 for zzzz.
    ASSERT_EQ(queries.size(), 16U);
    EXPECT_EQ(queries[0].hoofdcategorie_code, "ACTIVITEITEN");
    EXPECT_EQ(queries[7].hoofdcategorie_code, "WINKELEN");
    EXPECT_EQ(queries[0].argument, "%vorla%");
    EXPECT_EQ(queries[8].argument, "%zzzz%");
    settle();
    // No listing has zzzz, so no kind keeps an id, and the search reports that once as a whole
    // instead of once per kind.
    ASSERT_EQ(nothing.size(), 1U);
    EXPECT_TRUE(nothing.front().alle_hoofdcategorieen);
    EXPECT_FALSE(model().activateSearchManagerAfterContentCollected);
}

TEST_F(SearchManagerTest, ASearchReadsTheIdsFoundForEveryWord)
{
    auto &reads = watch<ContentGetByIdEvent>();
    searchIn("HULPDIENSTEN", " vorla politiepost ");
    settle();
    ASSERT_EQ(reads.size(), 1U);
    EXPECT_THAT(reads.front().idString.toStdString(), MatchesRegex("\\([0-9]+\\)"));
    EXPECT_EQ(results(), QStringList{"Politiepost Vorla"});
    EXPECT_FALSE(model().activateSearchManagerAfterContentCollected);
    EXPECT_EQ(manager().searchArgument(), "vorla politiepost");
}

TEST_F(SearchManagerTest, ALaterSearchDropsTheAnswersOfTheOneItReplaces)
{
    auto &ends = watch<ContentShowSearchResultsEvent>();
    searchIn("WINKELEN", "bakkerij");
    // Nothing settles in between, so this search starts before the first one has its answers.
    searchIn("WINKELEN", "kaasboerderij");
    settle();
    EXPECT_EQ(ends.size(), 1U);
    EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
}

TEST_F(SearchManagerTest, AnIdCountsOncePerAnswer)
{
    auto &queries = watch<ContentSpecifiekGetBySearchArgumentEvent>();
    auto &reads = watch<ContentGetByIdEvent>();
    searchIn("WINKELEN", "eerste tweede");
    ASSERT_EQ(queries.size(), 2U);
    // A listing with two kind rows, found by the first word only.
    auto row = std::make_shared<FoundContentVO>();
    row->content_id = 7;
    // Id 7 is twice in the first answer and absent from the second. Counted per row it would reach
    // 2, the number of words, and be read; counted per answer it stays at 1 and drops out, which
    // leaves the empty list "()".
    manager().handleSearchResult("WINKELEN", record::List<FoundContentVO>{row, row},
                                 queries[0].request);
    manager().handleSearchResult("WINKELEN", std::nullopt, queries[1].request);
    ASSERT_EQ(reads.size(), 1U);
    EXPECT_EQ(reads.front().idString, "()");
    settle();
}

TEST_F(SearchManagerTest, AFailedQueryEndsTheSearchUnderTheErrorPopup)
{
    const QStringList &errors = watchErrors();
    auto &hidden = watch<HideProgressEvent>();
    auto &nothing = watch<ShowNietsGevondenEvent>();
    // Without its table the query fails. That must not be reported as nothing found, since a
    // failed query tells nothing about what exists.
    query("DROP TABLE content_winkelen");
    searchIn("WINKELEN", "kaas");
    settle();
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_FALSE(model().activateSearchManagerAfterContentCollected);
    EXPECT_FALSE(manager().isRunning());
    EXPECT_EQ(hidden.size(), 1U);
    EXPECT_TRUE(nothing.empty());
}

TEST_F(SearchManagerTest, DeliveriesOutsideASearchChangeNothing)
{
    manager().handleCollectedContentAfterSearch("WINKELEN", 0);
    EXPECT_EQ(model().contentSearchCollection.aantal(), 0);
    const auto &reads = watch<ContentGetByIdEvent>();
    searchIn("WINKELEN", "kaasboerderij");
    settle();
    ASSERT_EQ(reads.size(), 1U);
    // The kind's collection now holds another listing.
    dispatch(ContentGetByIdEvent{"WINKELEN", "(1601)"});
    settle();
    // reads[0] is the search's own read, already finished. Even with that request number a late
    // delivery must not copy listing 1601 into the results.
    manager().handleCollectedContentAfterSearch("WINKELEN", reads[0].request);
    EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
}

TEST_F(SearchManagerTest, AReadOfAnotherThatAnswersDuringASearchIsNotItsDelivery)
{
    hold();
    searchIn("WINKELEN", "kaasboerderij");
    settle();
    // As a special-event slide asks, while the search's own answers are on their way.
    dispatch(ContentGetByIdEvent{"WINKELEN", "(1601)"});
    settle();
    // The held answers run in order: the query's answer makes the manager ask for its own read,
    // and then the delivery of 1601 comes in while that read is pending. Both name the same kind,
    // so only the request tells them apart.
    release();
    settle();
    EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
}

TEST_F(SearchManagerTest, OnlyAFailureOfItsOwnReadsEndsASearch)
{
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    const QStringList &errors = watchErrors();
    query("DROP TABLE lokatie");
    const std::pair<const char *, std::function<void()>> failures[] = {
        {"a background refresh's write", [this] { get<LokatieRefreshSignal>().dispatch(); }},
        {"another screen's read",
         [this] {
             dispatch(LokatieGetWhereIsContentEvent{"WINKELEN",
                                                    &get<FilterManager>().contentWinkelenFilter});
         }},
    };
    for (const auto &[name, fail] : failures) {
        SCOPED_TRACE(name);
        // Holding keeps the search running while the other failure is reported; otherwise it could
        // be over before isRunning() is asked.
        hold();
        searchIn("WINKELEN", "kaasboerderij");
        fail();
        settle();
        ASSERT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                             ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD)));
        EXPECT_TRUE(manager().isRunning());
        release();
        settle();
        EXPECT_FALSE(manager().isRunning());
        EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
    }
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const QString &error) { return error.startsWith("LokatieService: "); }));
}

} // namespace
