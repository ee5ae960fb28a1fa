/*
 * Tests the main menu: what each showing sends and resets, where its tiles and quick buttons lead,
 * and how they fit in each view state. A category tile sets the main category, resets that
 * category's filter and asks for a reload, while a shortcut narrows the filter as well. A fixed
 * listing opens only after its data have been read. The tests watch events first, then tap or call
 * the mediator, let the app settle and read the model and the current screen.
 */
#include "messages/content/ContentEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "messages/sync/DataEvents.h"
#include "models/content/KindCollections.h"
#include "models/evenement/EvenementManager.h"
#include "models/filter/FilterManager.h"
#include "support/SyncTest.h"
#include "views/home/MainMenuMediator.h"
#include "views/shell/ViewHost.h"
#include "vo/reference/CategorieVO.h"
#include "vo/reference/PlaatsVO.h"

#include <QSignalSpy>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class MainMenuTest : public support::IslandUiTest
{
protected:
    // Not part of SetUp, because the first test needs the moment between launch and first showing
    // to place its watches and a pending pick.
    void openMenu()
    {
        launch();
        goTo(Section::VIEW_MAINMENU);
    }

    QString picture(const QString &tile) { return find(tile)->property("picture").toString(); }
};

TEST_F(MainMenuTest, EveryShowingProbesRecordsAndResetsAndTheFirstOnesRefresh)
{
    launch();
    ContentFilter &overnachten = model().filterManager.contentOvernachtenFilter;
    // A pending pick is planted here, which the first showing has to clear.
    overnachten.tempLokatie = std::make_shared<LokatieVO>();
    const auto &starts = watch<ApplicationStartEvent>();
    const auto &usage = watch<AnalyticsInfoSaveEvent>();
    // Counted beforehand, since the launch may already have probed. The showing must add exactly
    // one.
    const int probes = server.calls(demo::DemoServer::probe).size();

    goTo(Section::VIEW_MAINMENU);
    EXPECT_EQ(server.calls(demo::DemoServer::probe).size(), probes + 1);
    ASSERT_THAT(usage, SizeIs(1));
    EXPECT_EQ(usage[0].eventInfo, "APP_STARTED");
    EXPECT_FALSE(overnachten.tempLokatie);
    EXPECT_TRUE(shows("btnExit"));

    // Two showings before the first refresh fires: each has its timer, which outlives the screen.
    advance(2s);
    goTo(Section::VIEW_SUBCATEGORIE);
    goTo(Section::VIEW_MAINMENU);
    goTo(Section::VIEW_SUBCATEGORIE);
    // Three seconds have passed since the first showing and one since the second, so just the
    // first timer has run out.
    advance(1s);
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_TRUE(starts[0].forceDataRefresh);
    // The second timer runs out too, although the menu is no longer on screen. After that the
    // automatic refresh is marked as completed.
    advance(5s);
    EXPECT_THAT(starts, SizeIs(2));
    EXPECT_TRUE(model().autoDatabaseRefreshCompleted);

    // With the automatic refresh completed, a third showing starts none, so the count stays at 2.
    // Its usage record is still made, which brings "APP_STARTED" to 3.
    goTo(Section::VIEW_MAINMENU);
    advance(5s);
    EXPECT_THAT(starts, SizeIs(2));
    EXPECT_EQ(std::ranges::count(usage, "APP_STARTED", &AnalyticsInfoSaveEvent::eventInfo), 3);
}

TEST_F(MainMenuTest, ACategoryTileReloadsTheWholeCategory)
{
    openMenu();
    auto &eten = model().filterManager.contentEtenEnDrinkenFilter;
    // An offer setting is left on in the filter. The tile must put it back to NEE, or the category
    // would open narrowed.
    eten.setAanbieding(JA);
    const auto &reloads = watch<ContentReloadEvent>();
    tap("btnEtenEnDrinken");
    EXPECT_EQ(model().huidigeHoofdcategorie, "ETEN_EN_DRINKEN");
    EXPECT_EQ(eten.aanbieding(), NEE);
    ASSERT_THAT(reloads, SizeIs(1));
    EXPECT_EQ(reloads[0].hoofdcategorie_code, "ETEN_EN_DRINKEN");
    EXPECT_EQ(reloads[0].filter, &eten);
}

