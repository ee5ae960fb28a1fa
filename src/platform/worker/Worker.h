#pragma once

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace platform {

/// Runs work that would stall the UI thread, one job at a time, and hands each result back in
/// order. The destructor waits for the running job; no result arrives after it.
class Worker final : public QObject
{
public:
    Worker() { m_pool.setMaxThreadCount(1); }
    ~Worker() override
    {
        m_pool.clear();
        m_pool.waitForDone();
    }

    /// Calls `work()` on the worker's thread, then `done(result)` on the UI thread.
    template<typename Work, typename Done>
    void run(Work work, Done done)
    {
        ++m_pendingJobs;
        // Handed over, never copied, so that what `done` holds is released on the UI thread.
        auto handler = std::make_shared<Done>(std::move(done));
        m_pool.start([this, work = std::move(work), handler = std::move(handler)]() mutable {
            auto deliver = [this, result = work(), handler = std::move(handler)]() mutable {
                --m_pendingJobs;
                (*handler)(std::move(result));
            };
            QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
        });
    }

    bool isIdle() const { return m_pendingJobs == 0; }

private:
    QThreadPool m_pool;
    int m_pendingJobs = 0;
};

} // namespace platform
