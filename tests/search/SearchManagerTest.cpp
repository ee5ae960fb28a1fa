#include "models/search/SearchManager.h"
#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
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
        m_bridge.push_back(bus.listen<ContentSearchedEvent>([this](const auto &event) {
            manager().handleSearchResult(event.hoofdcategorie_code, event.arrayOfIds,
                                         event.argument);
        }));
        m_bridge.push_back(bus.listen<ContentAgendaSearchedEvent>([this](const auto &event) {
            manager().handleSearchResult("AGENDA", event.arrayOfIds);
        }));
        m_bridge.push_back(bus.listen<ContentCollectedEvent>([this](const auto &event) {
            manager().handleCollectedContentAfterSearch(event.hoofdcategorie_code);
        }));
    }

    SearchManager &manager() { return model().searchManager; }

    /// A search from the list of that kind.
    void searchIn(const QString &code, const QString &text)
    {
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
    std::vector<framework::Subscription> m_bridge;
};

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
    ASSERT_EQ(queries.size(), 16U);
    EXPECT_EQ(queries[0].hoofdcategorie_code, "ACTIVITEITEN");
    EXPECT_EQ(queries[7].hoofdcategorie_code, "WINKELEN");
    EXPECT_EQ(queries[0].argument, "%vorla%");
    EXPECT_EQ(queries[8].argument, "%zzzz%");
    settle();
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
    searchIn("WINKELEN", "kaasboerderij");
    settle();
    EXPECT_EQ(ends.size(), 1U);
    EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
}

TEST_F(SearchManagerTest, AnIdCountsOncePerAnswer)
{
    auto &reads = watch<ContentGetByIdEvent>();
    searchIn("WINKELEN", "eerste tweede");
    // A listing with two kind rows, found by the first word only.
    auto row = std::make_shared<FoundContentVO>();
    row->content_id = 7;
    manager().handleSearchResult("WINKELEN", record::List<FoundContentVO>{row, row}, "%eerste%");
    manager().handleSearchResult("WINKELEN", std::nullopt, "%tweede%");
    ASSERT_EQ(reads.size(), 1U);
    EXPECT_EQ(reads.front().idString, "()");
    settle();
}

TEST_F(SearchManagerTest, AFailedQueryEndsTheSearchUnderTheErrorPopup)
{
    const QStringList &errors = watchErrors();
    auto &hidden = watch<HideProgressEvent>();
    auto &nothing = watch<ShowNietsGevondenEvent>();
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
    manager().handleCollectedContentAfterSearch("WINKELEN");
    EXPECT_EQ(model().contentSearchCollection.aantal(), 0);
    searchIn("WINKELEN", "kaasboerderij");
    settle();
    manager().handleCollectedContentAfterSearch("WINKELEN");
    EXPECT_EQ(results(), QStringList{"Kaasboerderij De Polder"});
}

} // namespace
