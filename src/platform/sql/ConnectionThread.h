#pragma once

#include "platform/sql/Connection.h"

#include <QThreadPool>

#include <optional>

namespace platform::sql {

/// A connection on a thread of its own, which runs jobs in the order given.
class ConnectionThread
{
public:
    using Job = std::function<void(Connection &)>;
    /// Called on the connection's thread when a job is over.
    using Report = std::function<void(const std::optional<Error> &, bool opened)>;

    explicit ConnectionThread(Connection::Options options);
    /// Waits for the jobs that were posted.
    ~ConnectionThread();
    Q_DISABLE_COPY_MOVE(ConnectionThread)

    /// A connection that is not open yet, or could not be opened before, is opened first.
    void post(Job job, Report report);

private:
    const Connection::Options m_options;
    std::optional<Connection> m_connection;
    QThreadPool m_thread;
};

} // namespace platform::sql
