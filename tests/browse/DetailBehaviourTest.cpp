/*
 * Drives a listing's detail screen through taps, rotations, popups and passing time, then reads
 * back its form, its footer and what it asked of the demo server. The tests open a listing by its
 * code and id, act on it and compare the state that follows. Changes to the island's data come
 * before the listing is opened, so that the screen already starts from them. Waits on the web view
 * poll with a limit, since its page runs on its own time.
 */
#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "messages/shell/Navigation.h"
#include "vo/reference/DeelnemerVO.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class DetailBehaviourTest : public support::DetailTest
{
protected:
    QString view() { return screen(); }
    // Names what fills the screen: "plain" for the listing itself, or "map", "file" or "fragment"
    // while a web page stands in its place.
    QString form() { return state("form").toString(); }
    /// Online for the start-up, so that there is data, and then the probe fails.
    void launchOffline()
    {
        open("OVERNACHTEN", 1001);
        server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
        probe();
        goTo(Section::VIEW_MAINMENU);
        probe();
        // Forgets the calls made while online, so that a test can claim that none came afterwards.
        server.clearCalls();
    }
    /// The engine hands over its newest frame a little after the page has drawn it.
    void screenshotOfPage(const QString &name)
    {
        QQuickItem *page = find("platformWebView");
        // A view that has not begun to load is not loading either, so the progress must have
        // reached 100 as well.
        EXPECT_TRUE(support::waitUntil([&] {
            return !page->property("loading").toBool()
                   && page->property("loadProgress").toInt() == 100;
        }));
        // The wait above still counts without screenshots: a page that never finishes fails the
        // test in any run.
        if (qEnvironmentVariableIsEmpty("KELVARO_SCREENSHOTS"))
            return;
        // For the eye only: the frames that the engine hands over while tiles and pictures come.
        QImage drawn = screenshot(name);
        // Ends at the first second without a changed frame, or after ten changes, so a page that
        // keeps moving cannot hold the test up for ever.
        for (int frame = 0; frame < 10; ++frame) {
            if (!support::waitUntil([&] { return screenshot(name) != drawn; }, 1s))
                break;
            // Takes the picture anew as the next one to compare with, because the frame that ended
            // the wait was not kept.
            drawn = screenshot(name);
        }
    }
    // An empty URL when nothing was opened, as last() must not be called on an empty list.
    QUrl lastLink() { return links.opened.isEmpty() ? QUrl() : links.opened.last(); }
    QStringList asked(const QString &page, const QString &key)
    {
        // One value for each call, repeats included, so a match with a single element also proves
        // that the page was asked only once.
        QStringList values;
        for (const auto &call : server.calls(page))
            values.append(call.query.value(key));
        return values;
    }
};

TEST_F(DetailBehaviourTest, TheRoutePageDrawsWithTheMapsStandInAndTheBackButtonClosesIt)
{
    // Set before the listing opens, so that a position is known by the time the route needs its
    // origin.
    sensor.setPosition({{53.6, 5.25}});
    open("OVERNACHTEN", 1001);
    advance(2s);
    // The plain screen of this kind has no back button, so the one that shows later belongs to the
    // map.
    EXPECT_FALSE(shows(view() + "/btnBack"));

    tap("hgroupGeolokatie");
    EXPECT_EQ(form(), "map");
    // The others step aside; the back button closes the map.
    EXPECT_THAT(footer(), ElementsAre("btnBack"));
    // The page's own script asks the stand-in where the address is, and then for the route.
    ASSERT_TRUE(
        support::waitUntil([&] { return asked("/maps/api/log", "drawn").contains("route"); }));
    // These need no wait of their own: the route was drawn already, and that takes both the
    // address and the directions.
    EXPECT_THAT(asked("/maps/api/geocode/json", "address"),
                ElementsAre("Helmweg 12, Westerduin, the Netherlands"));
    EXPECT_THAT(asked("/maps/api/directions/json", "origin"), ElementsAre("53.6,5.25"));
    // The island's tiles lie under it.
    EXPECT_TRUE(
        support::waitUntil([&] { return asked("/maps/api/log", "drawn").contains("tiles"); }));
    screenshotOfPage("detail-route");

    tap(view() + "/btnBack");
    EXPECT_EQ(form(), "plain");
    EXPECT_EQ(screen(), "ContentOvernachtenDetailView");
    EXPECT_THAT(footer(), Not(Contains("btnBack")));
    EXPECT_THAT(footer(), Contains("btnContact"));
}

