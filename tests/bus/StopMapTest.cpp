/*
 * Exercises the bus stop map, and after it the two screens that swap an explanation for a web map.
 * Markers are found by object name, "halte_" and the stop's name, while taps, drags and direct
 * calls on the view's mediator change the zoom level or open the popup. Those direct calls stand
 * in for gestures and for taps that another item may cover, and settle() follows them so that the
 * screen has caught up before it is read. The look test runs the same fixture in every view state.
 */
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "models/bus/VorlaHopper.h"
#include "support/SyncTest.h"
#include "views/bus/VorlaHopperMapMediator.h"

using namespace kelvaro;
using namespace testing;

namespace {

class StopMapTest : public support::IslandUiTest
{
protected:
    void open()
    {
        launch();
        goTo(Section::VIEW_MAP_VORLAHOPPER);
    }

    // Works only while the map view is on screen, because the mediator is read from that view's
    // property and dereferenced at once. Call open() first.
    VorlaHopperMapMediator &mediator()
    {
        return *find("VorlaHopperMapView")->property("mediator").value<VorlaHopperMapMediator *>();
    }

    /// The marker's side, in logical pixels.
    double markerSize() { return find("halte_Vuurtoren")->width(); }
};

TEST_F(StopMapTest, TheMainMenusBusButtonOpensItAndReadsTheDepartures)
{
    launch();
    goTo(Section::VIEW_MAINMENU);
    // Watching starts before the tap, so the requests that opening the map sends are in the list.
    // The reference shows events that arrive later too.
    auto &asked = watch<ConnexxionVertrektijdGetAllEvent>();
    tap("btnAfbeelding");
    EXPECT_EQ(screen(), "VorlaHopperMapView");
    EXPECT_THAT(asked, SizeIs(2));
    EXPECT_EQ(findAll("halte_Kooiburen").size(), 1);
}

TEST_F(StopMapTest, ZoomsThroughTheThreeMarkerSizes)
{
    open();
    EXPECT_EQ(screen(), "VorlaHopperMapView");
    EXPECT_EQ(findAll("halte_Vuurtoren").size(), 1);
    EXPECT_EQ(mediator().zoomLevel(), 11);
    // Kept from level 11 to compare with: the marker must be larger at 14 and exactly this size
    // again at 13.
    const double small = markerSize();
    // The first number in a tile's path is the zoom level, so this proves that tiles of the
    // opening level were asked for.
    EXPECT_GT(server.calls("/tiles/11/*").size(), 0);

    // Two taps go from 11 to 13, which is still SMALL; the third reaches 14, where MEDIUM begins.
    tap("btnZoomIn");
    tap("btnZoomIn");
    EXPECT_EQ(mediator().property("markerSet"), "SMALL");
    tap("btnZoomIn");
    EXPECT_EQ(mediator().property("markerSet"), "MEDIUM");
    EXPECT_GT(markerSize(), small);
    EXPECT_GT(server.calls("/tiles/14/*").size(), 0);

    // A pinch straight from 14 to 17, and back to 13.
    mediator().zoomTo(17);
    settle();
    EXPECT_EQ(mediator().property("markerSet"), "LARGE");
    mediator().zoomTo(13);
    settle();
    EXPECT_EQ(mediator().property("markerSet"), "SMALL");
    EXPECT_DOUBLE_EQ(markerSize(), small);
    // Back at the small size, the marker carries no label text.
    EXPECT_FALSE(find("halte_Vuurtoren")->property("label").toString().size());
}

TEST_F(StopMapTest, NeverGoesBelowTheLowestZoomLevel)
{
    open();
    EXPECT_EQ(mediator().zoomLevel(), 11);
    EXPECT_FALSE(find("btnZoomOut")->isEnabled());
    tap("btnZoomIn");
    EXPECT_TRUE(find("btnZoomOut")->isEnabled());
    tap("btnZoomOut");
    EXPECT_EQ(mediator().zoomLevel(), 11);
    EXPECT_FALSE(find("btnZoomOut")->isEnabled());
    // The button is off at level 11, so this tap must change nothing.
    tap("btnZoomOut");
    EXPECT_EQ(mediator().zoomLevel(), 11);

    // A pinch to 10 returns to where it began; one that ends above 11 enables zooming out.
    mediator().zoomTo(10);
    settle();
    EXPECT_EQ(mediator().zoomLevel(), 11);
    mediator().zoomTo(13);
    settle();
    EXPECT_TRUE(find("btnZoomOut")->isEnabled());
}

TEST_F(StopMapTest, ATappedStopShowsItsPopupUntilItIsClosed)
{
    open();
    tap("halte_Vuurtoren");
    // The same popup is filled anew for each stop, so these texts change when another stop is
    // shown without closing it first.
    EXPECT_EQ(text("PopupBusstopInfoView/lblHeader"), "Vuurtoren");
    // The popup puts "Buslijn: " before the stop's own text, which in the demo page begins with
    // the line number.
    EXPECT_EQ(text("PopupBusstopInfoView/lblOmschrijving"),
              "Buslijn: 28, eindpunt bij de vuurtoren");
    // The next stop's marker may lie under the popup, which does not shut the map off.
    mediator().showInfo("Veerhaven");
    settle();
    EXPECT_EQ(text("PopupBusstopInfoView/lblHeader"), "Veerhaven");
    EXPECT_EQ(find("PopupBusstopInfoView/image")->property("colour"), "red");
    EXPECT_TRUE(model().busstopInfoPopupMediated);
    // This popup has to survive a rotation, unlike the booking popup of the detail screens, which
    // a rotation closes.
    rotate();
    EXPECT_TRUE(shows("PopupBusstopInfoView"));
    tap("PopupBusstopInfoView/btnClose");
    EXPECT_FALSE(shows("PopupBusstopInfoView"));

    // A stop that a later load no longer holds opens nothing.
    model().vorlaHopperHaltes.setSource({std::make_shared<VorlaHopperBusstopVO>()});
    mediator().showInfo("Vuurtoren");
    settle();
    EXPECT_FALSE(shows("PopupBusstopInfoView"));
}

TEST_F(StopMapTest, PansByDragging)
{
    open();
    // Positions are relative to the marker's parent, so the difference between the two is how far
    // the map moved: 60 to the left and 40 down.
    const QPointF before = find("halte_Vuurtoren")->position();
    drag("map", QPoint(-60, 40));
    const QPointF after = find("halte_Vuurtoren")->position();
    EXPECT_NEAR(after.x() - before.x(), -60, 2);
    EXPECT_NEAR(after.y() - before.y(), 40, 2);
}

using StopMapLookTest = support::EveryViewState<StopMapTest>;
IN_EVERY_VIEW_STATE(StopMapLookTest);

TEST_P(StopMapLookTest, ShowsTheStopsTheLinesAndThePopup)
{
    open();
    screenshot("stop-map");
    // Each level doubles the map's scale, so two steps put the stops four times as far apart
    // before one of them is tapped.
    tap("btnZoomIn");
    tap("btnZoomIn");
    tap("halte_De Molen");
    screenshot("stop-map-popup");
}

} // namespace

