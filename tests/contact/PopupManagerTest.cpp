/*
 * Calls the popup manager directly, without the screen's buttons, to pin how long its contact card
 * lives. The card is made on first use and then kept; it closes with its screen and is filled
 * again from the selected listing each time it is shown.
 */
#include "views/contact/PopupManager.h"
#include "browse/DetailTestBase.h"
#include "models/ApplicationModel.h"
#include "views/contact/ParticipantPopups.h"
#include "views/shell/ScreenMediator.h"
#include "views/shell/ViewHost.h"

using namespace kelvaro;

namespace {

class PopupManagerTest : public support::DetailTest
{
protected:
    PopupManager &manager() { return model().popupManager; }
    void showContact()
    {
        manager().showPopup(PopupManager::POPUP_CONTACT, screenMediator());
        settle();
    }
    // The popup is shown on behalf of the current screen, so a test must open one before calling
    // this.
    ViewMediator &screenMediator() { return *get<ViewHost>().currentMediator(); }
};

TEST_F(PopupManagerTest, OpensOneRunLongContactCardOverTheScreenOfTheSelectedListing)
{
    open("OVERNACHTEN", 1001);
    // A name that the manager does not handle opens nothing, and does not create the contact card
    // either.
    manager().showPopup(QStringLiteral("POPUP_AGENDA"), screenMediator());
    EXPECT_EQ(manager().popupViewContact(), nullptr);
    EXPECT_FALSE(shows("PopupContactView"));

    showContact();
    PopupContactMediator *card = manager().popupViewContact();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(shows("PopupContactView"));
    EXPECT_EQ(text("PopupContactView/txtNaam"), "A. Visser");
    manager().closePopups();
    settle();
    EXPECT_FALSE(shows("PopupContactView"));

    // The card leaves with its screen, and over the next one shows that listing's participant.
    showContact();
    open("OVERNACHTEN", 1011);
    EXPECT_FALSE(card->isOpened());
    showContact();
    // The same object as before the change of screen, so a pointer to the card stays valid when
    // another listing opens.
    EXPECT_EQ(manager().popupViewContact(), card);
    EXPECT_EQ(text("PopupContactView/txtEmail"), "info@bbonderdelinden.example.org");
    EXPECT_EQ(text("PopupContactView/txtNaam"), "");
}

TEST_F(PopupManagerTest, WithoutASelectedListingTheCardShowsNobody)
{
    open("OVERNACHTEN", 1001);
    // Cleared after the screen has opened, so there is a screen to show the card over but no
    // participant to fill it with.
    model().huidigeGeselecteerdeContent.reset();
    showContact();
    ASSERT_TRUE(shows("PopupContactView"));
    EXPECT_EQ(text("PopupContactView/txtNaam"), "");
    EXPECT_EQ(text("PopupContactView/txtTelefoon"), "");
}

} // namespace
