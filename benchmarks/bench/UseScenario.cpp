#include "bench/UseScenario.h"

#include "bench/AppRun.h"
#include "bench/Instruments.h"
#include "bench/Output.h"
#include "bench/Scenarios.h"
#include "bench/SqlTrace.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"

#include <QQuickItem>
#include <QRectF>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace bench {
namespace {

QQuickItem *listOf(AppRun &app)
{
    QQuickItem *list = app.findInScreen(u"list"_s);
    return list && list->inherits("QQuickListView") ? list : nullptr;
}

int rowsOf(AppRun &app)
{
    QQuickItem *list = listOf(app);
    return list ? list->property("count").toInt() : 0;
}

/// Whether every row in the list's view has its thumbnail: the rows of results read theirs as
/// they are shown, and are whole only then.
bool thumbnailsShown(AppRun &app)
{
    QQuickItem *list = listOf(app);
    const auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return false;
    const QRectF view(0, list->property("contentY").toReal(), list->width(), list->height());
    for (const QQuickItem *row : content->childItems()) {
        const auto *image = row->findChild<QQuickItem *>(u"image"_s);
        if (image && row->isVisible() && QRectF(row->position(), row->size()).intersects(view)
            && image->property("bytes").toByteArray().isEmpty())
            return false;
    }
    return true;
}

/// How long an action took to show its rows, and the statements that it ran.
struct Timed
{
    double ms = -1;
    double sqlMs = 0;
    int rows = 0;
};

/// From `timer`'s start to the frame that shows `viewClass` with its rows, each with its
/// thumbnail; with the statements recorded since SqlTrace::startRecording(), and how long they
/// take alone.
Timed untilRowsShow(AppRun &app, const QString &viewClass, const QElapsedTimer &timer,
                    const QString &databaseFile)
{
    Timed timed;
    if (app.frames().waitForFrameThatShows(
            [&] { return app.screen() == viewClass && rowsOf(app) > 0 && thumbnailsShown(app); }))
        timed.ms = double(timer.nsecsElapsed()) / 1e6;
    timed.rows = rowsOf(app);
    timed.sqlMs = SqlTrace::replay(databaseFile, SqlTrace::stopRecording());
    return timed;
}

void sayTimed(const QString &name, const Timed &timed)
{
    say(name + u"_ms"_s, timed.ms);
    say(name + u"_floor_ms"_s, timed.sqlMs + FrameMs);
    say(name + u"_rows"_s, timed.rows);
}

void goTo(AppRun &app, kelvaro::Section section)
{
    app.injector().get<kelvaro::GoToSectionSignal>().dispatch(section, true);
}

/// Through the selection screens of accommodation, taking every "Alle", to its whole list. The
/// tap that shows the list is timed; the list's statements run from the tile's tap on.
void openAccommodation(AppRun &app, const QString &databaseFile)
{
    SqlTrace::startRecording();
    app.tap(app.findNamed(u"btnOvernachten"_s));
    const QString list = u"ContentOvernachtenListView"_s;
    QElapsedTimer timer;
    for (int screens = 0; screens < 4 && app.screen() != list; ++screens) {
        QQuickItem *all = nullptr;
        waitUntil([&] {
            return (all = app.findText(u"Alle Categorieën"_s))
                   || (all = app.findText(u"Alle Lokaties"_s));
        });
        const QString before = app.screen();
        timer.start();
        app.tap(all);
        waitUntil([&] { return app.screen() != before; });
    }
    sayTimed(u"list"_s, untilRowsShow(app, list, timer, databaseFile));
}

void fling(AppRun &app)
{
    app.waitForSlide();
    QQuickItem *list = listOf(app);
    const qreal from = list->property("contentY").toReal();
    const int frames = app.frames().count();
    StallWatchdog watchdog;
    watchdog.start();
    QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -8000));
    waitUntil([&] { return list->property("moving").toBool(); }, 1000);
    waitUntil([&] { return !list->property("moving").toBool(); }, 5000);
    watchdog.stop();
    say(u"fling_frames"_s, app.frames().count() - frames);
    say(u"fling_distance"_s, list->property("contentY").toReal() - from);
    say(u"fling_stall_ms"_s, watchdog.longestMs());
}

void search(AppRun &app, const QString &databaseFile)
{
    goTo(app, kelvaro::Section::VIEW_MAINMENU);
    app.waitForScreen(u"MainMenuView"_s);
    app.tap(app.findNamed(u"btnZoeken"_s));
    app.frames().waitForNext();
    app.type(SearchText);
    SqlTrace::startRecording();
    QElapsedTimer timer;
    timer.start();
    app.press(Qt::Key_Return);
    sayTimed(u"search"_s,
             untilRowsShow(app, u"ContentZoekResultatenListView"_s, timer, databaseFile));
}

qint64 settledMemory(AppRun &app)
{
    for (int frame = 0; frame < 5; ++frame)
        app.frames().waitForNext();
    return residentKilobytes();
}

void navigate(AppRun &app)
{
    using enum kelvaro::Section;
    // Screens without a web page: the web engine, once loaded, would dwarf the rest.
    const std::array<std::pair<kelvaro::Section, QString>, 4> round{{
        {VIEW_OVERNACHTEN, u"ContentOvernachtenListView"_s},
        {VIEW_MAINMENU, u"MainMenuView"_s},
        {VIEW_WEERSVOORSPELLING, u"WeersvoorspellingView"_s},
        {VIEW_MAINMENU, u"MainMenuView"_s},
    }};
    const auto walk = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            const auto &[section, view] = round.at(step % round.size());
            goTo(app, section);
            app.waitForScreen(view);
        }
    };
    // Once round first, so that what is made once per run is there before and after.
    walk(round.size());
    const qint64 before = settledMemory(app);
    walk(500);
    const qint64 after = settledMemory(app);
    say(u"navigation_before_kb"_s, before);
    say(u"navigation_after_kb"_s, after);
}

/// From the start screen to the main menu, once it has slid in; the app refreshes 3 s after the
/// menu shows, which the app's clock has not reached yet.
void reachMenu(AppRun &app)
{
    app.advance(6s);
    app.waitForScreen(u"MainMenuView"_s);
}

} // namespace

void runUse(AppRun &app, const QString &databaseFile)
{
    reachMenu(app);
    say(u"menu_rss_kb"_s, settledMemory(app));
    // The menu has only begun to slide in: measured now, the refreshes would pay for drawing the
    // slide, which the bare round trips never do.
    app.waitForSlide();

    int initialised = 0;
    const auto subscription = app.bus().listen<kelvaro::ApplicationInitializedEvent>(
        [&](const auto &) { ++initialised; });
    // The main menu refreshes 3 s after it first shows; the update buttons start the same.
    for (int run = 0; run < Refreshes; ++run) {
        mark(u"refresh"_s);
        initialised = 0;
        QElapsedTimer refresh;
        refresh.start();
        if (run == 0)
            app.advance(3s);
        else
            app.bus().dispatch(kelvaro::ApplicationStartEvent{true});
        waitUntil([&] { return initialised > 0; });
        sayMs(u"refresh_%1_ms"_s.arg(run), refresh);
        mark(u"refreshed"_s);
    }

    openAccommodation(app, databaseFile);
    fling(app);
    search(app, databaseFile);
    navigate(app);
}

void runSearch(AppRun &app, const QString &databaseFile)
{
    reachMenu(app);
    app.waitForSlide();
    search(app, databaseFile);
}

} // namespace bench
