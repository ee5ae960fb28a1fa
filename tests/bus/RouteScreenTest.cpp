/*
 * Takes the real app from the main menu to the route screen and checks what the map is given and
 * how the screen is laid out. The fixture's walk goes through an event's second slide, so a
 * listing has been selected by the time the marker is tapped. The tests then read the listing from
 * the model and look for its address in the HTML of the map item. The last test repeats the layout
 * checks in every view state, before and after a rotation.
 */
#include "models/ApplicationModel.h"
#include "models/evenement/EvenementManager.h"
#include "support/SyncTest.h"
#include "vo/content/ContentVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

class RouteScreenTest : public support::IslandUiTest
{
protected:
    /// The route to the first slide that links a listing of the first event.
    void open()
    {
        launch();
        goTo(Section::VIEW_MAINMENU);
        // The later index checks read evenementManager1 directly, so the event screen must work on
        // that same manager; it is set before the screen opens.
        model().evenementManager = &model().evenementManager1;
        goTo(Section::VIEW_EVENEMENT);
        tap("buttons/btnNext");
        tap("btnMapmarker");
    }

    QString page() { return find("geolocation")->property("html").toString(); }
    bool mapShown() { return shows("geolocation"); }
    /// Below the top of the screen, in design units.
    int top(const QString &name)
    {
        // Item positions are logical pixels and the design uses three units for each, so y = 20
        // becomes 60. Rounding is to the nearest unit.
        return std::lround(3 * find(name)->mapToItem(find(screen()), QPointF()).y());
    }
    int height(const QString &name) { return std::lround(3 * find(name)->height()); }
};

TEST_F(RouteScreenTest, ShowsTheWayToTheSlidesListingAlsoAfterARotation)
{
    open();
    ASSERT_EQ(screen(), "RouteInformationView");
    const auto &content = model().routeInformationContent;
    ASSERT_TRUE(content);
    EXPECT_EQ(content->content_id, 1201u);
    EXPECT_TRUE(mapShown());
    EXPECT_TRUE(page().contains(content->adresUitgebreid() + ", the Netherlands"));

    rotate();
    EXPECT_TRUE(mapShown());
    EXPECT_TRUE(page().contains(content->adresUitgebreid() + ", the Netherlands"));

    tap("btnClose");
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(model().evenementManager1.currentIndex(), 1u);
    tap("btnMapmarker");
    // The system's back must do the same as the close button: return to slide index 1, not restart
    // the event at index 0.
    back();
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(model().evenementManager1.currentIndex(), 1u);
}

TEST_F(RouteScreenTest, WithoutAListingLoadsNothing)
{
    launch();
    // The listing is cleared before the screen opens, since the screen reads it on the way in.
    model().routeInformationContent.reset();
    goTo(Section::VIEW_ROUTE_INFORMATION);
    EXPECT_FALSE(mapShown());
    EXPECT_TRUE(shows("btnClose"));
    EXPECT_NEAR(top("spacer"), 100, 1);
}

using RouteLookTest = support::EveryViewState<RouteScreenTest>;
IN_EVERY_VIEW_STATE(RouteLookTest);

TEST_P(RouteLookTest, ShowsTheMapOverTheCloseBarAlsoAfterARotation)
{
    const QString state = GetParam();
    // A state name ending in neither word takes the last value. In a tablet state the map starts
    // near 60 + 10 = 70 and the bar is 220 high.
    const int padding = state.endsWith("Tablet") ? 60 : state.endsWith("HiRes") ? 40 : 25;
    const int bar = state.endsWith("Tablet") ? 220 : state.endsWith("HiRes") ? 140 : 125;
    sensor.setPosition({{53.6, 5.25}});
    open();
    for (const char *shot : {"route", "route-rotated"}) {
        // Comparing with a std::string compares the letters, not the two pointers. Only the second
        // pass rotates.
        if (shot != std::string("route"))
            rotate();
        ASSERT_TRUE(mapShown()) << shot;
        EXPECT_NEAR(top("spacer"), padding, 1) << shot;
        EXPECT_NEAR(top("geolocation"), padding + 10, 2) << shot;
        EXPECT_NEAR(height("buttons"), bar, 2) << shot;
        // The map's lower edge meets the bar's upper edge, so there is neither a gap nor an
        // overlap beyond the rounding.
        EXPECT_NEAR(top("geolocation") + height("geolocation"), top("buttons"), 2) << shot;

        QQuickItem *page = find("platformWebView");
        EXPECT_TRUE(support::waitUntil([&] {
            return !page->property("loading").toBool()
                   && page->property("loadProgress").toInt() == 100;
        }));
        // The engine hands its frame over a moment after the page has loaded.
        const QImage blank = screenshot(shot);
        (void)support::waitUntil([&] { return screenshot(shot) != blank; },
                                 std::chrono::seconds(3));
    }
}

} // namespace
