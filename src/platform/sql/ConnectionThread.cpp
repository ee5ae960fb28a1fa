#include "platform/sql/ConnectionThread.h"

namespace platform::sql {

ConnectionThread::ConnectionThread(Connection::Options options)
    : m_options(std::move(options))
{
    // One thread that never retires: Qt ties a connection to the thread that opened it.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

ConnectionThread::~ConnectionThread()
{
    m_thread.start([this] { m_connection.reset(); });
    m_thread.waitForDone();
}

void ConnectionThread::post(Job job, Report report)
{
    m_thread.start([this, job = std::move(job), report = std::move(report)] {
        std::optional<Error> failure;
        try {
            if (!m_connection)
                m_connection.emplace(m_options);
            job(*m_connection);
        } catch (const Error &error) {
            failure = error;
        }
        report(failure, m_connection.has_value());
    });
}

} // namespace platform::sql
