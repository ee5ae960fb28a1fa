/*
 * Covers the lists behind the shortcuts for defibrillators, taxis and bus stops, which differ from
 * the ordinary lists in renderer, order and response to a tap. A tap on a taxi row sends a
 * DeelnemerGetByIDEvent, waits for the DeelnemerLoadedEvent with the same id and then opens a tel
 * link. Several tests dispatch such answers themselves, at the wrong moment or with another id,
 * and look at the opened links to see whether a call was made.
 */
#include "browse/ListTest.h"
#include "platform/sql/Connection.h"

using namespace kelvaro;
using namespace testing;

namespace {

using ListShortcutsTest = support::ListTest;

TEST_F(ListShortcutsTest, ATapBesideTheRowsDoesNothing)
{
    openMenu();
    tap("btnTaxi");
    const auto &asked = watch<DeelnemerGetByIDEvent>();
    const auto &sections = watchSections();
    // Makes one real request and one call first, so that a row is selected. The counts of one must
    // then still hold after the click beside the rows.
    tapText(model().contentOverVorlaCollection.rows().first()->titel.trimmed());
    ASSERT_THAT(asked, SizeIs(1));

    // Below the last row, with the first one still selected.
    QQuickItem *list = find("list");
    // The rows must end more than 50 units above the bottom, so that the click at 20 units above
    // it falls beside them. In a list 600 high, they end before 550 and the click is at 580.
    ASSERT_LT(list->property("contentHeight").toReal(), list->height() - 50);
    const QPointF below = list->mapToScene({list->width() / 2, list->height() - 20});
    QTest::mouseClick(&window(), Qt::LeftButton, {}, below.toPoint());
    settle();
    EXPECT_THAT(asked, SizeIs(1));
    EXPECT_THAT(links.opened, SizeIs(1));
    EXPECT_THAT(sections, IsEmpty());
}

TEST_F(ListShortcutsTest, TheDefibrillatorsShowTheirDistanceNearestFirstWithoutTheFilterButton)
{
    openMenu();
    tap("btnAED");
    ASSERT_EQ(screen(), "ContentHulpdienstenListView");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentHulpdienstenAEDRenderer");
    EXPECT_FALSE(shows("btnFilter"));
    EXPECT_TRUE(shows("btnSearch"));
    const auto &rows = model().contentHulpdienstenCollection.rows();
    EXPECT_TRUE(std::ranges::is_sorted(
        rows, {}, [](const auto &row) { return row->afstand_vanaf_huidige_positie; }));
    QStringList distances;
    for (const auto &row : rows)
        distances.append(row->afstandLabel());
    // Compares the distances of the whole collection, so the list has to fit on the screen.
    EXPECT_EQ(textOfEach("afstandField"), distances);
    for (const QString &distance : distances)
        EXPECT_TRUE(distance.endsWith(" m") || distance.endsWith(" km")) << distance.toStdString();
}

TEST_F(ListShortcutsTest, TheBusStopsComeNearestFirstAndOpenTheirListing)
{
    openMenu();
    tap("btnOverVorla");
    tapText("Vervoer");
    tapText("Busdienst");
    ASSERT_EQ(screen(), "ContentOverVorlaListView");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResBushalteRenderer");
    EXPECT_FALSE(shows("btnFilter"));
    const auto &stops = model().contentOverVorlaCollection.rows();
    ASSERT_GT(stops.size(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(stops, {}, [](const auto &row) {
        const double d = row->afstand_vanaf_huidige_positie;
        // Stops without a positive distance come last, because false sorts before true. Distances
        // of 120, 450 and 0 are in order, as they become (false, 120), (false, 450) and (true, 0).
        return std::pair(!(d > 0), d);
    }));
    // Each shown row: its next departures under the short texts and its distance.
    const QStringList departures = textOfEach("vertrektijdField");
    ASSERT_FALSE(departures.isEmpty());
    for (qsizetype row = 0; row < departures.size(); ++row) {
        EXPECT_EQ(departures.at(row), stops.at(row)->specifiekeInformatie);
        EXPECT_EQ(textOfEach("afstandField").at(row), stops.at(row)->afstandLabel());
    }
    // At least one stop must have departures. Otherwise the comparison above would also hold if
    // each text were empty.
    EXPECT_THAT(departures, Contains(Ne(QString())));

    const auto &sections = watchSections();
    tapText(stops.first()->titel.trimmed());
    EXPECT_EQ(model().contentOverVorlaCollection.huidige(), stops.first());
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_DETAIL_CONTENT_OVER_VORLA));
}