TEST_F(MainMenuTest, TheShortcutsNarrowTheirCategory)
{
    openMenu();
    const auto &reloads = watch<ContentReloadEvent>();
    tap("btnTaxi");
    ContentFilter &overVorla = model().filterManager.contentOverVorlaFilter;
    EXPECT_EQ(model().huidigeHoofdcategorie, "OVER_VORLA");
    // Both pointers are dereferenced below, so either one missing has to stop the test.
    ASSERT_TRUE(overVorla.subcategorie() && overVorla.indeling());
    EXPECT_EQ(overVorla.subcategorie()->code, "VERVOER");
    EXPECT_EQ(overVorla.indeling()->code, "TAXI");
    // Once as it was, once narrowed.
    EXPECT_THAT(reloads, SizeIs(2));
    EXPECT_EQ(screen(), "ContentOverVorlaListView");

    goTo(Section::VIEW_MAINMENU);
    tap("btnAED");
    EXPECT_EQ(screen(), "ContentHulpdienstenListView");
    ContentFilter &hulpdiensten = model().filterManager.contentHulpdienstenFilter;
    ASSERT_TRUE(hulpdiensten.subcategorie());
    EXPECT_EQ(hulpdiensten.subcategorie()->code, "AED");
    // The AED button narrows by subcategory alone, unlike the taxi button, which sets a
    // classification too.
    EXPECT_FALSE(hulpdiensten.indeling());
    QStringList labels;
    // The label is the third argument, hence index 2. value() gives an empty variant for a call
    // with fewer arguments, where at() would run out of range.
    for (const auto &call : server.calls("ApplicatieService.saveAnalyticsInfo"))
        labels.append(call.arguments.value(2).toString());
    // A superset, because the menu's showings are recorded on the way as well.
    EXPECT_THAT(labels, IsSupersetOf({"Snelknop-TAXI", "Snelknop-AED"}));
}

TEST_F(MainMenuTest, AFixedListingOpensOnceItsOwnKindHasBeenRead)
{
    openMenu();
    // A fixed listing opens only with a connection, so a probe has to succeed first.
    probe();
    auto *menu = qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator());
    ASSERT_TRUE(menu);
    const auto &backButtons = watch<ChangeBackButtonEvent>();
    const auto &usage = watch<AnalyticsInfoSaveEvent>();

    // Calling the handler directly leaves its read unanswered until settle(), which gives room for
    // an unrelated event in between.
    menu->activate("btnTelefoonboek");
    // Loaded locations are not what the listing waits for. Opening on them would show a listing
    // whose own kind hasn't been read, so neither the content nor the back button may change yet.
    dispatch(DataLoadedEvent{Data::DATA_LOKATIE});
    EXPECT_FALSE(model().huidigeGeselecteerdeContent);
    EXPECT_THAT(backButtons, IsEmpty());

    settle();
    ASSERT_TRUE(model().huidigeGeselecteerdeContent);
    EXPECT_EQ(model().huidigeGeselecteerdeContent->content_id, 3530u);
    EXPECT_EQ(model().contentOverVorlaCollection.huidige(), model().huidigeGeselecteerdeContent);
    EXPECT_EQ(model().huidigeHoofdcategorie, "OVER_VORLA");
    EXPECT_THAT(backButtons, ElementsAre(Field(&ChangeBackButtonEvent::exit, false)));
    // The listing's screen has taken the menu's place.
    EXPECT_EQ(screen(), "ContentOverVorlaDetailView");
    goTo(Section::VIEW_MAINMENU);
    // Asked for again, because the earlier pointer belonged to the menu that the listing's screen
    // replaced.
    menu = qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator());
    ASSERT_TRUE(menu);
    // The number of back button events so far. The two taps together may add one.
    const auto shown = backButtons.size();

    // Two quick taps: both are recorded and reload, but they wait once.
    menu->activate("btnZuvaWebcam");
    menu->activate("btnZuvaWebcam");
    settle();
    EXPECT_EQ(model().huidigeGeselecteerdeContent->content_id, 2679u);
    EXPECT_THAT(backButtons, SizeIs(shown + 1));
    EXPECT_EQ(std::ranges::count(usage, "Snelknop-ZUVA", &AnalyticsInfoSaveEvent::extraInfo), 2);
}

TEST_F(MainMenuTest, AFixedListingNeedsAConnection)
{
    openMenu();
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    // openMenu() has already probed with success, so another probe must meet the failure before
    // the tap.
    probe();
    const auto &usage = watch<AnalyticsInfoSaveEvent>();
    tap("btnZuvaWebcam");
    EXPECT_EQ(text("PopupAlertComponent/lblPopup"), ShowAlertEvent::ALERT_NO_CONNECTION);
    // The alert comes instead of the usage record and the listing: the connection is checked
    // before either.
    EXPECT_THAT(usage, IsEmpty());
    EXPECT_FALSE(model().huidigeGeselecteerdeContent);
}

