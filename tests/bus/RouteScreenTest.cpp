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
        model().evenementManager = &model().evenementManager1;
        goTo(Section::VIEW_EVENEMENT);
        tap("buttons/btnNext");
        tap("btnMapmarker");
    }

    QString page() { return find("geolocation")->property("html").toString(); }
    bool mapShown() { return shows("geolocation"); }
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
    back();
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(model().evenementManager1.currentIndex(), 1u);
}

TEST_F(RouteScreenTest, WithoutAListingLoadsNothing)
{
    launch();
    model().routeInformationContent.reset();
    goTo(Section::VIEW_ROUTE_INFORMATION);
    EXPECT_FALSE(mapShown());
    EXPECT_TRUE(shows("btnClose"));
}

using RouteLookTest = support::EveryViewState<RouteScreenTest>;
IN_EVERY_VIEW_STATE(RouteLookTest);

TEST_P(RouteLookTest, ShowsTheMapOverTheCloseBar)
{
    sensor.setPosition({{53.6, 5.25}});
    open();
    QQuickItem *page = find("platformWebView");
    EXPECT_TRUE(support::waitUntil([&] {
        return !page->property("loading").toBool() && page->property("loadProgress").toInt() == 100;
    }));
    // The engine hands its frame over a moment after the page has loaded.
    const QImage blank = screenshot("route");
    (void)support::waitUntil([&] { return screenshot("route") != blank; }, std::chrono::seconds(3));
}

} // namespace
