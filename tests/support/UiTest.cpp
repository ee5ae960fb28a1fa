/*
 * Drives the app's window with synthetic mouse and key events and reads its item tree back.
 * Lookups go through within(), which gathers the shown items below some roots and sorts them,
 * popups first. Actions find their target, have reach() scroll it into view, send the events and
 * then settle(), which alternates event handling, stepped animation time and drawn frames until
 * the current view is idle. launch() must come before whatever needs the window, and quit() before
 * another launch().
 */
#include "support/UiTest.h"

#include "models/shell/DeviceManager.h"
#include "support/ShownItems.h"
#include "views/shell/KelvaroApp.h"
#include "views/shell/ViewHost.h"

#include <QAnimationDriver>
#include <QDir>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QThreadPool>

using namespace kelvaro;

namespace support {

/// Animations move only when the test steps them.
class SteppedAnimations final : public QAnimationDriver
{
public:
    SteppedAnimations() { install(); }

    qint64 elapsed() const override { return m_elapsed; }

    void step(int milliseconds)
    {
        // An animation that was started joins in through a posted event.
        QCoreApplication::sendPostedEvents();
        // The driver runs only while there are animations, so a step without them costs no time.
        if (!isRunning())
            return;
        // The time is raised first, because advance() has the animations read elapsed().
        m_elapsed += milliseconds;
        advance();
    }

protected:
    void start() override
    {
        // Qt takes elapsed() as the time since the driver was last started, so each start counts
        // from zero again.
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The web engine remarks on the machine that it runs on, and on being started late, which on
    // Linux it is meant to be.
    const bool harmless = message.contains("XDG_RUNTIME_DIR") || message.contains("Sandboxing")
                          || message.contains("QtWebEngineQuick::initialize()")
                          || message.contains("QWebEngine") || message.contains("graphics backend");
    // Debug and info messages and the listed remarks are only echoed; every other message is
    // recorded as a test failure, without ending the test there.
    if (type == QtDebugMsg || type == QtInfoMsg || harmless)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

QPoint placeOf(const QQuickItem *item)
{
    return item->mapToScene({}).toPoint();
}

// Searches depth first. A hidden item is skipped with all that it holds, whatever its children say
// of themselves; a match is searched further, so matches may nest. The root itself is not tested.
void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted,
             QList<QQuickItem *> &found)
{
    for (QQuickItem *item : root->childItems()) {
        if (!isShown(item))
            continue;
        if (wanted(item))
            found.append(item);
        collect(item, wanted, found);
    }
}

/// How high the popup that holds the item lies; 0 outside popups.
int layerOf(const QQuickItem *item)
{
    // Climbs to the ancestor that is a direct child of the popup layer and takes its z, which is
    // the same for everything inside one popup.
    for (; item; item = item->parentItem()) {
        if (item->parentItem() && item->parentItem()->objectName() == "popupLayer")
            return int(item->z());
    }
    return 0;
}

QList<QQuickItem *> within(const QList<QQuickItem *> &roots,
                           const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    for (QQuickItem *root : roots)
        collect(root, wanted, found);
    // The layer is negated to put the highest first: a button at y 400 in a popup with z 2 sorts
    // as (-2, 400, x), before a title at y 10 outside popups with (0, 10, x). Items at the same
    // place keep their order in the tree.
    std::ranges::stable_sort(found, {}, [](const QQuickItem *item) {
        return std::tuple(-layerOf(item), placeOf(item).y(), placeOf(item).x());
    });
    return found;
}

QString textOf(const QQuickItem *item)
{
    return item->property("text").toString();
}

bool isStyledText(const QQuickItem *item)
{
    // An item that does not have the textStyle property yields an invalid QVariant, which tells
    // the app's own texts from other items with a `text`.
    return item->property("textStyle").isValid() && !textOf(item).isEmpty();
}

QStringList textsOf(const QList<QQuickItem *> &items)
{
    QStringList texts;
    std::ranges::transform(items, std::back_inserter(texts), textOf);
    return texts;
}

} // namespace

UiTest::UiTest()
    : m_animations(std::make_unique<SteppedAnimations>())
    , m_previousHandler(qInstallMessageHandler(failOnWarning))
{
}

UiTest::~UiTest()
{
    // The app goes while the handler is still in place, so warnings from its teardown fail the
    // test as well.
    m_app.reset();
    qInstallMessageHandler(m_previousHandler);
}

void UiTest::launch()
{
    if (m_app)
        throw std::logic_error("The app runs already");
    m_app = std::make_unique<kelvaro_app>(context().injector());
    window().requestActivate();
    // If the window does not become active, the assertion leaves launch() before settle(), but the
    // test that called it runs on.
    ASSERT_TRUE(waitUntil([this] { return window().isActive(); }));
    settle();
}

void UiTest::quit()
{
    // The app was made from the injector of the context, so it goes before the base class ends the
    // run.
    m_app.reset();
    AppTest::quit();
}

QQuickWindow &UiTest::window()
{
    return m_app->window();
}

void UiTest::settle()
{
    // Each round may set off work for the next: a layout starts a decode, whose picture has a size.
    for (int round = 0; round < 3 || (m_app && round < 50 && !get<ViewHost>().isIdle()); ++round) {
        AppTest::settle();
        for (int frame = 0; frame < 4; ++frame)
            m_animations->step(50);
        draw();
    }
}

void UiTest::draw()
{
    if (!m_app)
        return;
    // The frame is asked for directly instead of waiting for the platform to schedule one. Work on
    // the global thread pool is then awaited, and what it posted back is handled, so that the next
    // round of settle() sees the results.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &frame);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void UiTest::goTo(Section section)
{
    request<GoToSectionSignal>(section, true);
    settle();
}

QPoint UiTest::reach(QQuickItem *item)
{
    const QPointF middle = item->boundingRect().center();
    // Goes through the ancestors from the inside out, so nested lists each bring the target into
    // their own view. With a middle at y 900 in a list 600 high and contentY at 0, contentY
    // becomes 0 + 900 - 300 = 600, which puts the middle at 300. Only vertical scrolling is
    // handled.
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        const qreal y = item->mapToItem(view, middle).y();
        if (view->inherits("QQuickFlickable") && (y < 0 || y >= view->height())) {
            view->setProperty("contentY",
                              view->property("contentY").toReal() + y - view->height() / 2);
            draw();
        }
    }
    // Taken after the scrolling, since that has moved the item in the window.
    const QPoint point = item->mapToScene(middle).toPoint();
    EXPECT_TRUE(QRect({}, window().size()).contains(point))
        << item->objectName().toStdString() << " lies outside the window";
    return point;
}

void UiTest::tap(QQuickItem *item)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, reach(item));
    settle();
}

