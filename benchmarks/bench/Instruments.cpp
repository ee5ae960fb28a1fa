#include "bench/Instruments.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

namespace bench {
namespace {

qint64 statusField(QByteArrayView name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

qint64 residentKilobytes()
{
    return statusField("VmRSS:");
}

qint64 peakResidentKilobytes()
{
    return statusField("VmHWM:");
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // It sleeps until an event comes, since what it waits for changes only as an event is
    // handled; polling would take a core from the work that it measures. The timer ends a wait
    // that nothing else ends.
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    while (!done()) {
        if (!timeout.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

StallWatchdog::StallWatchdog()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        m_lastNs = now;
    });
}

void StallWatchdog::start()
{
    m_longestNs = 0;
    m_clock.start();
    m_lastNs = 0;
    m_timer.start();
}

FrameCounter::FrameCounter(QQuickWindow &window)
    : m_window(window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_count; });
}

bool FrameCounter::waitForFrameThatShows(const std::function<bool()> &shows, int timeoutMs)
{
    // With the software renderer, both signals come on this thread.
    bool drawing = false;
    bool shown = false;
    const QMetaObject::Connection updated =
        QObject::connect(&m_window, &QQuickWindow::afterAnimating, [&] { drawing = shows(); });
    const QMetaObject::Connection swapped =
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, [&] { shown = shown || drawing; });
    const bool done = waitUntil([&] { return shown; }, timeoutMs);
    QObject::disconnect(updated);
    QObject::disconnect(swapped);
    return done;
}

bool FrameCounter::waitForNext(int timeoutMs)
{
    const int seen = m_count;
    m_window.update();
    return waitUntil([&] { return m_count > seen; }, timeoutMs);
}

} // namespace bench
