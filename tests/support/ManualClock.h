#pragma once

#include "platform/clock/Clock.h"

#include <map>

namespace support {

/// A clock that stands still until a test moves it.
class ManualClock final : public platform::Clock
{
public:
    /// By default a Wednesday morning in summer.
    explicit ManualClock(const QDateTime &now = QDateTime({2026, 6, 17}, {10, 0}))
        : m_start(now)
    {
    }

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }

    /// Sets the date and time, as a user may; timers keep their remaining time.
    void setNow(const QDateTime &now) { m_start = now.addMSecs(-m_elapsed.count()); }

    /// Lets time pass, and fires the timers that fall due, each at its own moment.
    void advance(std::chrono::milliseconds time)
    {
        const auto end = m_elapsed + time;
        while (!m_timers.empty() && m_timers.begin()->first <= end) {
            const auto timer = m_timers.extract(m_timers.begin());
            m_elapsed = timer.key();
            timer.mapped()();
        }
        m_elapsed = end;
    }

    /// Counts cancelled ones too, until their moment has passed.
    std::size_t pendingTimers() const { return m_timers.size(); }

protected:
    void schedule(std::chrono::milliseconds delay, std::function<void()> due) override
    {
        m_timers.emplace(m_elapsed + delay, std::move(due));
    }

private:
    QDateTime m_start;
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, std::function<void()>> m_timers;
};

} // namespace support