void UiTest::tap(const QString &name)
{
    tap(find(name));
}

void UiTest::tapText(const QString &text)
{
    const auto found = within({window().contentItem()}, [&](const QQuickItem *item) {
        return isStyledText(item) && textOf(item) == text;
    });
    if (found.isEmpty())
        throw std::runtime_error(
            ("No \"" + text + "\" among: " + texts().join(" | ")).toStdString());
    tap(found.first());
}

void UiTest::longPress(const QString &name)
{
    // Qt measures a long press on its own clock, so the wait is set to nothing here.
    const QPoint point = reach(find(name));
    const int interval = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(0);
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    // Lets the press-and-hold timer, now at zero, fire while the button is still down.
    QCoreApplication::processEvents();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point);
    // The hint belongs to the whole application, so later taps would count as long presses if it
    // stayed at zero.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(interval);
    settle();
}

void UiTest::drag(const QString &name, QPoint distance)
{
    constexpr int steps = 8;
    const QPoint start = reach(find(name));
    QTest::mousePress(&window(), Qt::LeftButton, {}, start);
    // The pointer moves in eight parts, since a drag is recognised from movement while the button
    // is down. A distance of (0, -160) goes 20 pixels at a time, and the last move ends where the
    // button is released.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window(), start + distance * step / steps);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + distance);
    settle();
}

void UiTest::type(const QString &text)
{
    // Each character travels as the event's text with an unknown key code, so text controls accept
    // it while handlers for particular keys do not react.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, character, {});
    settle();
}

void UiTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

QString UiTest::screen()
{
    return get<ViewHost>().current()->objectName();
}

QList<QQuickItem *> UiTest::findAll(const QString &name)
{
    // Each part of the path narrows the search to what lies below the matches so far, at any
    // depth. An empty name has no parts and gives the content item itself, which is how texts()
    // reads the whole window.
    QList<QQuickItem *> found{window().contentItem()};
    for (const QString &part : name.split('/', Qt::SkipEmptyParts))
        found = within(found, [&](const QQuickItem *item) { return item->objectName() == part; });
    return found;
}

QQuickItem *UiTest::find(const QString &name)
{
    const auto found = findAll(name);
    if (found.isEmpty())
        throw std::runtime_error(("No " + name + " on " + screen()).toStdString());
    return found.first();
}

QString UiTest::text(const QString &name)
{
    return textOf(find(name));
}

QStringList UiTest::texts(const QString &name)
{
    return textsOf(within({find(name)}, isStyledText));
}

QStringList UiTest::textOfEach(const QString &name)
{
    return textsOf(findAll(name));
}

QImage UiTest::screenshot(const QString &name)
{
    settle();
    const QImage picture = window().grabWindow();
    if (const QString folder = qEnvironmentVariable("KELVARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        // The view state is part of the file name, so one test run in several states does not
        // overwrite its own pictures.
        const QString state = model().deviceManager.orientationDevicetypeString();
        EXPECT_TRUE(picture.save(folder + '/' + name + '-' + state + ".png"));
    }
    return picture;
}

} // namespace support
