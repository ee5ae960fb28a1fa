/*
 * Starts the app in this process on a simulated device, finds items in its live item tree and
 * sends its window mouse and key events. findNamed() and findText() first let a running slide end,
 * while findInScreen() looks at once. The items come back as bare pointers into the scene, so they
 * should be used before further event handling can remove them. The waits run the event loop on
 * the calling thread.
 */
#include "bench/AppRun.h"

#include "bench/Instruments.h"
#include "views/shell/ViewHost.h"

#include <QQuickWindow>
#include <QTest>

#include <stdexcept>

namespace bench {
namespace {

// Depth first: an item is asked before its children, and a hidden or fully transparent one is
// skipped with its whole subtree. The root itself is not asked.
QQuickItem *findFirst(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    for (QQuickItem *item : root->childItems()) {
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (wanted(item))
            return item;
        if (QQuickItem *found = findFirst(item, wanted))
            return found;
    }
    return nullptr;
}

} // namespace

// Members are made in the header's order, so the clock, device and sensor exist before the context
// that is given them.
AppRun::AppRun(const kelvaro::Configuration &configuration, const QString &dataDirectory)
    : m_device({.network = platform::SimulatedDevice::Network::Wifi}, dataDirectory)
    , m_context({configuration, clock, m_device, m_sensor, m_links, m_scanning})
    , m_app(m_context.injector())
    , m_frames(std::make_unique<FrameCounter>(m_app.window()))
{
    window().show();
}

// Defined here, where FrameCounter is a complete type, as its unique_ptr needs.
AppRun::~AppRun() = default;

QString AppRun::screen()
{
    QQuickItem *current = injector().get<kelvaro::ViewHost>().current();
    return current ? current->objectName() : QString();
}

void AppRun::waitForSlide()
{
    waitUntil([&] { return !injector().get<kelvaro::ViewHost>().outgoing(); });
}

QQuickItem *AppRun::findNamed(const QString &name)
{
    waitForSlide();
    return findFirst(window().contentItem(),
                     [&](const QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *AppRun::findInScreen(const QString &name)
{
    QQuickItem *current = injector().get<kelvaro::ViewHost>().current();
    return current ? findFirst(current,
                               [&](const QQuickItem *item) { return item->objectName() == name; })
                   : nullptr;
}

QQuickItem *AppRun::findText(const QString &text)
{
    waitForSlide();
    return findFirst(window().contentItem(), [&](const QQuickItem *item) {
        return item->property("text").toString() == text;
    });
}

void AppRun::tap(QQuickItem *item)
{
    if (!item)
        throw std::runtime_error("Nothing to tap on " + screen().toStdString());
    // Scrolled into view first, as a person would.
    const QPointF middle = item->boundingRect().center();
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        // Measured anew for each ancestor, since an inner view may have scrolled. In a view 600
        // high with y at 900, contentY grows by 900 - 300 = 600, which brings the item's middle to
        // 300.
        const qreal y = item->mapToItem(view, middle).y();
        if (view->inherits("QQuickFlickable") && (y < 0 || y >= view->height()))
            view->setProperty("contentY",
                              view->property("contentY").toReal() + y - view->height() / 2);
    }
    const QPoint point = item->mapToScene(middle).toPoint();
    if (!QRect({}, window().size()).contains(point))
        throw std::runtime_error("Out of sight: " + item->objectName().toStdString() + " "
                                 + item->property("text").toString().toStdString());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
}

void AppRun::type(const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, character, {});
}

void AppRun::press(Qt::Key key)
{
    QTest::keyClick(&window(), key);
}

void AppRun::advance(std::chrono::milliseconds time)
{
    constexpr std::chrono::milliseconds step(100);
    // 250 ms pass as 100, 100 and 50, and the events of one step are handled before the clock
    // moves on.
    for (; time > time.zero(); time -= step) {
        clock.advance(std::min(time, step));
        QCoreApplication::processEvents();
    }
}

bool AppRun::waitForScreen(const QString &viewClass)
{
    return waitUntil([&] { return screen() == viewClass; }) && m_frames->waitForNext();
}

} // namespace bench
