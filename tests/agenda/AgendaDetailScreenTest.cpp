/*
 * Walks through the detail screen of an agenda listing on the demo island's data, and checks the
 * texts of PopupAgendaTijdenMediator apart from any screen. The screen tests first load a list
 * with openAgenda, then reach a listing by tapping its row or through openDetail, which makes it
 * current and returns the screen's mediator. openDetail searches just the rows the list holds at
 * that moment, so the period has to be one in which the listing occurs.
 */
#include "agenda/AgendaScreensTest.h"
#include "messages/shell/ApplicationEvents.h"
#include "views/agenda/PopupAgendaTijdenMediator.h"

using namespace kelvaro;
using namespace testing;

namespace {

using AgendaDetailScreenTest = support::AgendaScreensTest;

TEST_F(AgendaDetailScreenTest, ATappedHappeningShowsItsTimesAndPrices)
{
    openAgenda("Vandaag");
    tapText("Vroege vogels");
    // The test sets no current listing itself, so the title checked below can only come from the
    // tapped row.
    goTo(Section::VIEW_DETAIL_CONTENT_AGENDA);
    ASSERT_EQ(screen(), "ContentAgendaDetailView");
    EXPECT_EQ(agenda().huidige()->titel, "Vroege vogels");
    EXPECT_EQ(text("_btnTijdenEnKosten"), "Tijden & Kosten");

    tap("_btnTijdenEnKosten");
    ASSERT_TRUE(shows("PopupAgendaTijdenView"));
    EXPECT_EQ(text("PopupAgendaTijdenView/lblTijd1"), "06:00-08:00");
    EXPECT_FALSE(shows("PopupAgendaTijdenView/lblTijd2"));
    // Children have no price of their own: free.
    EXPECT_EQ(text("txtPrijsKinderen"), "Gratis");
    EXPECT_EQ(text("txtPrijsVolwassenen"), "€ 6,00");
    EXPECT_EQ(text("txtPrijsSenioren"), "€ 6,00");
    screenshot("agenda-tijden");
    tap("PopupAgendaTijdenView/btnClose");
    EXPECT_FALSE(shows("PopupAgendaTijdenView"));

    // Rotation closes it.
    tap("_btnTijdenEnKosten");
    rotate();
    EXPECT_FALSE(shows("PopupAgendaTijdenView"));
}

TEST_F(AgendaDetailScreenTest, BookingShowsOnlyWithBookingData)
{
    openAgenda("Vandaag");
    openDetail("Wadexcursie voor gezinnen");
    // The button has three states: enabled for the excursion, visible but disabled for the bird
    // walk, hidden for the market.
    ASSERT_TRUE(shows("_btnOnlineBoeken"));
    EXPECT_EQ(text("_btnOnlineBoeken"), "Boeken");
    EXPECT_TRUE(find("_btnOnlineBoeken")->isEnabled());
    tap("_btnOnlineBoeken");
    ASSERT_TRUE(shows("PopupOnlineBoekenView"));
    dispatch(ClosePopupsEvent{});
    settle();
    EXPECT_FALSE(shows("PopupOnlineBoekenView"));
    // Only an e-mail address to book by.
    openDetail("Vroege vogels");
    ASSERT_TRUE(shows("_btnOnlineBoeken"));
    EXPECT_FALSE(find("_btnOnlineBoeken")->isEnabled());
    openDetail("Streekmarkt op de Brink");
    EXPECT_FALSE(shows("_btnOnlineBoeken"));
    EXPECT_TRUE(shows("_btnTijdenEnKosten"));
    // The island's news shows its fragment at once, without the happening's buttons.
    openDetail("Eilandnieuws");
    EXPECT_FALSE(shows("_btnTijdenEnKosten"));
}

TEST_F(AgendaDetailScreenTest, TheMapGoesToTheHappeningsOwnPoint)
{
    // The record changes before openAgenda, so that the rows loaded for the list already carry the
    // point. Both halves are needed: geolokatieIncluded stays false with a latitude alone.
    island->change("content_agenda", 3002,
                   {{"geolokatie_latitude", 53.41}, {"geolokatie_longitude", 5.31}});
    openAgenda("Vandaag");
    QObject *mediator = openDetail("Wadexcursie voor gezinnen");
    const auto *wad = dynamic_cast<const ContentAgendaVO *>(agenda().huidige().get());
    ASSERT_TRUE(wad && wad->geolokatieIncluded());
    tap("hgroupGeolokatie");
    EXPECT_EQ(mediator->property("form"), "map");
    const QString query = mediator->property("webUrl").toUrl().query();
    // The destination is the record's own point, latitude first: 53.41 and 5.31 become
    // "53.41,5.31". What lies between this start and the end checked next is left open.
    EXPECT_TRUE(query.startsWith("saddr=53.4,5.2&daddr=53.41,5.31&")) << query.toStdString();
    EXPECT_TRUE(query.endsWith("&t=m&z=10&output=embed")) << query.toStdString();
    // Booking stays; the times step aside until the map closes.
    EXPECT_FALSE(shows("_btnTijdenEnKosten"));
    EXPECT_TRUE(shows("_btnOnlineBoeken"));
    // Back closes only the map here; the detail screen stays and its mediator returns to the plain
    // form.
    tap(screen() + "/btnBack");
    EXPECT_EQ(mediator->property("form"), "plain");
    EXPECT_TRUE(shows("_btnTijdenEnKosten"));

    // Without a point of its own, the map of its address.
    mediator = openDetail("Vroege vogels");
    tap("hgroupGeolokatie");
    EXPECT_EQ(mediator->property("form"), "map");
    // This map is handed over as HTML, where the route above came as a URL.
    EXPECT_FALSE(mediator->property("webHtml").toString().isEmpty());
}

TEST(PopupAgendaTijdenTest, SaysWhenAHappeningRunsAndWhatItCosts)
{
    const QDateTime now = support::at("2026-06-17 09:30:00");
    // Seen from 17 June, that day and the next get a word and other single days their date. A
    // range keeps both dates even when today lies inside it, as 15 to 20 June does. Empty or
    // all-zero dates give no text, and a missing end leaves the start alone.
    const struct
    {
        const char *start, *einde, *shown;
    } dates[] = {
        {"2026-06-17", "2026-06-17", "Vandaag"},
        {"2026-06-18", "2026-06-18", "Morgen"},
        {"2026-06-20", "2026-06-20", "20-06-2026"},
        {"2026-06-15", "2026-06-20", "15-06-2026 t/m 20-06-2026"},
        {"", "", ""},
        {"0000-00-00", "0000-00-00", ""},
        {"2026-06-20", "", "20-06-2026"},
    };
    for (const auto &date : dates) {
        ContentAgendaVO agenda;
        agenda.datum_start = date.start;
        agenda.datum_einde = date.einde;
        EXPECT_EQ(PopupAgendaTijdenMediator::datumText(agenda, now), date.shown) << date.start;
    }

    // On a broken day the flags decide: part 1 has times but says "NEE" and drops out, while parts
    // 2 and 4 remain. Part 4 crosses midnight and is still written as it stands.
    ContentAgendaVO broken;
    broken.gebroken_dag = "JA";
    broken.dagdeel_1 = "NEE";
    broken.dagdeel_2 = "JA";
    broken.dagdeel_4 = "JA";
    broken.tijd_start_2 = "10:00:00";
    broken.tijd_einde_2 = "12:00:00";
    broken.tijd_start_4 = "23:00:00";
    broken.tijd_einde_4 = "01:00:00";
    broken.tijd_start_1 = "08:00:00";
    broken.tijd_einde_1 = "09:00:00";
    EXPECT_THAT(PopupAgendaTijdenMediator::tijdenOf(broken),
                ElementsAre("10:00-12:00", "23:00-01:00"));
    // The same record on an unbroken day gives part 1 alone, whatever its flag says.
    broken.gebroken_dag = "NEE";
    EXPECT_THAT(PopupAgendaTijdenMediator::tijdenOf(broken), ElementsAre("08:00-09:00"));
    EXPECT_THAT(PopupAgendaTijdenMediator::tijdenOf(ContentAgendaVO{}), IsEmpty());

    // The second argument means that the price is unknown and overrules the amount, even 12.5.
    // Zero and not-a-number both read as free.
    EXPECT_EQ(PopupAgendaTijdenMediator::prijsText(12.5, true), "Onbekend");
    EXPECT_EQ(PopupAgendaTijdenMediator::prijsText(0, false), "Gratis");
    EXPECT_EQ(PopupAgendaTijdenMediator::prijsText(std::nan(""), false), "Gratis");
    EXPECT_EQ(PopupAgendaTijdenMediator::prijsText(12.5, false), "€ 12,50");
}

} // namespace
