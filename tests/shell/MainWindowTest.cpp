/*
 * Checks the frame around the screens: the action bar per platform, the ways back, the popups and
 * the logging of errors. Tests open the main menu through openMenu(), raise events on the bus and
 * look at what the window shows. The server's simulated misbehaviour stands in for a missing
 * connection. Platform choices belong before openMenu(), which launches the application.
 */
#include "messages/sync/DataEvents.h"
#include "support/SyncTest.h"
#include "vo/sync/SettingVO.h"

#include <QQuickWindow>
#include <QSignalSpy>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;
using platform::SimulatedDevice;

namespace {

class MainWindowTest : public support::IslandUiTest
{
protected:
    void openMenu()
    {
        launch();
        probe();
        // These tests start their own refreshes.
        model().autoDatabaseRefreshCompleted = true;
        goTo(Section::VIEW_MAINMENU);
        // Puts the action bar in the state of the main menu, where leaving the application takes
        // the place of going back.
        dispatch(ChangeBackButtonEvent{.exit = true});
        settle();
    }

    /// The buttons of the action bar from left to right, with their widths in design units.
    QStringList buttons()
    {
        // Keyed by horizontal position, so values() comes out from left to right whatever the
        // order of the names below.
        QMap<qreal, QString> found;
        for (const QString name : {"btnHomeLeft", "btnBack", "btnExit", "btnUpdateDatabase",
                                   "btnInformation", "btnHomeRight"}) {
            for (const QQuickItem *button : findAll("actionBar/" + name))
                found.insert(button->mapToScene({}).x(),
                             name + ' ' + button->property("units").toString());
        }
        return found.values();
    }

    void raise(const auto &event)
    {
        dispatch(event);
        settle();
    }

    QStringList logged()
    {
        QStringList lines;
        for (const auto &call : server.calls("ExceptionService.logException"))
            lines.append(call.arguments.value(0).toString());
        return lines;
    }
};

TEST_F(MainWindowTest, OnAndroidTheMenuHasExitAndOtherScreensBackAndHome)
{
    openMenu();
    EXPECT_THAT(buttons(), ElementsAre("btnExit 200", "btnInformation 180"));

    // Going to another section brings the back button by itself; after the return below, the exit
    // button is asked for again.
    goTo(Section::VIEW_SUBCATEGORIE);
    EXPECT_THAT(buttons(), ElementsAre("btnBack 180", "btnHomeRight 180"));

    tap("btnHomeRight");
    raise(ChangeBackButtonEvent{.exit = true});
    const QSignalSpy exits(&device(), &platform::Device::exitRequested);
    tap("btnExit");
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(MainWindowTest, TheSubcategorySectionHasAnEmptyListAboveItsFooter)
{
    openMenu();
    goTo(Section::VIEW_SUBCATEGORIE);
    const QQuickItem *list = find("list");
    const QQuickItem *footer = find("footer");
    ASSERT_TRUE(list && footer);
    EXPECT_EQ(list->property("count").toInt(), 0);
    EXPECT_GT(list->height(), 0);
    // Both points are in scene coordinates, so the list's lower edge may touch the footer but not
    // run under it.
    EXPECT_LE(list->mapToScene({0, list->height()}).y(), footer->mapToScene({0, 0}).y());
}

TEST_F(MainWindowTest, OnIosThereIsAnUpdateButtonAndNoExit)
{
    profile.system = SimulatedDevice::System::IOS;
    openMenu();
    EXPECT_THAT(buttons(),
                ElementsAre("btnHomeLeft 140", "btnUpdateDatabase 140", "btnInformation 140"));

    const auto &starts = watch<ApplicationStartEvent>();
    tap("btnUpdateDatabase");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].forceDataRefresh);

