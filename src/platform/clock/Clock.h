#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

/// A call that is due later. Destroying or overwriting the timer cancels it, also from inside the
/// call itself.
class [[nodiscard]] Timer
{
public:
    using Callback = std::function<void()>;

    Timer() = default;
    Timer(Timer &&) = default;
    Timer &operator=(Timer &&) = default;

    /// Neither fired nor cancelled yet.
    bool isActive() const { return m_callback && *m_callback; }
    void cancel() { m_callback.reset(); }

private:
    friend class Clock;

    std::shared_ptr<Callback> m_callback;
};

/// The present moment and every wait of the application, so that tests can set both.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Local time.
    virtual QDateTime now() const = 0;

    /// Calls `callback` once, after `delay`, unless the timer has gone by then.
    Timer after(std::chrono::milliseconds delay, Timer::Callback callback);

protected:
    /// Calls `due` once, on the UI thread, after `delay`.
    virtual void schedule(std::chrono::milliseconds delay, std::function<void()> due) = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;

protected:
    void schedule(std::chrono::milliseconds delay, std::function<void()> due) override;
};

} // namespace platform
