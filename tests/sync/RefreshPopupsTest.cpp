/*
 * Checks the question that the main menu asks before a refresh: it stays away without a
 * connection, No starts nothing, and Yes sends one start event that forces the refresh. The start
 * events are watched from the opened menu on, so those of the launch itself are not counted.
 */
#include "messages/shell/ApplicationEvents.h"
#include "support/SyncTest.h"
#include "views/home/MainMenuMediator.h"
#include "views/shell/ViewHost.h"

using namespace kelvaro;
using namespace testing;

namespace {

class RefreshPopupsTest : public support::IslandUiTest
{
protected:
    void ask()
    {
        // The cast gives null when another view is in front. ASSERT_TRUE then leaves this helper
        // alone, and the calling test goes on.
        auto *menu = qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator());
        ASSERT_TRUE(menu);
        menu->askForDatabaseRefresh();
        settle();
    }
};

using RefreshPopupsLookTest = support::EveryViewState<RefreshPopupsTest>;
IN_EVERY_VIEW_STATE(RefreshPopupsLookTest);

TEST_P(RefreshPopupsLookTest, TheQuestionStartsAForcedRefreshOnlyWhenAnsweredYes)
{
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    launch();
    goTo(Section::VIEW_MAINMENU);
    const auto &starts = watch<ApplicationStartEvent>();

    ask();
    EXPECT_FALSE(shows("PopupAskPermissionDatabaseRefreshView")) << "Asked without a connection";

    server.heal();
    // Healing changes the server; the app has to probe again to notice that it is connected.
    probe();
    ask();
    EXPECT_EQ(text("lblVraag"), "Gegevens nu vernieuwen?");
    EXPECT_FALSE(find("lblVraag")->property("truncated").toBool());
    EXPECT_TRUE(model().askedForDatabaseRefresh);
    screenshot("ask-refresh");
    tap("btnNo");
    EXPECT_FALSE(shows("PopupAskPermissionDatabaseRefreshView"));
    EXPECT_THAT(starts, IsEmpty());

    ask();
    tap("btnYes");
    EXPECT_FALSE(shows("PopupAskPermissionDatabaseRefreshView"));
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_TRUE(starts[0].forceDataRefresh);
}

} // namespace