    // The probe gets no answer, so the next two taps wait for it. After five seconds the alert
    // appears, and the count stays at the one start from before.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::Hold);
    tap("btnUpdateDatabase");
    tap("btnUpdateDatabase");
    advance(5s);
    EXPECT_EQ(text("PopupAlertComponent/lblPopup"), ShowAlertEvent::ALERT_NO_CONNECTION);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(MainWindowTest, EveryWayBackShowsANewScreenAndDestroysTheOldOne)
{
    openMenu();
    const std::function<void()> ways[] = {
        [&] { tap("btnBack"); },
        [&] { back(); },
        [&] { tap("btnHomeRight"); },
        [&] { press(Qt::Key_Home); },
    };
    for (const auto &goBack : ways) {
        goTo(Section::VIEW_SUBCATEGORIE);
        // A QPointer becomes null when its object is destroyed, which shows that the old screen is
        // gone and not merely hidden.
        const QPointer<QQuickItem> left = find("SubcategorieView");
        goBack();
        EXPECT_EQ(screen(), "MainMenuView");
        EXPECT_TRUE(left.isNull());
    }
}

TEST_F(MainWindowTest, AnErrorIsShownAndLoggedWithTheDevice)
{
    openMenu();
    // An empty message opens no popup and, as the log at the end shows, is not logged either.
    raise(ApplicationExceptionEvent{""});
    EXPECT_FALSE(shows("PopupExceptionComponent"));

    raise(ApplicationExceptionEvent{"LokatieService: <b>kapot</b>"});
    EXPECT_EQ(text("PopupExceptionComponent/lblPopup"), "LokatieService: <b>kapot</b>");

    // With this off the user sees an apology instead of the message, but the log still receives
    // "tweede" in full.
    model().showExceptionInformation = false;
    raise(ApplicationExceptionEvent{"tweede"});
    EXPECT_TRUE(text("lblPopup").startsWith("Excuses voor het ongemak"));

    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::Drop);
    probe();
    // With true as second argument the text is shown although error details are off, and it does
    // not reach the log. The single lblPopup shows that the new popup replaced the earlier ones.
    raise(ApplicationExceptionEvent{"eigen bericht", true});
    EXPECT_THAT(textOfEach("lblPopup"), ElementsAre("eigen bericht"));
    EXPECT_THAT(logged(), ElementsAre("PhoneHiRes-AND-2.2.0: LokatieService: <b>kapot</b>",
                                      "PhoneHiRes-AND-2.2.0: tweede"));
}

TEST_F(MainWindowTest, AModalPopupShieldsTheWindowUntilItIsClosedOrTheDeviceTurns)
{
    openMenu();
    goTo(Section::VIEW_SUBCATEGORIE);
    raise(ShowAlertEvent{"Let op"});
    // The popup covers the button, so this tap must not leave the screen.
    tap("btnBack");
    EXPECT_EQ(screen(), "SubcategorieView");
    tap("btnClose");
    EXPECT_FALSE(shows("PopupAlertComponent"));

    raise(ShowAlertEvent{"Let op"});
    raise(ApplicationExceptionEvent{"Fout"});
    rotate();
    EXPECT_FALSE(shows("lblPopup"));
    // Confirms that the window did turn, so the popups closed because of the rotation.
    EXPECT_EQ(window().size(), QSize(640, 360));
}

TEST_F(MainWindowTest, TheWarningForANewerVersionSurvivesARotation)
{
    openMenu();
    EXPECT_FALSE(find("btnInformation")->property("warning").toBool());

    model().setting = std::make_shared<SettingVO>();
    // The parts have to be compared as numbers: as text, 2.10.0 would sort before 2.2.0, and no
    // warning would appear.
    model().setting->laatst_beschikbare_app_versie_android = "2.10.0";
    raise(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_SETTINGS_LOADED});
    rotate();
    EXPECT_TRUE(find("btnInformation")->property("warning").toBool());
}

using MainWindowLookTest = support::EveryViewState<MainWindowTest>;
IN_EVERY_VIEW_STATE(MainWindowLookTest);

TEST_P(MainWindowLookTest, PopupsShowTheirWholeText)
{
    // The text fits when its lower edge lies at or above the top of the close button. Closing the
    // popup afterwards leaves one lblPopup to find for the next call.
    const auto expectWhole = [this](const char *name) {
        const QQuickItem *label = find("lblPopup");
        EXPECT_LE(label->mapToScene({0, label->height()}).y(),
                  find("btnClose")->mapToScene({}).y());
        screenshot(name);
        tap("btnClose");
    };
    openMenu();
    raise(ShowAlertEvent{ShowAlertEvent::ALERT_NO_CONNECTION});
    expectWhole("alert");

    model().showExceptionInformation = false;
    raise(ApplicationExceptionEvent{"Fout"});
    expectWhole("error");

    raise(ShowDatabaseUpdateAlertEvent{});
    EXPECT_THAT(texts("PopupDatabaseUpdateInfoView"), SizeIs(5));
    screenshot("first-load");
    // This popup goes away by the event that ends the refresh, not by a tap on a close button.
    raise(DataRefreshAbortedEvent{});
    EXPECT_THAT(findAll("PopupDatabaseUpdateInfoView"), IsEmpty());
}

} // namespace