TEST_F(DetailBehaviourTest, TheAboutTheIslandMapTakesTheListingsOwnPointOrElseItsAddress)
{
    // Both listings get the same point here, so the general point, which only 2215 lacks, is what
    // separates the two outcomes below.
    island->change("content_over_vorla", 2214,
                   {{"geolokatie_latitude", 53.58}, {"geolokatie_longitude", 5.35}});
    island->change("content_over_vorla", 2215,
                   {{"geolokatie_latitude", 53.58}, {"geolokatie_longitude", 5.35}});
    // A general point that is missing.
    island->change("content", 2215, {{"geo_lat", QVariant()}});

    open("OVER_VORLA", 2214);
    const ContentVO &content = *model().huidigeGeselecteerdeContent;
    tap("hgroupGeolokatie");
    EXPECT_EQ(form(), "map");
    // Built from the record's general point. The shortest form writes only the digits that read
    // back as the same number, so 53.58 stays "53.58" and is not padded to "53.580000".
    QUrl expected = configuration.mapsPage;
    expected.setQuery(
        QString("z=11&t=m&q=loc:%1+%2")
            .arg(QString::number(content.geo_lat, 'f', QLocale::FloatingPointShortest),
                 QString::number(content.geo_lon, 'f', QLocale::FloatingPointShortest)));
    // A known point opens a page by its URL and leaves the HTML empty; the address below does the
    // reverse. Checking both sides shows that only one source is set.
    EXPECT_EQ(state("webUrl").toUrl(), expected);
    EXPECT_TRUE(state("webHtml").toString().isEmpty());
    // The stand-in's page marks the point.
    ASSERT_TRUE(
        support::waitUntil([&] { return asked("/maps/api/log", "drawn").contains("marker"); }));
    screenshotOfPage("detail-maps-page");

    open("OVER_VORLA", 2215);
    tap("hgroupGeolokatie");
    EXPECT_EQ(state("webUrl").toUrl(), QUrl());
    EXPECT_THAT(state("webHtml").toString().toStdString(),
                HasSubstr("Kade, Oosterhaven, the Netherlands"));
    // The missing latitude must not end up in the page's text as a number.
    EXPECT_FALSE(state("webHtml").toString().contains("NaN"));
}

TEST_F(DetailBehaviourTest, ClosingThePopupsAlsoResetsTheFooter)
{
    open("OVERNACHTEN", 1001);
    tap("hgroupGeolokatie");
    // Closes the map from outside, without the back button that the footer offers for it.
    dispatch(ClosePopupsEvent{});
    settle();
    EXPECT_EQ(form(), "plain");
    // The whole footer in its order, so a back button left behind would fail here.
    EXPECT_THAT(footer(), ElementsAre("btnContact", "_btnGekoppeldBestand", "_btnOnlineBoeken",
                                      "_btnLastMinute", "btnHtml"));

    tap("_btnGekoppeldBestand");
    EXPECT_EQ(form(), "file");
    // Sent while the hint still stands, before the file itself has been shown.
    dispatch(ClosePopupsEvent{});
    settle();
    EXPECT_EQ(form(), "plain");
    EXPECT_THAT(footer(), Not(Contains("btnBack")));
    // Nor does the file come back when the hint's time is up.
    advance(4s);
    // Four seconds go past the three after which the hint would have given way to the file.
    EXPECT_EQ(form(), "plain");
}

