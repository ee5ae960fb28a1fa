#include "messages/shell/ApplicationEvents.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

using SplashTest = support::IslandUiTest;

TEST_F(SplashTest, HandsOverToTheMainMenuAWhileAfterTheStartUp)
{
    const auto &initialised = watch<ApplicationInitializedEvent>();
    launch();
    ASSERT_THAT(initialised, SizeIs(1));
    EXPECT_EQ(screen(), "SplashView");
    advance(4500ms);
    EXPECT_EQ(screen(), "SplashView");
    advance(500ms);
    EXPECT_EQ(screen(), "MainMenuView");

    // The main menu's refresh is a later start-up, which brings no second hand-over.
    advance(10s);
    EXPECT_THAT(initialised, SizeIs(2));
    EXPECT_EQ(screen(), "MainMenuView");
}

TEST_F(SplashTest, StaysWithoutDataOrAConnection)
{
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    launch();
    advance(10s);
    EXPECT_EQ(screen(), "SplashView");
    EXPECT_TRUE(text("PopupExceptionComponent/lblPopup")
                    .startsWith("Er zijn geen gegevens voor de App beschikbaar"));
}

} // namespace
