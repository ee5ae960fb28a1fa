/*
 * Tests the shell's models inside the app that AppTest wires, and the reading of settings on its
 * own. The app tests put a state into the simulated device, sensor or server, dispatch events or
 * requests, and then read the models or what the server received. Time outs are reached by moving
 * the manual clock, with `advance` where requests must finish along the way. SettingsTest needs no
 * app and writes its files into a temporary folder.
 */
#include "app/Settings.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/GeolocationManager.h"
#include "models/shell/ViewManager.h"
#include "models/sync/NetworkChecker.h"
#include "support/AppTest.h"

#include <QFile>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;
using platform::SimulatedDevice;
using support::AppTest;

namespace {

TEST_F(AppTest, TheViewStateFollowsSizeDensitySystemAndTurn)
{
    using enum SimulatedDevice::System;
    // The last case asks for no turn, yet expects landscape: a system other than Android and iOS
    // decides that by itself.
    const std::pair<SimulatedDevice::Profile, const char *> cases[] = {
        {{SimulatedDevice::Phone}, "portraitPhone"},
        {{.screen = SimulatedDevice::PhoneHiRes, .landscape = true}, "landscapePhoneHiRes"},
        {{SimulatedDevice::Tablet, Android}, "portraitTablet"},
        {{SimulatedDevice::Tablet, IOS}, "portraitTablet"},
        {{{{600, 1024}, 160, 1, true}}, "portraitTablet"},
        {{{{1000, 1500}, 270, 2, false}}, "portraitPhoneHiRes"},
        {{SimulatedDevice::Phone, Other}, "landscapePhone"},
    };
    for (const auto &[given, viewState] : cases) {
        // The profile is read when the app is wired, so each case first ends the previous run;
        // without this the later cases would still see the first device.
        quit();
        profile = given;
        model().deviceManager.determineOrientation();
        EXPECT_EQ(model().deviceManager.orientationDevicetypeString(), viewState);
    }
}

class NavigationTest : public AppTest, public ViewNavigator
{
protected:
    // This wires the app before a test body runs, so a change of `profile` in the body would need
    // a `quit` to take effect.
    NavigationTest() { context().injector().mapValue<ViewNavigator>(*this); }

    void pushView(const QString &viewClass, bool forward, const QVariantMap &) override
    {
        shown.append((forward ? ">" : "<") + viewClass);
    }

    QStringList shown;
};

TEST_F(NavigationTest, BackWalksTheStackDownToTheStartScreen)
{
    using enum Section;
    for (const auto section : {VIEW_MAINMENU, VIEW_SUBCATEGORIE, VIEW_SUBCATEGORIE, VIEW_EXCEPTION})
        request<GoToSectionSignal>(section, true);
    // Four requests leave two sections: the repeated VIEW_SUBCATEGORIE pushes its view again but
    // adds no second entry, and VIEW_EXCEPTION neither shows a view here nor stays in the list.
    EXPECT_THAT(model().viewManager.sections(), ElementsAre(VIEW_MAINMENU, VIEW_SUBCATEGORIE));

    dispatch(GoBackEvent{});
    EXPECT_TRUE(model().viewManager.isOnMainMenu);
    // With one section left, going back shows SplashView while VIEW_MAINMENU stays, so the list
    // does not run empty.
    dispatch(GoBackEvent{});
    EXPECT_THAT(model().viewManager.sections(), ElementsAre(VIEW_MAINMENU));
    EXPECT_THAT(shown, ElementsAre(">MainMenuView", ">SubcategorieView", ">SubcategorieView",
                                   "<MainMenuView", "<SplashView"));

    // Blocking holds back the views, not the model: the sections are set for home while the count
    // of shown views stays at five.
    get<NavigatorManager>().blockNavigation();
    request<GoHomeSignal>();
    EXPECT_THAT(model().viewManager.sections(), ElementsAre(VIEW_SPLASHMENU, VIEW_MAINMENU));
    EXPECT_THAT(shown, SizeIs(5));
}

class PositionTest : public AppTest
{
protected:
    GeolocationManager &position() { return model().geolocationManager; }
};

TEST_F(PositionTest, APreciseFixTakesTheSecondUpdate)
{
    // The third value, 150, still counts as precise; the next test uses 151, which has to wait for
    // the time out.
    sensor.setPosition({{53.6, 5.25, 150}});
    position().start();
    clock.advance(500ms);
    EXPECT_FALSE(position().originDetermined());
    EXPECT_EQ(position().distanceBetweenCoordinates(54.6, 5.25), 0);

    clock.advance(500ms);
    EXPECT_EQ(position().origin(), "53.6,5.25");
    // One degree of latitude on a sphere of radius 6378 km is 6378 * pi / 180 = 111.317 km. The
    // swapped pair below gives the same distance, while a longitude of -5.25 gives 0, as does
    // asking before the origin is known.
    EXPECT_NEAR(position().distanceBetweenCoordinates(54.6, 5.25), 111.317, 0.001);
    EXPECT_NEAR(position().distanceBetweenCoordinates(5.25, 54.6), 111.317, 0.001);
    EXPECT_EQ(position().distanceBetweenCoordinates(54.6, -5.25), 0);
}

TEST_F(PositionTest, TheTimeOutTakesWhatThereIsAlsoFromAnEarlierFix)
{
    sensor.setPosition({{53.6, 5.25, 151}});
    position().start();
    clock.advance(20s);
    // The second start begins the wait anew: at 20 + 29 = 49 s nothing is taken yet, at 50 s the
    // imprecise fix is.
    position().start();
    clock.advance(29s);
    EXPECT_FALSE(position().originDetermined());
    clock.advance(1s);
    EXPECT_EQ(position().origin(), "53.6,5.25");

    // A start that finds no position within its 30 s leaves the earlier origin standing.
    sensor.setPosition(std::nullopt);
    position().start();
    clock.advance(30s);
    EXPECT_EQ(position().origin(), "53.6,5.25");
}

TEST_F(PositionTest, AUsageRecordLeavesOnlyWhileConnectedAndCarriesThePosition)
{
    model().deviceManager.determineOrientation();
    sensor.setPosition({{53.6, 5.25}});
    position().start();
    advance(1s);

    // Dispatched before the first probe, so the app does not count as connected yet.
    dispatch(AnalyticsInfoSaveEvent{"CONTENT_VIEWED", "offline"});
    probe();
    dispatch(AnalyticsInfoSaveEvent{"CONTENT_VIEWED", "online"});
    settle();

    EXPECT_THAT(
        server.calls("ApplicatieService.saveAnalyticsInfo"),
        Contains(Field(&demo::Call::arguments, ElementsAre("PhoneHiRes-AND-2.2.0", "CONTENT_VIEWED",
                                                           "online", "", 53.6, 5.25))));
    // The wildcard covers the service's other calls too, so a record that was kept back and sent
    // after the probe would be found here.
    for (const auto &call : server.calls("ApplicatieService.*"))
        EXPECT_NE(call.arguments.value(2), "offline");
}

using ProbeTest = AppTest;

TEST_F(ProbeTest, ASlowAnswerCountsAsNoneUntilItComes)
{
    // The watch must precede the probe, since it collects events from its own call on. A held
    // answer counts as rest for `settle`, so `probe` returns while the answer is out; the limit is
    // reached at 4999 + 1 = 5000 ms.
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::Hold);
    probe();
    advance(4999ms);
    EXPECT_THAT(statuses, IsEmpty());
    advance(1ms);
    EXPECT_THAT(statuses, SizeIs(1));
    EXPECT_FALSE(model().connectionToServerPossible());