TEST_F(DetailBehaviourTest, AFileOnAnUprightPhoneWaitsForTheHintAndARotationOpensItAtOnce)
{
    open("OVERNACHTEN", 1001);
    const QUrl file(model().huidigeGeselecteerdeContent->gekoppeld_bestand_url);
    tap("_btnGekoppeldBestand");
    EXPECT_EQ(form(), "file");
    // The form changes at the tap, but the web view stays hidden until the hint's time is up.
    EXPECT_FALSE(state("webShown").toBool());
    EXPECT_THAT(footer(), ElementsAre("btnBack"));
    // The hint stands on an empty screen, and cuts through no line of the body.
    EXPECT_TRUE(shows("PopupLandscapeView"));
    EXPECT_FALSE(shows("scroller"));
    advance(3s);
    EXPECT_TRUE(state("webShown").toBool());
    EXPECT_EQ(state("webUrl").toUrl(), file);

    tap(view() + "/btnBack");
    EXPECT_EQ(form(), "plain");
    // Opened afresh, so the hint runs again and the rotation falls within its time.
    tap("_btnGekoppeldBestand");
    rotate();
    EXPECT_EQ(form(), "file");
    // Upright and landscape have a web view each, with its own URL and its own flag, so both flags
    // are checked after the turn.
    EXPECT_TRUE(state("landscapeWebShown").toBool());
    EXPECT_EQ(state("landscapeWebUrl").toUrl(), file);
    // The server's record of the call shows that the view really fetched the file, beyond having
    // been given its URL.
    ASSERT_TRUE(support::waitUntil([&] { return !server.calls(file.path()).isEmpty(); }));
    screenshotOfPage("detail-file");
    EXPECT_THAT(footer(), ElementsAre("btnBack"));
    // Past the end of the hint that the rotation cut short: it must not open the upright view as
    // well.
    advance(4s);
    EXPECT_TRUE(state("landscapeWebShown").toBool());
    EXPECT_FALSE(state("webShown").toBool());

    // A screen that is gone is left alone.
    rotate();
    // Upright again, and the screen is left while the hint is still waiting to open the file.
    tap("_btnGekoppeldBestand");
    back();
    EXPECT_EQ(screen(), "MainMenuView");
    advance(4s);
    EXPECT_EQ(screen(), "MainMenuView");
}

TEST_F(DetailBehaviourTest, AScreenTakesOnlyTheAnswersToItsOwnRequests)
{
    // Held answers stay at the server until heal(), so the first listing's picture arrives when
    // the second listing is already on screen.
    server.misbehave("ContentService.getAfbeelding", demo::Misbehaviour::Hold);
    open("OVERNACHTEN", 1001);
    open("ETEN_EN_DRINKEN", 1201);
    // Pictures are asked for one after the other, so each of the two screens is still waiting for
    // its first.
    ASSERT_EQ(server.heldAnswers(), 2);
    server.heal();
    settle();

    const QVariantList pictures = state("pictures").toList();
    // value() gives an empty variant past the end of the list, so a missing picture fails the
    // comparison and does not crash the test.
    for (int nummer = 0; nummer < 4; ++nummer)
        EXPECT_EQ(pictures.value(nummer).toByteArray(), island->picture(1201, nummer)) << nummer;

    // Answers for another listing or participant change nothing.
    dispatch(HtmlFragmentLoadedEvent{"<p>Elders</p>", 1001});
    // Were this record taken for the listing's own participant, the contact button and the call
    // row checked below would be affected.
    auto stranger = std::make_shared<DeelnemerVO>();
    stranger->deelnemer_id = 129;
    stranger->contact_gegevens_tonen = "NIETS";
    dispatch(DeelnemerLoadedEvent{stranger});
    settle();
    EXPECT_EQ(form(), "plain");
    EXPECT_TRUE(find(view() + "/btnContact")->isEnabled());
    EXPECT_TRUE(shows("hgroupBelOns"));
}

TEST_F(DetailBehaviourTest, TheCallAndTheFilmGoToTheLinkOpener)
{
    open("OVERNACHTEN", 1001);
    tap("hgroupBelOns");
    // The expected number comes from the participant's record in the island's data, so the test
    // holds if that data changes.
    EXPECT_EQ(lastLink().toString(),
              "tel:" + island->record("deelnemer", 101).value("telefoon_contact").toString());
    tap("imgYouTubeLarge");
    EXPECT_EQ(lastLink(), QUrl("http://film.example.org/duinhuisdezilvermeeuw"));
}

TEST_F(DetailBehaviourTest, OfflineTheStoredThumbnailsShowAndNothingIsAsked)
{
    launchOffline();
    open("OVER_VORLA", 2679);
    // The calls were cleared after going offline, so this covers everything from opening the
    // listing onwards.
    EXPECT_TRUE(server.calls("ContentService.get*").isEmpty());
    // The small picture shows the stored thumbnails; the large one is for full pictures, which
    // have to come from the server.
    EXPECT_TRUE(shows("imgHoofd"));
    EXPECT_FALSE(shows("imgHoofdLarge"));
    EXPECT_THAT(footer(), Not(Contains("btnHtml")));
    // Online this same listing opens with its fragment filling the screen; offline it stays on its
    // own text.
    EXPECT_EQ(form(), "plain");
    screenshot("detail-offline");
}

