/*
 * Follows the default filter of each main category from the server into the local table, from
 * there into the model's collection, and at start-up into the filters themselves. The first test
 * runs whole start-ups against the island's tables; the others install the application and call
 * single steps of the service. Those steps report through events, so a watch is set before the
 * call and read after settle().
 */
#include "messages/sync/DataEvents.h"
#include "models/filter/ContentStandaardFilterCollection.h"
#include "models/filter/FilterManager.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "services/filter/IContentStandaardFilterService.h"
#include "support/IslandTables.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using platform::amf::Object;

namespace {

QVariant standaard(uint hoofdcategorie, uint subcategorie)
{
    // A typed record as the server sends it; names and values belong together by position. The
    // location is fixed at 0, so these tests vary only the subcategory.
    return QVariant::fromValue(Object{"vo.ContentStandaardFilterVO",
                                      {"hoofdcategorie_id", "subcategorie_id", "lokatie_id"},
                                      {hoofdcategorie, subcategorie, 0}});
}

class DefaultFilterTest : public support::SyncTest
{
protected:
    IContentStandaardFilterService &service() { return get<IContentStandaardFilterService>(); }
    ContentOvernachtenFilter &overnachten()
    {
        return get<FilterManager>().contentOvernachtenFilter;
    }

    QVariant stored()
    {
        // The table on one line, such as 1:11 2:22, with main category before subcategory. The
        // inner query sorts, so that the text has a fixed order to compare with.
        return query("SELECT group_concat(hoofdcategorie_id || ':' || subcategorie_id, ' ') FROM "
                     "(SELECT * FROM content_standaard_filter ORDER BY hoofdcategorie_id)");
    }

    void answer(const QVariant &records)
    {
        // The reply is captured by value because it is handed out later, when the service calls. A
        // new answer() takes the place of the previous one.
        server.addMethod("ContentStandaardFilterService", "getAll",
                         [records](const auto &) { return records; });
    }
};

TEST_F(DefaultFilterTest, EveryStartUpInitialisesTheFiltersWithTheServersDefaults)
{
    island->change("content_standaard_filter", 1, {{"subcategorie_id", 12}, {"lokatie_id", 2}});
    const auto &statuses = watch<ApplicationStatusChangedEvent>();

    ASSERT_TRUE(start());
    EXPECT_EQ(query("SELECT count(*) FROM content_standaard_filter"), 8);
    EXPECT_EQ(
        model().contentStandaardFilterCollection.getItemByCode("OVERNACHTEN")->subcategorie_id,
        12u);
    EXPECT_EQ(overnachten().subcategorieID(), 12u);
    EXPECT_EQ(overnachten().getCurrentFilterInfoLabel2(), "Hotels en pensions / Vorlum");
    // The row of this category holds no choice, so applying the defaults leaves its filter
    // inactive.
    EXPECT_FALSE(get<FilterManager>().contentWinkelenFilter.isActiefGeweest());
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_FILTERS_INITIALIZED)));

    // The main menu's reset clears them; the next start-up applies what the server says then.
    get<FilterManager>().resetAllFilters();
    island->change("content_standaard_filter", 1, {{"lokatie_id", 0}});
    clock.advance(std::chrono::hours(1));
    ASSERT_TRUE(start(true));
    EXPECT_EQ(overnachten().subcategorieID(), 12u);
    // A location id of 0 clears the location that the first start-up had set, while subcategory
    // 12, unchanged on the server, comes back after the reset.
    EXPECT_EQ(overnachten().lokatie(), nullptr);
}

TEST_F(DefaultFilterTest, AFetchReplacesTheRowsItHoldsAndKeepsTheOthers)
{
    install();
    const auto &refreshed = watch<DataRefreshedEvent>();
    answer(QVariantList{standaard(1, 11), standaard(2, 21)});
    service().serverGetAll();
    settle();
    // The second reply names only category 2. Its row goes from 21 to 22, and the row of category
    // 1 keeps 11 although the server did not repeat it.
    answer(QVariantList{standaard(2, 22)});
    service().serverGetAll();
    settle();
    EXPECT_EQ(stored(), "1:11 2:22 3:0 4:0 5:0 6:0 7:0 8:0");
    EXPECT_THAT(refreshed, SizeIs(2));

    // An empty list is a successful fetch: it reports a refresh like the others and removes
    // nothing from the table.
    answer(QVariantList{});
    service().serverGetAll();
    settle();
    EXPECT_THAT(refreshed, SizeIs(3));
    EXPECT_EQ(stored(), "1:11 2:22 3:0 4:0 5:0 6:0 7:0 8:0");

    // A failure text is shown, and the chain waits at this step.
    const auto &errors = watchErrors();
    // The reply is text in place of a list. It ends up as an error with the service's name in
    // front, and the number of refreshes stays at three.
    answer("EXCEPTION: geen tabel");
    service().serverGetAll();
    settle();
    EXPECT_THAT(errors, ElementsAre("ContentStandaardFilterService: EXCEPTION: geen tabel"));
    EXPECT_THAT(refreshed, SizeIs(3));
}

TEST_F(DefaultFilterTest, TheDeleteCheckRemovesTheListedRowsAndTheLoadKeepsItsLastRows)
{
    install();
    // The history row names the table and the key 3, so the check has to delete the default of
    // main category 3.
    query("INSERT INTO delete_history VALUES (90, 'CONTENT_STANDAARD_FILTER', 3)");
    const auto &refreshing = watch<DataRefreshingEvent>();
    const auto &refreshed = watch<DataRefreshedEvent>();
    const auto &deleted = watch<DataDeleteCheckedEvent>();
    service().localDeleteCheck();
    settle();
    EXPECT_THAT(deleted, SizeIs(1));
    EXPECT_THAT(refreshing, Not(IsEmpty()));
    // The delete check ends with its own event and not with the refresh event, so a step that
    // waits for the latter would not be woken by it.
    EXPECT_THAT(refreshed, IsEmpty());
    EXPECT_EQ(query("SELECT count(*) FROM content_standaard_filter WHERE hoofdcategorie_id = 3"),
              0);

    const auto &checked = watch<TableCheckedEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    service().localGetAll();
    settle();
    // Eight rows were installed and one was deleted by the check, which leaves seven.
    EXPECT_THAT(model().contentStandaardFilterCollection.rows(), SizeIs(7));
    query("DELETE FROM content_standaard_filter");
    service().localCheckTable();
    // Loading from the emptied table must not empty the collection: the seven rows read before
    // stay in use.
    service().localGetAll();
    settle();
    EXPECT_THAT(model().contentStandaardFilterCollection.rows(), SizeIs(7));
    ASSERT_THAT(checked, SizeIs(2));
    // Two checks are reported although localCheckTable() is called once, both after the table was
    // emptied. The load still announces itself each time.
    EXPECT_TRUE(checked[0].empty && checked[1].empty && checked[1].existing);
    EXPECT_THAT(loaded, SizeIs(2));
}

} // namespace
