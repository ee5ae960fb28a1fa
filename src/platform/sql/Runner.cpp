/*
 * Runs SQL requests on background connections, one for writing and several for reading, and
 * answers them on the runner's own thread. Requests wait in two queues, m_reads and m_writes;
 * start() hands a job to a connection's thread, whose report comes back as a queued call to
 * answerFinished(). Each queue is answered from its front, in the order of asking, even where a
 * later read finishes sooner. A read starts only after the batches queued before it are answered,
 * so that it sees their changes.
 */
#include "platform/sql/Runner.h"

#include "platform/sql/ConnectionThread.h"

#include <QPointer>

namespace platform::sql {

Runner::Runner(const QString &path, int maxReaders, std::chrono::milliseconds busyTimeout)
    : m_path(path)
    , m_maxReaders(maxReaders)
    , m_busyTimeout(busyTimeout)
{
}

Runner::~Runner()
{
    // This waits for the posted jobs, whose reports still use `this`. Their answers are queued
    // calls to this object and are dropped with it, so no handler runs.
    closeConnections();
}

void Runner::execute(const BatchStatement &statement, const record::Type *rowType,
                     ResultHandler onResult, FaultHandler onFault)
{
    // The job fills this on the connection's thread, and onDone empties it on the runner's thread
    // after the job is over, so it needs no lock. `rowType` is kept as a pointer and must outlive
    // the read.
    const auto result = std::make_shared<Result>();
    m_reads.push_back({
        .job = [=](Connection &connection) { *result = connection.run(statement, rowType); },
        .onDone = [result,
                   onResult = std::move(onResult)] { onResult(std::exchange(*result, {})); },
        .onFault = std::move(onFault),
        .batch = m_batchesQueued,
    });
    startReads();
}

void Runner::executeModify(const QList<BatchStatement> &batch, BatchHandler onResult,
                           FaultHandler onFault, ProgressHandler onProgress)
{
    // Writes run and are answered in order, so progress always belongs to the oldest one.
    const auto progress = [this, wanted = bool(onProgress)](int done, int total) {
        // Progress is posted from the writer's thread before the report of the same batch, so that
        // batch is still at the front when this runs.
        if (wanted)
            QMetaObject::invokeMethod(this,
                                      [=, this] { m_writes.front().onProgress(done, total); });
    };
    const auto results = std::make_shared<QList<Result>>();
    queueWrite({
        .job = [=](Connection &connection) { *results = connection.runBatch(batch, progress); },
        .onDone = [results, onResult = std::move(onResult)] { onResult(*results); },
        .onFault = std::move(onFault),
        .onProgress = std::move(onProgress),
        .batch = ++m_batchesQueued,
    });
}

void Runner::write(BulkWrite bulk, DoneHandler onWritten, FaultHandler onFault)
{
    // A bulk write takes no batch number, so reads queued after it do not wait for it.
    queueWrite({
        .job = [bulk = std::move(bulk)](Connection &connection) { connection.write(bulk); },
        .onDone = std::move(onWritten),
        .onFault = std::move(onFault),
    });
}

void Runner::close(DoneHandler onClosed)
{
    m_onClosed.push_back(std::move(onClosed));
    // Queued, so that the handler runs after close() has returned, even when nothing is pending.
    // Requests made before the queues are empty put the closing off.
    QMetaObject::invokeMethod(this, &Runner::closeWhenIdle, Qt::QueuedConnection);
}

void Runner::queueWrite(Request request)
{
    if (!m_writer)
        m_writer =
            std::make_unique<ConnectionThread>(Connection::Options{m_path, m_busyTimeout, true});
    start(m_writes.emplace_back(std::move(request)), *m_writer);
}

void Runner::startReads()
{
    for (Request &read : m_reads) {
        // start() takes the job out of a request, so an empty one is already running or finished.
        if (!read.job)
            continue;
        // With two batches queued, a read carries 2 and waits until m_batchesAnswered is 2. Later
        // reads never carry a lower number, so the loop can stop at the first that must wait;
        // answerFinished() tries again.
        ConnectionThread *reader = read.batch <= m_batchesAnswered ? takeReader() : nullptr;
        if (!reader)
            return;
        start(read, *reader);
    }
}

ConnectionThread *Runner::takeReader()
{
    if (!m_freeReaders.empty()) {
        ConnectionThread *reader = m_freeReaders.back();
        m_freeReaders.pop_back();
        return reader;
    }
    if (numConnections() >= m_maxReaders)
        return nullptr;
    const Connection::Options options{m_path, m_busyTimeout, false};
    return m_readers.emplace_back(std::make_unique<ConnectionThread>(options)).get();
}

void Runner::start(Request &request, ConnectionThread &thread)
{
    // A deque keeps `request` in place until it has been answered.
    const auto finish = [this, &request, &thread](const std::optional<Error> &error, bool opened) {
        request.finished = true;
        request.opened = opened;
        request.error = error;
        const bool isRead = &thread != m_writer.get();
        // Freed before the answers, so that a handler's new read can use this reader at once.
        if (isRead)
            m_freeReaders.push_back(&thread);
        answerFinished(isRead ? m_reads : m_writes);
    };
    thread.post(std::exchange(request.job, {}), [this, finish](const auto &error, bool opened) {
        QMetaObject::invokeMethod(
            this, [=] { finish(error, opened); }, Qt::QueuedConnection);
    });
}

void Runner::answerFinished(std::deque<Request> &queue)
{
    const QPointer alive(this);
    while (!queue.empty() && queue.front().finished) {
        // Taken off the queue first, because a handler may add requests or destroy the runner. A
        // failed batch counts as answered too; otherwise the reads behind it would wait forever.
        const Request request = std::move(queue.front());
        queue.pop_front();
        m_batchesAnswered = std::max(m_batchesAnswered, request.batch);

        if (!request.error) {
            request.onDone();
        } else {
            m_damaged = m_damaged || request.error->cause == Error::Cause::DamagedFile;
            if (!request.opened && connectionErrorHandler)
                connectionErrorHandler(*request.error);
            if (request.onFault)
                request.onFault(*request.error);
        }
        if (!alive)
            return;
    }
    startReads();
    closeWhenIdle();
}

void Runner::closeWhenIdle()
{
    if (m_onClosed.empty() || !m_reads.empty() || !m_writes.empty())
        return;
    closeConnections();
    m_damaged = false;
    // The list is emptied before the handlers run, so a handler that calls close() again starts a
    // new one. Later requests open new connections.
    for (const auto &onClosed : std::exchange(m_onClosed, {}))
        onClosed();
}

void Runner::closeConnections()
{
    // The writer goes last, because only it can fold the log back into the file.
    m_freeReaders.clear();
    m_readers.clear();
    m_writer.reset();
}

} // namespace platform::sql