TEST_F(MainMenuTest, TheHandlersThatNoControlReachesOpenWhatTheyShould)
{
    openMenu();
    // A function and not a stored pointer, because the test leaves the menu and returns to it
    // several times. Each call then asks for the mediator that is current.
    const auto menu = [this] {
        return qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator());
    };
    const auto &stops = watch<ContentStopEventListeningExceptEvent>();
    const auto &starts = watch<ContentStartEventListeningEvent>();
    menu()->activate("btnWinkelen");
    // The handler waits for its own category. The agenda's event is passed over, and the one for
    // "WINKELEN" stops the other listeners and starts the right ones, once each.
    dispatch(FilterReadyEvent{"AGENDA"});
    dispatch(FilterReadyEvent{"WINKELEN"});
    EXPECT_THAT(stops, ElementsAre(Field(&ContentStopEventListeningExceptEvent::hoofdcategorie_code,
                                         "WINKELEN")));
    EXPECT_THAT(starts, SizeIs(1));
    settle();

    goTo(Section::VIEW_MAINMENU);
    menu()->showLastMinutes();
    settle();
    EXPECT_EQ(screen(), "ContentOvernachtenListView");
    // This list was reached without a pick by the user, so the filter setting is the proof that it
    // is narrowed to last minutes.
    EXPECT_EQ(model().filterManager.contentOvernachtenFilter.lastMinute(), JA);

    goTo(Section::VIEW_MAINMENU);
    // No handler is called here: the arrival of departure times is enough to open the list,
    // narrowed to "BUSDIENST".
    dispatch(DataLoadedEvent{Data::DATA_CONNEXXION_VERTREKTIJDEN});
    settle();
    EXPECT_EQ(screen(), "ContentOverVorlaListView");
    ASSERT_TRUE(model().filterManager.contentOverVorlaFilter.indeling());
    EXPECT_EQ(model().filterManager.contentOverVorlaFilter.indeling()->code, "BUSDIENST");

    goTo(Section::VIEW_MAINMENU);
    probe();
    menu()->showTweets();
    settle();
    EXPECT_EQ(screen(), "TweetsListView");
}

TEST_F(MainMenuTest, AnEventTileOpensItsOwnEventAndFollowsEveryCheck)
{
    openMenu();
    const auto &backButtons = watch<ChangeBackButtonEvent>();
    const auto &usage = watch<AnalyticsInfoSaveEvent>();
    tap("btnEvenement2");
    // Compared by address: the tile has to point the model at the second event's own manager,
    // since the event screen follows this pointer.
    EXPECT_EQ(model().evenementManager, &model().evenementManager2);
    EXPECT_EQ(model().huidigeHoofdcategorie, "EVENEMENT");
    // The tile and the event screen both ask for no exit button.
    EXPECT_THAT(backButtons, Each(Field(&ChangeBackButtonEvent::exit, false)));
    EXPECT_THAT(usage,
                ElementsAre(Field(&AnalyticsInfoSaveEvent::extraInfo, "Snelknop-EVENEMENT-2")));
    EXPECT_EQ(screen(), "ContentEvenementView");
    goTo(Section::VIEW_MAINMENU);

    // A check that finds the first event over hides its tile only; the others keep their places.
    island->change("content_evenement", 4001, {{"datum_einde", "today-1"}});
    dispatch(ApplicationStartEvent{true});
    settle();
    EXPECT_FALSE(shows("btnEvenement1"));
    EXPECT_TRUE(shows("btnEvenement2"));
    EXPECT_TRUE(shows("btnEvenement3"));
    screenshot("main-menu-two-events");

    // A tile picture that is no picture shows nothing.
    ContentEvenementVO broken;
    broken.afbeelding_button = "geen plaatje";
    model().evenementManager1.setVermeldingen(broken);
    // The check above has hidden the first tile, so the flag is set by hand before the event makes
    // the menu look again.
    model().showEvenement1Button = true;
    dispatch(CheckButtonEvenementEvent{});
    settle();
    EXPECT_TRUE(shows("btnEvenement1"));
    // A shown tile that gets another picture shows that one.
    broken.afbeelding_button = "ander plaatje";
    model().evenementManager1.setVermeldingen(broken);
    dispatch(CheckButtonEvenementEvent{});
    settle();
    // The bytes are compared because neither text can be drawn as a picture, so nothing on screen
    // would tell them apart.
    EXPECT_EQ(find("btnEvenement1")->property("bytes").toByteArray(), "ander plaatje");
}