TEST_F(DetailBehaviourTest, AFragmentShownAtOnceFillsTheScreenUntilARotation)
{
    open("OVER_VORLA", 2679);
    EXPECT_EQ(form(), "fragment");
    // A page of its own, which is shown as it is.
    EXPECT_EQ(state("webHtml").toString(), island->htmlFragment(2679));
    EXPECT_THAT(footer(), Not(Contains("btnContact")));
    // The turn closes the fragment for good measure of both sides: the form goes back to plain and
    // the contact button returns.
    rotate();
    EXPECT_EQ(form(), "plain");
    EXPECT_THAT(footer(), Contains("btnContact"));
}

TEST_F(DetailBehaviourTest, AFragmentReachesNoFileOfTheDevice)
{
    const QString picture = storage.filePath("kelvaro.png");
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    // The file must really exist, or its refusal below would prove nothing.
    ASSERT_TRUE(dot.save(picture));
    open("OVER_VORLA", 2679);
    // Each page names itself, so that the title of the one before cannot answer.
    const QString probe = "<img src='%1' onload=\"document.title='geladen %2'\" "
                          "onerror=\"document.title='geweigerd %2'\">";
    const auto outcome = [&](const QString &source, const QString &tag) {
        // Carries the id of the open listing, since a fragment for another one is ignored.
        dispatch(HtmlFragmentLoadedEvent{probe.arg(source, tag), 2679});
        settle();
        QQuickItem *page = find("gekoppeldBestandView/platformWebView");
        QString title;
        EXPECT_TRUE(support::waitUntil([&] {
            // Kept outside the poll, so that the title examined afterwards is the very one that
            // matched the tag.
            title = page->property("title").toString();
            return title.endsWith(' ' + tag);
        }));
        // The first word is the outcome: "geladen 2" gives "geladen".
        return title.section(' ', 0, 0);
    };
    EXPECT_EQ(outcome(QUrl::fromLocalFile(picture).toString(), "1"), "geweigerd");
    // A picture on the web does load.
    EXPECT_EQ(outcome(server.url("/maps/leaflet/images/layers.png").toString(), "2"), "geladen");
}

TEST_F(DetailBehaviourTest, ServerTextShowsAsItsCharacters)
{
    island->change("content", 1001, {{"titel", "<b>Duinhuis</b> & zee"}});
    open("OVERNACHTEN", 1001);
    // The tags and the ampersand must come through as typed, neither drawn as bold nor dropped.
    EXPECT_EQ(text("lblTitel"), "<b>Duinhuis</b> & zee");
}

TEST_F(DetailBehaviourTest, TheParticipantDecidesTheContactButtonTheCallRowAndTheNotice)
{
    // Participants that the table lacks.
    island->change("content", 1002, {{"deelnemer_id", 9999}});
    // The same unknown participant for two kinds, because only the accommodation answers it with
    // the notice.
    island->change("content", 1801, {{"deelnemer_id", 9999}});
    const struct
    {
        QString code;
        quint32 id;
        // Whether the contact button can be pressed; it is looked up in either case, so it must
        // exist even when disabled.
        bool contact;
        bool call;
        // Whether the notice about a participant who is not registered shows.
        bool notice;
    } cases[] = {
        {"OVERNACHTEN", 1001, true, true, false},
        {"ETEN_EN_DRINKEN", 1209, false, false, false}, // shows nothing
        {"OVERNACHTEN", 1012, true, true, true},        // not registered
        {"OVERNACHTEN", 1017, true, true, false},       // a placeholder address
        {"OVERNACHTEN", 1002, false, false, true},      // unknown: the notice, when online
        {"ACTIVITEITEN", 1801, false, false, false},    // unknown: no notice
    };
    for (const auto &[code, id, contact, call, notice] : cases) {
        SCOPED_TRACE(id);
        open(code, id);
        EXPECT_EQ(find(view() + "/btnContact")->isEnabled(), contact);
        EXPECT_EQ(shows("hgroupBelOns"), call);
        EXPECT_EQ(shows("groupMeldingNietGeregistreerd"), notice);
        if (notice)
            screenshot("detail-notice");
    }
}

