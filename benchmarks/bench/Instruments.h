#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <functional>

class QQuickWindow;

namespace bench {

/// Of this process, in kilobytes, from /proc.
qint64 residentKilobytes();
qint64 peakResidentKilobytes();

/// Runs the event loop until `done` holds; false after `timeoutMs` without it.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 60'000);

/// The longest time in which the UI thread handled no event, while it watches: a timer that asks
/// to be called every millisecond notes how late each call comes.
class StallWatchdog
{
public:
    StallWatchdog();

    void start();
    void stop() { m_timer.stop(); }
    double longestMs() const { return double(m_longestNs) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

/// Counts the frames that a window has shown.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow &window);

    int count() const { return m_count; }
    /// Waits for the frame after those shown so far.
    bool waitForNext(int timeoutMs = 10'000);
    /// Waits until a frame that `shows` is on screen: `shows` is asked at the end of each frame's
    /// update pass, when the items that the frame draws are made and laid out.
    bool waitForFrameThatShows(const std::function<bool()> &shows, int timeoutMs = 60'000);

private:
    QQuickWindow &m_window;
    std::atomic<int> m_count = 0;
};

} // namespace bench
