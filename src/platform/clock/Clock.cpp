#include "platform/clock/Clock.h"

#include <QTimer>

#include <utility>

namespace platform {

Timer Clock::after(std::chrono::milliseconds delay, Timer::Callback callback)
{
    Timer timer;
    timer.m_callback = std::make_shared<Timer::Callback>(std::move(callback));
    schedule(delay, [pending = std::weak_ptr(timer.m_callback)] {
        if (const auto callback = pending.lock())
            std::exchange(*callback, nullptr)();
    });
    return timer;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::schedule(std::chrono::milliseconds delay, std::function<void()> due)
{
    // Qt would let a wait of 2 s or more end up to 5 % early or late.
    QTimer::singleShot(delay, Qt::PreciseTimer, std::move(due));
}

} // namespace platform
