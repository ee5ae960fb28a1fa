/*
 * Runs the app's start-up and refresh against a demo server and checks what the bus feeds leave in
 * the database and in the model. A refresh fetches the timetable and the bus-hopper's page and
 * stores them; reading the departures back into the collections is a chain of its own, which also
 * runs at a start without a refresh. The tests compare table counts and stored texts before and
 * after, so install() has to come before any count that serves as a baseline.
 */
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "messages/sync/DataEvents.h"
#include "models/bus/Connexxion.h"
#include "models/bus/VorlaHopper.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using demo::Misbehaviour;
using enum Data;

namespace {

class BusServicesTest : public support::SyncTest
{
protected:
    int rows(const QString &table) const { return query("SELECT count(*) FROM " + table).toInt(); }

    // Asks the collection in memory and not the table, so it gives departures only after the read
    // chain has filled it. The line is fixed to M029, and the moment comes from the test clock.
    QString departures(const QString &stop, const QString &direction)
    {
        return model()
            .connexxionDienstregelingCollection("M029", direction)
            .getVertrektijd(stop, clock.now());
    }

    /// The bus-hopper's stop page, with these map objects.
    void serveStopPage(const QStringList &objects)
    {
        // The objects stand as a JSON array inside a single-quoted script string, so an apostrophe
        // in one of them would end the string early.
        server.addPage("/reisinformatie/haltes/", [objects](const demo::Query &) {
            return demo::Page{"text/html", ("<script>var json_markers = '[" + objects.join(',')
                                            + "]';\nvar markers = [];</script>")
                                               .toUtf8()};
        });
    }
};

TEST_F(BusServicesTest, AFirstStartStoresAndReadsTheTimetableTheStopsAndTheRoutes)
{
    // This moment returns in the timetable requests as datum "29122026" and tijd "2350". Being
    // close to midnight, it also makes the departures below cross into the next day.
    clock.setNow(support::at("2026-12-29 23:50:00"));
    auto &refreshed = watch<DataRefreshedEvent>();
    EXPECT_TRUE(start());

    // The feeds' steps of the refresh chain, each answered by its page.
    QList<Data> steps;
    // The filter compares enumerators by their declared order, while the list holds the order in
    // which the steps came: DATA_VORLAHOPPER follows DATA_WEERSVOORSPELLING here though it is
    // declared before it. A value newly declared inside this range would join the list once it is
    // sent.
    for (const auto &event : refreshed) {
        if (event.dataName >= DATA_CONNEXXION_028_1 && event.dataName <= DATA_WEERSVOORSPELLING)
            steps.append(event.dataName);
    }
    EXPECT_THAT(steps,
                ElementsAre(DATA_CONNEXXION_VERTREKTIJDEN_TRUNCATED, DATA_CONNEXXION_029_1,
                            DATA_CONNEXXION_029_2, DATA_WEERSVOORSPELLING, DATA_VORLAHOPPER));
    for (const char *page : {"/weerengetij/", "/reisinformatie/haltes/"})
        EXPECT_THAT(server.calls(page), SizeIs(1)) << page;

    const auto pages = server.calls("/dienstregeling/*");
    // Must stop the test on failure, since the lines below index both pages.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].query.value("datum"), "29122026");
    EXPECT_EQ(pages[0].query.value("tijd"), "2350");
    EXPECT_EQ(pages[1].query.value("richting"), "2");
    EXPECT_EQ(query("SELECT count(DISTINCT bushalte_id || richting) FROM connexxion_vertrektijd"),
              20);
    EXPECT_EQ(query("SELECT count(*) FROM connexxion_vertrektijd WHERE buslijn <> 'M029'"), 0);

    EXPECT_EQ(model().vorlaHopperHaltes.rows().size(), 10);
    EXPECT_EQ(rows("vorlahopper_route"), model().vorlaHopperRoutes.rows().size());
    EXPECT_EQ(model().vorlaHopperHaltes.huidige()->name, "Vuurtoren");
    ASSERT_TRUE(model().vorlaHopperHaltes.getItemByName("Veerhaven"));
    EXPECT_EQ(model().vorlaHopperHaltes.getItemByName("Veerhaven")->popup,
              "28 en 629, aansluiting op de veerboot");

    // Read at the end of the start-up, without the bus map.
    EXPECT_EQ(departures("28900010", "1"), "00:30 (laatste bus)");
    EXPECT_EQ(departures("28900100", "1"), "23:51 (01:06)");
    EXPECT_EQ(departures("28900010", "2"), "23:51 (laatste bus)");
    EXPECT_EQ(departures("28900100", "2"), "morgenochtend 06:15");
    // The same rows serve the next day without a new fetch, and show the coming bus with at most
    // three later ones.
    clock.setNow(support::at("2026-12-30 10:00:00"));
    EXPECT_EQ(departures("28900020", "1"), "10:19 (10:49, 11:19, 11:49)");
}

TEST_F(BusServicesTest, AStartWithoutARefreshReadsTheStoredDepartures)
{
    install();
    // Stored rows alone do not fill the collection, so the rows found after start() were read by
    // that start.
    EXPECT_THAT(model().connexxionDienstregeling0291Collection.rows(), IsEmpty());
    EXPECT_TRUE(start());
    EXPECT_THAT(server.calls("/dienstregeling/*"), IsEmpty());
    EXPECT_THAT(model().connexxionDienstregeling0291Collection.rows(), Not(IsEmpty()));
    EXPECT_THAT(model().connexxionDienstregeling0292Collection.rows(), Not(IsEmpty()));
    EXPECT_EQ(model().vorlaHopperHaltes.rows().size(), 10);
}

TEST_F(BusServicesTest, TheDepartureChainsFollowTheirLineAndDirection)
{
    install();
    auto &loaded = watch<DataLoadedEvent>();
    auto &asked = watch<ConnexxionVertrektijdGetAllEvent>();
    dispatch(ConnexxionVertrektijdGetAllEvent{"M028", "1"});
    settle();
    // The count includes the event sent here, so it leads to three more. They reach M029 in
    // direction 2, but this chain ends without a DataLoadedEvent.
    EXPECT_THAT(asked, SizeIs(4));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_THAT(model().connexxionDienstregeling0292Collection.rows(), Not(IsEmpty()));

    dispatch(ConnexxionVertrektijdGetAllEvent{"M827", "1"});
    settle();
    // Two more events, the one sent here and one follow-up. This chain does report its end, even
    // though it found no departures for M827.
    EXPECT_THAT(asked, SizeIs(6));
    ASSERT_THAT(loaded, SizeIs(1));
    EXPECT_EQ(loaded[0].dataName, DATA_CONNEXXION_VERTREKTIJDEN);
    EXPECT_THAT(model().connexxionDienstregeling8271Collection.rows(), IsEmpty());
}

TEST_F(BusServicesTest, ABadFeedLeavesTheStoredStopsAndTheChainGoesOn)
{
    install();
    const int stops = rows("vorlahopper_busstop");
    const int routes = rows("vorlahopper_route");
    const auto &errors = watchErrors();
    for (const auto how : {Misbehaviour::HttpError, Misbehaviour::Garbage, Misbehaviour::CutOff,
                           Misbehaviour::FailureText}) {
        server.misbehave("/reisinformatie/*", how);
        server.misbehave("/dienstregeling/*", how);
        // start() still succeeds with both feeds broken: a failed step passes control on to the
        // next one.
        EXPECT_TRUE(start(true));
        EXPECT_EQ(rows("vorlahopper_busstop"), stops);
        EXPECT_EQ(rows("vorlahopper_route"), routes);
        // The timetable is emptied before it is fetched.
        EXPECT_EQ(rows("connexxion_vertrektijd"), 0);
    }
    // Only the bus-hopper's page tells of a failed fetch; a page that cannot be read is logged.
    EXPECT_EQ(errors.size(), 2) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors.first().startsWith("VorlaHopperService: Error transferring http://"));
}

