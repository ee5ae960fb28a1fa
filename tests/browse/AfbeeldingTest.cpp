/*
 * Walks through the menus to the picture screen, checks that the picture starts at the top, then
 * turns the device and goes back.
 */
#include "models/shell/ViewManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;

namespace {

using AfbeeldingTest = support::EveryViewState<support::IslandUiTest>;
IN_EVERY_VIEW_STATE(AfbeeldingTest);

TEST_P(AfbeeldingTest, ShowsItsPictureAtTheTopAndBackLeadsHome)
{
    launch();
    goTo(Section::VIEW_MAINMENU);
    goTo(Section::VIEW_SUBCATEGORIE);
    goTo(Section::VIEW_AFBEELDING);
    const QQuickItem *image = find("AfbeeldingView/image");
    const QQuickItem *scroller = find("AfbeeldingView/scroller");
    // Below the scroller's padding, nothing more.
    EXPECT_LE(image->mapToItem(scroller, {0, 0}).y(), 24);
    screenshot("wifi-map");

    rotate();
    EXPECT_EQ(screen(), "AfbeeldingView");
    tap("btnBack");
    EXPECT_EQ(screen(), "MainMenuView");
    // Back drops the subcategory from the stack too, not just the picture screen, so only these
    // two sections remain.
    EXPECT_THAT(model().viewManager.sections(),
                testing::ElementsAre(Section::VIEW_SPLASHMENU, Section::VIEW_MAINMENU));
}

} // namespace
