/*
 * Drives the information screen and the about popup through the running app. Model values are
 * changed first and the screen is then entered again, so that what it shows comes from the new
 * values. The popup test runs for each view state and goes through the ways of closing the popup,
 * from the main window as well as from the main menu.
 */
#include "models/ApplicationModel.h"
#include "models/Configuration.h"
#include "support/SyncTest.h"
#include "views/home/MainMenuMediator.h"
#include "views/info/InformationMediator.h"
#include "views/shell/ApplicationMediator.h"
#include "views/shell/ViewHost.h"
#include "vo/info/InformatieKelvaroVO.h"
#include "vo/sync/SettingVO.h"

#include <QQuickWindow>

using namespace kelvaro;
using namespace testing;

namespace {

class InformationScreenTest : public support::IslandUiTest
{
protected:
    void open()
    {
        launch();
        goTo(Section::VIEW_INFORMATION);
    }

    // This is the HTML handed to the web view, not what it renders, so the tests can compare exact
    // markup.
    QString page() { return find("InformationView/webView")->property("html").toString(); }
};

TEST_F(InformationScreenTest, ShowsTheInformationTextAndSwitchesToTheVersionPanel)
{
    open();
    EXPECT_EQ(screen(), "InformationView");
    EXPECT_TRUE(page().contains("Welkom op Vorla"));
    EXPECT_EQ(text("btnInformation"), "Versie");
    EXPECT_FALSE(shows("lblVersion"));

    // The button names what a tap leads to, not what is showing: "Versie" opens the version panel,
    // and the label then becomes "FAQ".
    tap("btnInformation");
    EXPECT_EQ(text("btnInformation"), "FAQ");
    EXPECT_EQ(text("lblVersion"), "Versie: 2.2.0");
    EXPECT_FALSE(shows("btnVersionReminder"));
    tap("btnEmail");
    ASSERT_THAT(links.opened, SizeIs(1));
    EXPECT_EQ(links.opened[0].toString(),
              "mailto:helpdesk@kelvaro.example.org?subject=Vraag, Opmerking of Suggestie voor het "
              "Kelvaro");

    tap("btnInformation");
    EXPECT_FALSE(shows("lblVersion"));
    rotate();
    EXPECT_EQ(text("btnInformation"), "FAQ");
}

TEST_F(InformationScreenTest, ComparesVersionsAsNumbers)
{
    open();
    // The app itself is 2.2.0. Compared as text, "2.10.0" would sort before "2.2.0"; as numbers 10
    // is more than 2, so it counts as an update. An equal version does not.
    for (const auto &[latest, label] : {std::pair{"2.3.0", "Update"},
                                        {"2.10.0", "Update"},
                                        {"2.2.0", "Versie"},
                                        {"1.0.0", "Versie"}}) {
        model().setting->laatst_beschikbare_app_versie_android = latest;
        // Leaving the screen and coming back makes it work out its label from the setting just
        // changed.
        goTo(Section::VIEW_MAINMENU);
        goTo(Section::VIEW_INFORMATION);
        EXPECT_EQ(text("btnInformation"), label) << latest;
    }
}

TEST_F(InformationScreenTest, WithoutAnInformationTextShowsAnEmptyPage)
{
    open();
    // A missing text must give a valid page with an empty body, the same frame that pageOf puts
    // around a real text.
    model().informatieKelvaro.reset();
    goTo(Section::VIEW_MAINMENU);
    goTo(Section::VIEW_INFORMATION);
    EXPECT_EQ(page(), "<!DOCTYPE HTML><html><body></body></html>");
    EXPECT_EQ(InformationMediator::pageOf("<p>Hallo</p>"),
              "<!DOCTYPE HTML><html><body><p>Hallo</p></body></html>");
}

using InformationLookTest = support::EveryViewState<InformationScreenTest>;
IN_EVERY_VIEW_STATE(InformationLookTest);

TEST_P(InformationLookTest, TheAboutPopupHasItsSizeAndClosesWithTheWindowsAndTheMenusPopups)
{
    // Sizes before scaling. The popup is drawn at a third of them, each side rounded: 800 by 900
    // becomes 267 by 300.
    const std::map<QString, QSize> sizes{
        {"portraitPhone", {600, 750}},      {"landscapePhone", {600, 400}},
        {"portraitPhoneHiRes", {800, 900}}, {"landscapePhoneHiRes", {800, 700}},
        {"portraitTablet", {900, 1000}},    {"landscapeTablet", {900, 900}},
    };
    launch();
    goTo(Section::VIEW_MAINMENU);
    auto *application = window().property("mediator").value<ApplicationMediator *>();
    ASSERT_TRUE(application);
    // Asked anew at each call, since navigation changes the current mediator. The cast gives null
    // when another view than the main menu is current, hence the assertion before its use below.
    const auto menu = [&] {
        return qobject_cast<MainMenuMediator *>(get<ViewHost>().currentMediator());
    };
    const auto area = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };

    application->showAbout();
    settle();
    const QSize size = sizes.at(GetParam());
    const QRectF frame = area(find("PopupAboutView/chrome"));
    EXPECT_EQ(frame.size(),
              QSizeF(std::round(size.width() / 3.0), std::round(size.height() / 3.0)));
    // Over the middle of the window.
    EXPECT_NEAR(frame.center().x(), window().contentItem()->width() / 2, 1);
    // An odd size such as 267 has its middle on a half pixel, so a difference of 1 is allowed.
    EXPECT_NEAR(frame.center().y(), window().contentItem()->height() / 2, 1);
    EXPECT_EQ(text("PopupAboutView/lblVersion"), "Versie: 2.2.0");
    // Only items that have a "truncated" property are texts that can be cut off; for the others
    // the property is invalid and they are passed over.
    for (QQuickItem *label : findAll("PopupAboutView/scroller")[0]->findChildren<QQuickItem *>()) {
        if (label->property("truncated").isValid()) {
            EXPECT_FALSE(label->property("truncated").toBool())
                << label->objectName().toStdString();
        }
    }
    screenshot("about");
    tap("PopupAboutView/btnEmail");
    ASSERT_THAT(links.opened, SizeIs(1));
    EXPECT_EQ(links.opened[0], InformationMediator::helpdeskMail(get<Configuration>()));
    tap("PopupAboutView/btnClose");
    EXPECT_FALSE(shows("PopupAboutView"));

    // The main window closes it with its own popups: at the Home key, at the back button and
    // at a turn.
    const std::function<void()> closers[] = {
        [&] { press(Qt::Key_Home); },
        [&] { application->goBack(); },
        [&] { rotate(); },
    };
    // Each way of closing gets a freshly opened popup, and the assertion makes sure that there was
    // something to close.
    for (const auto &close : closers) {
        application->showAbout();
        settle();
        ASSERT_TRUE(shows("PopupAboutView"));
        close();
        settle();
        // The distance from the start of the array tells which one failed: 0 is the Home key, 1
        // the back button, 2 the turn.
        EXPECT_FALSE(shows("PopupAboutView")) << &close - closers;
        // A closer may also have moved to another view, so each round starts from the main menu.
        goTo(Section::VIEW_MAINMENU);
    }
    // And the main menu closes its own at a turn.
    ASSERT_TRUE(menu());
    // This popup is opened by the menu's mediator instead of the window's, so the turn tests the
    // menu's own clean-up.
    menu()->showAbout();
    settle();
    ASSERT_TRUE(shows("PopupAboutView"));
    rotate();
    EXPECT_FALSE(shows("PopupAboutView"));
}

TEST_P(InformationLookTest, ShowsTheTextAndTheVersionPanel)
{
    open();
    screenshot("information");
    tap("btnInformation");
    screenshot("information-version");
}

} // namespace