namespace {

using BusHopperScreensTest = support::IslandUiTest;

TEST_F(BusHopperScreensTest, SwapTheExplanationForTheWebMap)
{
    launch();
    goTo(Section::VIEW_VORLAHOPPER);
    EXPECT_TRUE(shows("txtInfoVorlaHopper"));
    // The caption names what the next tap will show: "Kaart" while the explanation is up,
    // "Informatie" while the map is.
    EXPECT_EQ(text("btnShowMap"), "Kaart");
    tap("btnShowMap");
    EXPECT_EQ(text("btnShowMap"), "Informatie");
    EXPECT_FALSE(shows("txtInfoVorlaHopper"));
    EXPECT_TRUE(find("InfoVorlaHopperView/webView")->property("html").toString().contains("<html"));
    tap("btnShowMap");
    EXPECT_TRUE(shows("txtInfoVorlaHopper"));

    const auto &home = watch<ViewChangedEvent>();
    back();
    EXPECT_THAT(home, Not(IsEmpty()));
    EXPECT_EQ(screen(), "MainMenuView");

    goTo(Section::VIEW_VORLAHOPPER_MAP);
    // Both screens have a text item of this name, so the path starts with the view to pick the
    // right one.
    EXPECT_TRUE(shows("MapVorlaHopperView/txtInfoVorlaHopper"));
    screenshot("bus-hopper-information");
}

} // namespace
