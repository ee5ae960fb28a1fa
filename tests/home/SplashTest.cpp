/*
 * Checks the start screen from two sides. The first test calls the placement arithmetic directly
 * with a state name and plain numbers. The others launch the app, step time forward with advance
 * and ask which view is on screen, so the order of launch, waiting and checking decides what they
 * prove.
 */
#include "messages/shell/ApplicationEvents.h"
#include "support/SyncTest.h"
#include "views/home/SplashLayout.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

TEST(SplashLayout, PlacesThePicturesByTheStatesNumbers)
{
    // The larger number comes first even for a portrait state: the icon ends at 360 + 72 = 432
    // across, the subtitle at 608 + 192 = 800 down.
    const SplashLayout upright = SplashLayout::place("portraitPhone", 800, 480, 480, false);
    EXPECT_THAT(upright.pictures, ElementsAre(QRect(0, 0, 800, 160), QRect(40, 184, 258, 172),
                                              QRect(176, 332, 258, 172), QRect(16, 484, 258, 172),
                                              QRect(304, 520, 153, 230)));
    EXPECT_EQ(upright.title, QRect(120, 45, 288, 96));
    EXPECT_EQ(upright.subTitle, QRect(24, 608, 192, 192));
    EXPECT_EQ(upright.icon, QRect(360, 184, 72, 72));

    // The subtitle of a high-resolution phone is as wide as the fifth picture.
    const SplashLayout hiRes = SplashLayout::place("landscapePhoneHiRes", 1920, 1080, 480, false);
    EXPECT_EQ(hiRes.subTitle.width(), hiRes.pictures[4].width());

    // Apple scales by its own factors, whatever the density.
    EXPECT_EQ(SplashLayout::place("landscapeTablet", 1000, 700, 0, true).pictures[0].width(), 1550);

    // A density of 0 leaves nothing to scale by unless the Apple flag is set. QRect() equals
    // QRect(0, 0, 0, 0), so the pictures shrink to nothing, while the title keeps its offset of
    // 65.
    const SplashLayout unreadable = SplashLayout::place("portraitTablet", 1920, 1200, 0, false);
    for (const QRect &picture : unreadable.pictures)
        EXPECT_EQ(picture, QRect());
    EXPECT_EQ(unreadable.title, QRect(0, 65, 0, 0));
}

using SplashTest = support::IslandUiTest;

TEST_F(SplashTest, HandsOverToTheMainMenuAWhileAfterTheStartUp)
{
    // Watch before launching, or the first event is missed. The reference stays bound to the
    // growing list, which is read again further down.
    const auto &initialised = watch<ApplicationInitializedEvent>();
    launch();
    ASSERT_THAT(initialised, SizeIs(1));
    EXPECT_EQ(screen(), "SplashView");
    advance(4500ms);
    EXPECT_EQ(screen(), "SplashView");
    // 4500 ms and 500 ms make 5 seconds, so the hand-over must fall in the last half second.
    advance(500ms);
    EXPECT_EQ(screen(), "MainMenuView");

    // The main menu's refresh is a later start-up, which brings no second hand-over.
    advance(10s);
    EXPECT_THAT(initialised, SizeIs(2));
    EXPECT_EQ(screen(), "MainMenuView");
}

TEST_F(SplashTest, AStartScreenShownWhenAllIsReadyHandsOverByItself)
{
    launch();
    advance(5s);
    ASSERT_EQ(screen(), "MainMenuView");
    const auto &starts = watch<ApplicationStartEvent>();
    // With this flag set, showing the start screen again must ask for no new start-up and still
    // move on within 5 seconds.
    model().autoDatabaseRefreshCompleted = true;
    goTo(Section::VIEW_SPLASHMENU);
    EXPECT_THAT(starts, IsEmpty());
    advance(5s);
    EXPECT_EQ(screen(), "MainMenuView");
}

TEST_F(SplashTest, StaysWithoutDataOrAConnection)
{
    // The probe has to fail before launch. Ten seconds is twice the normal wait, so a late
    // hand-over would show.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    launch();
    advance(10s);
    EXPECT_EQ(screen(), "SplashView");
    EXPECT_TRUE(text("PopupExceptionComponent/lblPopup")
                    .startsWith("Er zijn geen gegevens voor de App beschikbaar"));
}

TEST_F(SplashTest, ATurnMovesTheTitlesWithoutHidingThem)
{
    launch();
    advance(1s);
    // Without this the checks after the turn would say nothing about the turn itself.
    ASSERT_TRUE(shows("imageTitle"));
    rotate();
    EXPECT_EQ(screen(), "SplashView");
    const QQuickItem *view = find("SplashView");
    // Both rectangles are mapped to the scene, because items with different parents have no other
    // common coordinates.
    const QRectF stage = view->mapRectToScene(view->boundingRect());
    for (const char *name : {"imageTitle", "imageSubTitle", "imageIcon"}) {
        const QQuickItem *item = find(name);
        EXPECT_TRUE(shows(name)) << name;
        EXPECT_TRUE(stage.contains(item->mapRectToScene(item->boundingRect()))) << name;
    }
    screenshot("start-screen-turned");
}

using SplashLookTest = support::EveryViewState<SplashTest>;
IN_EVERY_VIEW_STATE(SplashLookTest);

TEST_P(SplashLookTest, ShowsTheTitlesASecondAfterTheCollage)
{
    launch();
    EXPECT_FALSE(shows("imageTitle"));
    advance(1s);
    const QQuickItem *view = find("SplashView");
    const QRectF screen = view->mapRectToScene(view->boundingRect());
    for (const char *name : {"imageTitle", "imageSubTitle", "imageIcon"}) {
        const QQuickItem *item = find(name);
        EXPECT_TRUE(screen.contains(item->mapRectToScene(item->boundingRect()))) << name;
    }
    screenshot("start-screen");
}

} // namespace
