/*
 * Opens the menu of offers over the main menu, taps one tile and checks that it leads to that
 * kind's list with the offer filter switched on.
 */
#include "messages/Constants.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "support/SyncTest.h"
#include "views/home/MainMenuMediator.h"

using namespace kelvaro;

namespace {

class VoordeelMenuTest : public support::IslandUiTest
{
protected:
    void showMenu()
    {
        launch();
        goTo(Section::VIEW_MAINMENU);
        // The property is read as a plain QObject and then cast to the mediator's type, so the
        // menu can be opened by a direct call. The main menu must be on screen first.
        auto *menu = find("MainMenuView")->property("mediator").value<QObject *>();
        qobject_cast<MainMenuMediator *>(menu)->showVoordeelMenu();
        settle();
    }
};

TEST_F(VoordeelMenuTest, ATileOpensItsKindsListOfCurrentOffers)
{
    showMenu();
    ASSERT_TRUE(shows("PopupVoordeelMenuView/btnWinkelen"));
    screenshot("voordeel-menu");
    tap("PopupVoordeelMenuView/btnWinkelen");
    EXPECT_FALSE(shows("PopupVoordeelMenuView"));
    EXPECT_EQ(screen(), "ContentWinkelenListView");
    EXPECT_EQ(model().huidigeHoofdcategorie, Constants::HOOFDCATEGORIE_CONTENT_WINKELEN);
    // The list is narrowed through the kind's own filter, so the model has to show it as set.
    EXPECT_TRUE(model().filterManager.contentWinkelenFilter.isAanbieding());
    screenshot("voordeel-winkelen");
    // Only listings with a current offer, in the offer rows.
    for (const QString &name : textOfEach("categorieField"))
        EXPECT_TRUE(name.contains(" tot ")) << name.toStdString();
}

} // namespace