TEST_F(DetailBehaviourTest, TheKindButtonsFollowTheListingsDatesAndData)
{
    const struct
    {
        QString code;
        quint32 id;
        // The complete footer from left to right; a button too many fails just as one too few
        // does.
        QStringList footer;
    } cases[] = {
        // A last minute that began before today; booking by telephone only.
        {"OVERNACHTEN", 1002, {"btnContact", "_btnOnlineBoeken"}},
        {"OVERNACHTEN", 1008, {"btnContact", "_btnOnlineBoeken", "_btnLastMinute", "btnHtml"}},
        // Offers: ending today, over, and one that begins later; each takes reservations.
        {"ETEN_EN_DRINKEN", 1207, {"btnContact", "_btnOnlineReserveren", "_btnAanbieding"}},
        {"ETEN_EN_DRINKEN", 1204, {"btnContact", "_btnOnlineReserveren"}},
        {"ETEN_EN_DRINKEN", 1211, {"btnContact", "_btnOnlineReserveren", "_btnAanbieding"}},
        {"BEDRIJVEN", 1403, {"btnContact"}},
    };
    for (const auto &[code, id, names] : cases) {
        SCOPED_TRACE(id);
        open(code, id);
        EXPECT_EQ(footer(), names);
    }
    // Opened again because the loop ended on another listing. Its booking button keeps its place
    // in the footer but cannot be pressed.
    open("OVERNACHTEN", 1002);
    EXPECT_FALSE(find(view() + "/_btnOnlineBoeken")->isEnabled());
}

TEST_F(DetailBehaviourTest, OnlyTheAccommodationsButtonsStepAsideForTheFragment)
{
    open("OVERNACHTEN", 1008);
    tap("btnHtml");
    EXPECT_EQ(form(), "fragment");
    EXPECT_EQ(state("webHtml").toString(), island->htmlFragment(1008));
    // For an accommodation all the others go and only the button that closes the fragment stays.
    EXPECT_THAT(footer(), ElementsAre("btnHtml"));
    // The same button opens and closes the fragment.
    tap("btnHtml");
    EXPECT_EQ(form(), "plain");
    EXPECT_THAT(footer(),
                ElementsAre("btnContact", "_btnOnlineBoeken", "_btnLastMinute", "btnHtml"));

    open("ETEN_EN_DRINKEN", 1201);
    tap("btnHtml");
    EXPECT_EQ(form(), "fragment");
    // Here only the contact button is gone; the file, reservation and offer buttons stay beside
    // the fragment.
    EXPECT_THAT(footer(), ElementsAre("_btnGekoppeldBestand", "_btnOnlineReserveren",
                                      "_btnAanbieding", "btnHtml"));
}

class TabletDetailTest : public DetailBehaviourTest
{
protected:
    // The device is chosen in the constructor, so that it is settled before a test opens its first
    // screen.
    TabletDetailTest()
    {
        profile.screen = platform::SimulatedDevice::Tablet;
        profile.landscape = true;
    }
};

TEST_F(TabletDetailTest, AFileShowsAtOnceOnATablet)
{
    open("OVERNACHTEN", 1001);
    tap("_btnGekoppeldBestand");
    // No time is advanced first: a tablet shows the file without the hint.
    EXPECT_TRUE(state("webShown").toBool());
    // In design units; the layout test measures the same 65 for a tablet as a distance on screen.
    EXPECT_EQ(find(screen())->property("topPadding").toInt(), 65);
    EXPECT_EQ(state("webUrl").toUrl(),
              QUrl(model().huidigeGeselecteerdeContent->gekoppeld_bestand_url));
    EXPECT_THAT(footer(), ElementsAre("btnBack"));
}

TEST_F(DetailBehaviourTest, ARowOfTheListOpensItsListing)
{
    open("OVERNACHTEN", 1001);
    goTo(Section::VIEW_OVERNACHTEN);
    tapText("Villa Noorderlicht");
    EXPECT_EQ(screen(), "ContentOvernachtenDetailView");
    EXPECT_EQ(text("lblTitel"), "Villa Noorderlicht");
    // Back leads to the list that the row was tapped in, not to the main menu.
    back();
    EXPECT_EQ(screen(), "ContentOvernachtenListView");
}

} // namespace