TEST_F(MainMenuTest, TheBackKeyEndsTheApp)
{
    openMenu();
    const QSignalSpy exits(&device(), &platform::Device::exitRequested);
    back();
    EXPECT_EQ(exits.size(), 1);
    // The key sends an exit request to the device and doesn't leave the menu by itself, so the
    // menu is still the current screen.
    EXPECT_EQ(screen(), "MainMenuView");
}

TEST_F(MainMenuTest, ATapRunsItsHandlerOnceHoweverOftenTheDeviceTurned)
{
    openMenu();
    // If a turn added a handler and kept the old one, the single tap below would ask for five
    // reloads instead of one.
    for (int turn = 0; turn < 4; ++turn)
        rotate();
    const auto &reloads = watch<ContentReloadEvent>();
    tap("btnWinkelen");
    EXPECT_THAT(reloads, SizeIs(1));
}

TEST_F(MainMenuTest, ATurnClosesTheOffersMenuAndKeepsTheSearchOpen)
{
    openMenu();
    tap("btnZoeken");
    // Opened through the mediator while the search popup is already up, so that one turn meets
    // both.
    qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator())->showVoordeelMenu();
    settle();
    ASSERT_TRUE(shows("PopupZoekenView"));
    ASSERT_TRUE(shows("PopupVoordeelMenuView"));

    rotate();
    EXPECT_TRUE(shows("PopupZoekenView"));
    EXPECT_FALSE(shows("PopupVoordeelMenuView"));
}

using MainMenuLookTest = support::EveryViewState<MainMenuTest>;
IN_EVERY_VIEW_STATE(MainMenuLookTest);

TEST_P(MainMenuLookTest, ShowsEveryTileAndQuickButtonWhole)
{
    openMenu();
    const QString state = GetParam();
    // Tiles carry their layout in the object name: btnAgenda is plain "btnAgenda" in portrait,
    // "btnAgendaLandscape" on a phone and "btnAgendaLandscapeTablet" on a tablet in landscape.
    const QString tileSuffix = state.startsWith("portrait")     ? ""
                               : state == "landscapePhone"      ? "Landscape"
                               : state == "landscapePhoneHiRes" ? "LandscapePhoneHiRes"
                                                                : "LandscapeTablet";
    // The quick buttons follow the same suffixes except on a plain phone in landscape, where
    // btnTaxi is "btnTaxiLandscapePhone".
    const QString buttonSuffix = tileSuffix == "Landscape" ? "LandscapePhone" : tileSuffix;
    // Collects what should be visible, for the check on place and overlap at the end. Event tiles
    // join it only where they are shown.
    QList<QQuickItem *> controls;
    for (const char *tile :
         {"btnAgenda", "btnOvernachten", "btnEtenEnDrinken", "btnOverVorla", "btnWatTeDoen",
          "btnWinkelen", "btnBedrijven", "btnHulpdiensten", "btnZoeken"}) {
        controls.append(find(tile + tileSuffix));
        EXPECT_TRUE(picture(tile + tileSuffix).startsWith("IMG_")) << tile;
    }
    for (const char *button : {"btnAED", "btnTaxi", "btnWeerstation", "btnZuvaWebcam", "btnNieuws",
                               "btnTelefoonboek", "btnAfbeelding"})
        controls.append(find(button + buttonSuffix));
    // The island's three events are valid; plain phones show none in landscape.
    for (const char *tile : {"btnEvenement1", "btnEvenement2", "btnEvenement3"}) {
        if (state == "landscapePhone") {
            EXPECT_FALSE(shows(tile + tileSuffix));
        } else {
            controls.append(find(tile + tileSuffix));
            // A tile can be visible and still blank, so its picture data are checked too.
            EXPECT_FALSE(controls.back()->property("bytes").toByteArray().isEmpty()) << tile;
        }
    }

    const QRectF screen =
        find("MainMenuView")->mapRectToScene(find("MainMenuView")->boundingRect());
    // Compares each pair once, since j stays below i. Nine tiles, seven buttons and three event
    // tiles make 19 controls and 171 pairs; without the event tiles it is 16 and 120.
    for (int i = 0; i < controls.size(); ++i) {
        const QRectF area = controls[i]->mapRectToScene(controls[i]->boundingRect());
        EXPECT_TRUE(screen.contains(area)) << controls[i]->objectName().toStdString();
        for (int j = 0; j < i; ++j) {
            const QRectF other = controls[j]->mapRectToScene(controls[j]->boundingRect());
            // Rectangles that merely share an edge don't intersect, so tiles may stand side by
            // side without a gap.
            EXPECT_FALSE(area.intersects(other))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
        }
    }
    screenshot("main-menu");
}

} // namespace
