#pragma once

#include "platform/sql/Statement.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <optional>

namespace platform::sql {

class Connection;
class ConnectionThread;

/// Runs statements on one SQLite file, off the UI thread: reads on a pool of read-only
/// connections, everything else in order on one write connection.
///
/// Every request is answered by exactly one of its result and fault handlers: later, on the UI
/// thread, and never after the runner's end. Reads are answered in the order asked, and so are
/// writes. A read waits for the batches asked before it, but not for a bulk write.
class Runner final : public QObject
{
public:
    explicit Runner(const QString &path, int maxReaders = 5,
                    std::chrono::milliseconds busyTimeout = std::chrono::seconds(5));
    /// Lets the writes that were asked for finish.
    ~Runner() override;

    /// Rows come as records of `rowType`; without one, as values by column name.
    void execute(const BatchStatement &statement, const record::Type *rowType,
                 ResultHandler onResult, FaultHandler onFault);
    /// Several statements run in one transaction, which the first error rolls back.
    void executeModify(const QList<BatchStatement> &batch, BatchHandler onResult,
                       FaultHandler onFault, ProgressHandler onProgress = {});
    void write(BulkWrite bulk, DoneHandler onWritten, FaultHandler onFault);
    /// Closes the connections once nothing is pending. A later request opens them again.
    void close(DoneHandler onClosed);

    /// Called before the fault handler of a request whose connection cannot be opened.
    FaultHandler connectionErrorHandler;

    /// The read connections in use or kept for reuse.
    int numConnections() const { return int(m_readers.size()); }
    /// Since the last close(), SQLite has called the file corrupt or not a database.
    bool isDamaged() const { return m_damaged; }
    bool isIdle() const { return m_reads.empty() && m_writes.empty() && m_onClosed.empty(); }

private:
    /// Stays on the UI thread, with all that its handlers hold; only `job` travels.
    struct Request
    {
        std::function<void(Connection &)> job;
        DoneHandler onDone;
        FaultHandler onFault;
        ProgressHandler onProgress;
        /// For a batch its number, for a read the number of the last batch before it.
        quint64 batch = 0;
        bool finished = false;
        bool opened = false;
        std::optional<Error> error;
    };

    void queueWrite(Request request);
    void startReads();
    ConnectionThread *takeReader();
    void start(Request &request, ConnectionThread &thread);
    void answerFinished(std::deque<Request> &queue);
    void closeWhenIdle();
    void closeConnections();

    const QString m_path;
    const int m_maxReaders;
    const std::chrono::milliseconds m_busyTimeout;

    std::deque<Request> m_reads;
    std::deque<Request> m_writes;
    std::vector<DoneHandler> m_onClosed;
    quint64 m_batchesQueued = 0;
    quint64 m_batchesAnswered = 0;
    bool m_damaged = false;

    std::unique_ptr<ConnectionThread> m_writer;
    std::vector<std::unique_ptr<ConnectionThread>> m_readers;
    std::vector<ConnectionThread *> m_freeReaders;
};

} // namespace platform::sql
