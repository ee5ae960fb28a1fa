/*
 * Follows the events from the server into their table, from there into the model's collection, and
 * on to the three tiles of the main menu. A refresh first asks for changes and fetches the whole
 * list when there are some. Each start then reads the stored events and decides for every tile
 * whether its event is still valid. The tests alter the server's list or the local tables between
 * starts and compare stored rows, read rows and tiles, which can differ.
 */
#include "messages/content/ContentEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/evenement/ContentEvenementCollection.h"
#include "models/evenement/EvenementManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

// Leaves the rest of a call or an error text free, such as the stamp within the brackets of a
// call.
MATCHER_P(Begins, prefix, "")
{
    return arg.startsWith(prefix);
}

class EvenementDataTest : public support::SyncTest
{
protected:
    int stored() { return query("SELECT count(*) FROM content_evenement").toInt(); }
    record::List<ContentEvenementVO> read()
    {
        return record::listOf<ContentEvenementVO>(model().contentEvenementCollection.source());
    }
    // In tile order, so a position in the expected list is the number of the tile less one.
    std::vector<bool> tiles()
    {
        return {model().showEvenement1Button, model().showEvenement2Button,
                model().showEvenement3Button};
    }
};

TEST_F(EvenementDataTest, EveryStartUpReadsTheStoredEventsOnceAndGivesTheValidOnesATile)
{
    const auto &requests = watch<ContentSpecifiekGetByIDEvent>();
    const auto &checks = watch<CheckButtonEvenementEvent>();
    ASSERT_TRUE(start());
    EXPECT_EQ(stored(), 3);
    // Counts by the category code of each request, so requests for other categories do not matter.
    EXPECT_EQ(std::ranges::count(requests, "EVENEMENT",
                                 &ContentSpecifiekGetByIDEvent::hoofdcategorie_code),
              1);
    ASSERT_THAT(read(), SizeIs(3));
    // Read without their listings: the event's own fields only, in the order of their keys.
    EXPECT_EQ(read()[0]->content_id, 0u);
    EXPECT_EQ(read()[0]->titel_indexpagina, "Deelnemers");
    EXPECT_TRUE(read()[0]->heeftQrCodeScannen());
    EXPECT_EQ(read()[2]->titelIndexPagina(), "Index");
    EXPECT_FALSE(checks.empty());
    // The sailing week starts in two weeks, and is valid already.
    EXPECT_THAT(tiles(), ElementsAre(true, true, true));
    EXPECT_EQ(model().evenementManager1.titelIndexPagina, "Deelnemers");
    // The manager of the first tile takes over the values of the first event read, checked above
    // on the collection itself.
    EXPECT_TRUE(model().evenementManager1.heeftQrCodeScannen);
    EXPECT_FALSE(model().evenementManager2.heeftQrCodeScannen);
    EXPECT_FALSE(model().evenementManager1.imageButton().isEmpty());

    // An event that is over keeps its place; one without its listing is stored but not read.
    quit();
    // Only the end date changes. The first tile goes, and the other two do not move up.
    island->change("content_evenement", 4001, {{"datum_einde", "today-1"}});
    ASSERT_TRUE(start(true));
    EXPECT_THAT(tiles(), ElementsAre(false, true, true));
    query("DELETE FROM content WHERE content_id = 4003");
    // Three rows are stored but two are read, since 4003 has lost its row in content. Tile 1 stays
    // hidden because its event is over, and tile 3 now has no event.
    ASSERT_TRUE(start());
    EXPECT_EQ(stored(), 3);
    EXPECT_THAT(read(), SizeIs(2));
    EXPECT_THAT(tiles(), ElementsAre(false, true, false));
}

TEST_F(EvenementDataTest, AnyChangeFetchesTheWholeListSoThatAWithdrawnEventLeaves)
{
    install();
    const auto &refreshed = watch<DataRefreshedEvent>();
    // Nothing changed: the table stays as it is.
    ASSERT_TRUE(start(true));
    // An answer without changes leads to no second call: getAllByHoofdcategorie is absent here.
    EXPECT_THAT(called("ContentEvenementService.*"),
                ElementsAre("getUpdatedByHoofdcategorie(2026-06-17 10:01:00)"));
    EXPECT_EQ(stored(), 3);
    EXPECT_THAT(refreshed,
                Contains(Field(&DataRefreshedEvent::dataName, Data::DATA_CONTENT_EVENEMENT)));

    // Drops the calls of the unchanged refresh, so that the list below holds just the next start's
    // calls.
    server.clearCalls();
    // A withdrawn event cannot be told from a list of changed records. The change to 4001 on the
    // next line makes the answer non-empty, which sets off the full fetch, and 4002 leaves because
    // it is missing from that list.
    island->remove("content_evenement", 4002);
    island->change("content_evenement", 4001, {{"titel_indexpagina", "Meedoen"}});
    ASSERT_TRUE(start(true));
    EXPECT_THAT(called("ContentEvenementService.*"),
                ElementsAre(Begins("getUpdatedByHoofdcategorie("), "getAllByHoofdcategorie()"));
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(query("SELECT titel_indexpagina FROM content_evenement WHERE content_id = 4001"),
              "Meedoen");
    EXPECT_EQ(query("SELECT count(*) FROM content_evenement WHERE content_id = 4002"), 0);
}

TEST_F(EvenementDataTest, AFailedReadStillEndsTheStartUp)
{
    install();
    // Renaming makes the read fail while the rest of the database keeps working.
    query("ALTER TABLE content_evenement RENAME TO weg");
    const auto &errors = watchErrors();
    // The start-up completes in spite of the failed read: one error is reported and the tiles stay
    // hidden.
    EXPECT_TRUE(start());
    EXPECT_THAT(errors, ElementsAre(Begins("ContentService-9: ")));
    EXPECT_THAT(tiles(), ElementsAre(false, false, false));
}

} // namespace