TEST_F(BusServicesTest, EveryRefreshStoresTheTimetableThatItsPagesHoldNow)
{
    install();
    // Joins stop, direction and shown time into one text to compare at once: "28900010106:15" is
    // stop 28900010, direction 1, 06:15. The ORDER BY numbers are column positions, so a change to
    // the table's columns affects them.
    const QString stored = "SELECT group_concat(bushalte_id || richting || tijd_weergave, ' ') "
                           "FROM (SELECT * FROM connexxion_vertrektijd ORDER BY 1, 3, 5)";
    EXPECT_TRUE(start(true));
    const QVariant demo = query(stored);
    // Makes sure that the comparison below is not between two empty tables.
    ASSERT_THAT(demo.toString().split(' '), SizeIs(Gt(300)));
    // The table is emptied before the pages come; unchanged ones fill it the same.
    EXPECT_TRUE(start(true));
    EXPECT_EQ(query(stored), demo);

    const QByteArray small = support::fixture("feeds/timetable/small.xhtml");
    server.addPage("/dienstregeling/*", [small](const demo::Query &) {
        return demo::Page{"text/html", small};
    });
    // The first run has to clear the larger timetable, and the second must not add the same four
    // rows again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(start(true));
        EXPECT_EQ(query(stored).toString(),
                  "28900010106:15 28900010106:19 28900010106:45 28900020100:30")
            << run;
    }
}

TEST_F(BusServicesTest, StopsAreReplacedAndKeptAndUnusableOnesPassedOver)
{
    install();
    // Of the stops, the first replaces the stored Vuurtoren, while the one without an icon and the
    // one without a latitude are passed over. Of the routes, "Kaap 1" drops out because its line
    // is no number, and "Kaap 2" is added.
    serveStopPage({
        R"({"name":"Vuurtoren","latitude":1,"longitude":2,"icon":"busstop-blue.png","popup":"Vuurtoren | nieuw"})",
        R"({"name":"Zonder plaatje","latitude":1,"longitude":2,"icon":"","popup":""})",
        R"({"name":"Zonder plaats","latitude":"","longitude":2,"icon":"x.png"})",
        R"({"name":"Kaap 1","line":"veer","start_latitude":1,"start_longitude":2,"end_latitude":3,"end_longitude":4})",
        R"({"name":"Kaap 2","line":28,"start_latitude":1,"start_longitude":2,"end_latitude":3,"end_longitude":4})",
    });
    const int stops = rows("vorlahopper_busstop");
    const int routes = rows("vorlahopper_route");
    EXPECT_TRUE(start(true));
    // Unchanged, because a replaced stop adds no row and stops that the page no longer names are
    // kept.
    EXPECT_EQ(rows("vorlahopper_busstop"), stops);
    // The stop's own name is cut from the start of its popup, so "Vuurtoren | nieuw" is stored as
    // "| nieuw".
    EXPECT_EQ(query("SELECT icon || popup FROM vorlahopper_busstop WHERE name = 'Vuurtoren'"),
              "busstop-blue.png| nieuw");
    EXPECT_EQ(rows("vorlahopper_route"), routes + 1);
    EXPECT_EQ(query("SELECT line FROM vorlahopper_route WHERE name = 'Kaap 2'"), 28);
}

} // namespace