    server.release();
    settle();
    EXPECT_THAT(statuses, SizeIs(2));
    EXPECT_TRUE(model().connectionToServerPossible());
}

TEST_F(ProbeTest, OnlyTheNewestProbeSetsTheResult)
{
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::Hold);
    probe();
    probe();
    server.releaseNewest();
    // This takes the first probe, still held, past the 5 s limit, and its failure must not
    // overturn the answer to the second.
    advance(31s);
    EXPECT_TRUE(model().connectionToServerPossible());
}

class SettingsTest : public Test
{
protected:
    QString write(const QByteArray &text)
    {
        // The file is closed, and so flushed, when `file` goes out of scope, before a caller reads
        // it. Opening with WriteOnly empties it, so one test can write several times.
        QFile file(folder.filePath("kelvaro.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    static auto isRefusedWith(const char *text)
    {
        return ThrowsMessage<SettingsError>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
    }

    QTemporaryDir folder;
};

TEST_F(SettingsTest, AFileReplacesOnlyItsOwnKeys)
{
    // The value itself holds `=` and `,`: both must survive, and the carriage return must not end
    // up in the address.
    const QString file = write("; eigen\r\n[server]\r\nendpoint = https://example.org/g?a=1,2\r\n");
    const Options options = Options::parse(
        {"kelvaro", "--config", file, "--device", "tablet", "--position", "53.6,5.25"});

    EXPECT_EQ(options.configuration.endpoint.toString(), "https://example.org/g?a=1,2");
    EXPECT_EQ(options.configuration.probe, readConfiguration().probe);
    EXPECT_TRUE(options.profile.screen.tablet);
    EXPECT_EQ(options.position->longitude, 5.25);
}

TEST_F(SettingsTest, AMistakeGivesOneClearLine)
{
    const std::pair<const char *, const char *> files[] = {
        {"[server]\nendpiont=http://example.org", "kelvaro.ini:2: unknown key server/endpiont"},
        {"[feeds]\nweather=example.org", "feeds/weather is not an http"},
        {"[server]\nprobe=file:///etc/passwd", "server/probe is not an http"},
        {"[maps]\ncentre=1);alert(1", "maps/centre is not LAT,LON"},
        {"[server\n", "expected key=value"},
    };
    for (const auto &file : files)
        EXPECT_THAT([&] { readConfiguration(write(file.first)); }, isRefusedWith(file.second));

    // The folder's own path serves as a picture that exists but cannot be read as one.
    const std::pair<QStringList, const char *> commands[] = {
        {{"--config", folder.filePath("missing.ini")}, "cannot read"},
        {{"--device", "watch"}, "phone, phone-hires, tablet"},
        {{"--position", "53.6"}, "LAT,LON"},
        {{"--camera-image", folder.path()}, "cannot read the picture"},
        {{"--colour"}, "colour"},
        {{"stray"}, "stray"},
    };
    for (const auto &command : commands) {
        EXPECT_THAT([&] { Options::parse(QStringList{"kelvaro"} + command.first); },
                    isRefusedWith(command.second));
    }
}

} // namespace