TEST_F(ListShortcutsTest, ATaxiRowCallsItsParticipantAndOpensNothing)
{
    openMenu();
    tap("btnTaxi");
    ASSERT_EQ(screen(), "ContentOverVorlaListView");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResTaxiRenderer");
    EXPECT_FALSE(shows("btnFilter"));
    const auto &sections = watchSections();
    const auto &taxis = model().contentOverVorlaCollection.rows();
    ASSERT_THAT(taxis, SizeIs(3));
    QStringList lines;
    for (const auto &taxi : taxis)
        lines.append(taxi->omschrijving_kort_1.trimmed());
    EXPECT_EQ(textOfEach("omschrijving1Field"), lines);
    EXPECT_THAT(textOfEach("vertrektijdField"), IsEmpty());

    for (const auto &taxi : taxis) {
        // The expected number comes from the server's record: the contact number if there is one,
        // otherwise the general number. A participant with neither must not lead to a call.
        const auto deelnemer = island->record("deelnemer", taxi->deelnemer_id);
        const QString contact = deelnemer.value("telefoon_contact").toString();
        const QString number = contact.isEmpty() ? deelnemer.value("telefoon").toString() : contact;
        // Cleared before each tap, so that a link belongs to the taxi being tested.
        links.opened.clear();
        tapText(taxi->titel.trimmed());
        if (number.isEmpty())
            EXPECT_THAT(links.opened, IsEmpty()) << taxi->content_id;
        else
            EXPECT_THAT(links.opened, ElementsAre(QUrl("tel:" + number))) << taxi->content_id;
    }
    EXPECT_THAT(sections, IsEmpty());
}

TEST_F(ListShortcutsTest, ATaxiRowTakesOnlyTheAnswerToItsOwnRequest)
{
    openMenu();
    tap("btnTaxi");
    const auto taxi = model().contentOverVorlaCollection.rows().first();
    auto other = std::make_shared<DeelnemerVO>();
    // Any id other than that of the tapped taxi will do. The telephone number is recognisable, so
    // a call to it would show.
    other->deelnemer_id = taxi->deelnemer_id + 1000;
    other->telefoon = "0222-999999";

    // An answer that another screen asked for, before and while this one waits.
    dispatch(DeelnemerLoadedEvent{other});
    const auto &asked = watch<DeelnemerGetByIDEvent>();
    model().huidigeGeselecteerdeContent = nullptr;
    QQuickItem *row = findAll("titelField").first();
    // A direct click without settling leaves the row's own request unanswered, so the foreign
    // answer dispatched next arrives while the row is still waiting.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, row->mapToScene({5, 5}).toPoint());
    dispatch(DeelnemerLoadedEvent{other});
    settle();
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].deelnemer_id, taxi->deelnemer_id);
    EXPECT_THAT(links.opened, Each(Not(QUrl("tel:0222-999999"))));
    // One link in total means that the foreign answers were passed over without ending the wait
    // for the right one.
    EXPECT_THAT(links.opened, SizeIs(1));
}

TEST_F(ListShortcutsTest, AnAnswerForAListThatWasLeftCallsNobody)
{
    openMenu();
    tap("btnTaxi");
    const auto taxi = model().contentOverVorlaCollection.rows().first();
    // Its own read then finds nothing, so that only the late answer below can come.
    platform::sql::Connection({storage.filePath("VorlaApp220.db"), std::chrono::seconds(5), true})
        .run({"DELETE FROM deelnemer WHERE deelnemer_id = :id", {{"id", taxi->deelnemer_id}}});
    const auto &asked = watch<DeelnemerGetByIDEvent>();
    QQuickItem *row = findAll("titelField").first();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, row->mapToScene({5, 5}).toPoint());
    // Enters the same section again while the request is open. The screen keeps its name, but the
    // list that was waiting has been left.
    request<GoToSectionSignal>(Section::VIEW_OVER_VORLA, true);
    settle();
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(screen(), "ContentOverVorlaListView");

    auto late = std::make_shared<DeelnemerVO>();
    // The id matches the tapped taxi this time, so having left the list is the only reason for no
    // call to follow.
    late->deelnemer_id = taxi->deelnemer_id;
    late->telefoon = "0222-123456";
    dispatch(DeelnemerLoadedEvent{late});
    settle();
    EXPECT_THAT(links.opened, IsEmpty());
}

} // namespace
