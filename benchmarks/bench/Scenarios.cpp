/*
 * Measures from inside a child process and tells each figure as a line of output. One entry point
 * opens a bare window from inline QML. The other starts the app on a data directory, waits until
 * it announces itself initialised, and then goes on with what the scenario asks for. The listeners
 * write to locals of the function, so the figures are told before it returns.
 */
#include "bench/Scenarios.h"

#include "app/Settings.h"
#include "bench/AppRun.h"
#include "bench/Instruments.h"
#include "bench/Output.h"
#include "bench/SqlTrace.h"
#include "bench/UseScenario.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <utility>

using namespace Qt::StringLiterals;

namespace bench {

int runEmptyWindow(int width, int height)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        u"import QtQuick\nWindow { width: %1; height: %2; visible: true }"_s.arg(width)
            .arg(height)
            .toUtf8(),
        {});
    const std::unique_ptr<QObject> window(component.create());
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    // create() gives null when the QML fails to load, and qobject_cast passes null on, so this one
    // test covers both that and a root that is no window.
    if (!quickWindow)
        return 1;
    // Told as the frame is shown, as the app's launch is told at its event.
    bool shown = false;
    // frameSwapped comes with every frame; the exchange lets only the first one speak.
    QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, [&] {
        if (!std::exchange(shown, true))
            say(u"frame"_s);
    });
    waitUntil([&] { return shown; });
    say(u"rss_kb"_s, residentKilobytes());
    return 0;
}

int runApp(AppScenario scenario, const QString &configurationFile, const QString &dataDirectory)
{
    // Must precede AppRun, since the trace reaches only connections that open after it.
    SqlTrace::install();
    const kelvaro::Configuration configuration = kelvaro::readConfiguration(configurationFile);
    const QString databaseFile = dataDirectory + u"/VorlaApp220.db"_s;

    StallWatchdog watchdog;
    QElapsedTimer fill;
    int initialised = 0;
    AppRun app(configuration, dataDirectory);
    const auto onFill = app.bus().listen<kelvaro::ShowDatabaseUpdateAlertEvent>([&](const auto &) {
        fill.start();
        watchdog.start();
    });
    // Told from inside the event: the parent times its arrival, which would otherwise also hold
    // whatever else the event loop handles before the wait looks again.
    const auto onInitialised =
        app.bus().listen<kelvaro::ApplicationInitializedEvent>([&](const auto &) {
            // Later initialisations, such as those that the refreshes bring, only raise the count.
            if (initialised++ == 0)
                say(u"initialized"_s);
        });
    if (!waitUntil([&] { return initialised > 0; }, 600'000))
        return 1;
    say(u"window"_s, u"%1 %2"_s.arg(app.window().width()).arg(app.window().height()));

    // Launch matches no branch: its figures are complete once the app is initialised.
    if (scenario == AppScenario::Fill) {
        watchdog.stop();
        sayMs(u"fill_ms"_s, fill);
        say(u"fill_stall_ms"_s, watchdog.longestMs());
        say(u"fill_peak_kb"_s, peakResidentKilobytes());
    } else if (scenario == AppScenario::Use) {
        runUse(app, databaseFile);
    } else if (scenario == AppScenario::Search) {
        runSearch(app, databaseFile);
    }
    return 0;
}

} // namespace bench
