/*
 * Checks which timers the system clock asks Qt for, without waiting for them. A thread gets an
 * event dispatcher that only records requests; the clock runs in that thread, and the test
 * compares the recorded list after the thread has ended.
 */
#include "platform/clock/Clock.h"
#include "support/Testing.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

/// Notes the timers that it is asked for, and runs nothing.
class TimerLog final : public QAbstractEventDispatcher
{
public:
    // Interval in milliseconds and timer type, in the order of the requests.
    std::vector<std::pair<qint64, Qt::TimerType>> timers;

    void registerTimer(int, qint64 interval, Qt::TimerType type, QObject *) override
    {
        timers.emplace_back(interval, type);
    }
    bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
    void registerSocketNotifier(QSocketNotifier *) override {}
    void unregisterSocketNotifier(QSocketNotifier *) override {}
    bool unregisterTimer(int) override { return true; }
    bool unregisterTimers(QObject *) override { return true; }
    QList<TimerInfo> registeredTimers(QObject *) const override { return {}; }
    int remainingTime(int) override { return -1; }
    void wakeUp() override {}
    void interrupt() override {}
};

TEST(Clock, KeepsEveryWaitToTheMillisecond)
{
    // Left to itself, Qt lets a wait of 2 s or more end up to 5 % early or late.
    std::vector<std::pair<qint64, Qt::TimerType>> asked;
    // The thread takes ownership of the dispatcher, so it is not deleted here.
    auto *log = new TimerLog;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        platform::SystemClock clock;
        std::vector<platform::Timer> timers;
        for (const auto delay : {1s, 3s, 5s, 30s})
            timers.push_back(clock.after(delay, [] {}));
        // Copied while the thread still runs, because the dispatcher goes away with it.
        asked = log->timers;
    }));
    // Must come before start(), since a running thread already has a dispatcher.
    thread->setEventDispatcher(log);
    thread->start();
    // No timer ever fires, so the thread ends at once; the limit only keeps a hang from blocking
    // the tests.
    ASSERT_TRUE(thread->wait(10000));

    EXPECT_THAT(asked, ElementsAre(Pair(1000, Qt::PreciseTimer), Pair(3000, Qt::PreciseTimer),
                                   Pair(5000, Qt::PreciseTimer), Pair(30000, Qt::PreciseTimer)));
}

} // namespace
