#pragma once

#include "platform/sql/Statement.h"

namespace kelvaro {

namespace sql = platform::sql;

/// The one gateway to the local database, shared for the run. Every request is answered later, on
/// the UI thread, by its result handler or its fault handler; see platform::sql::Runner.
class ISQLRunnerDelegate
{
public:
    virtual ~ISQLRunnerDelegate() = default;

    /// Queues a read. Without a `rowType` its rows come as values by column name.
    virtual void execute(const sql::BatchStatement &statement,
                         const platform::record::Type *rowType, sql::ResultHandler onResult,
                         sql::FaultHandler onFault) = 0;

    /// Queues a read whose rows come as records of class R; the list is empty when there are none.
    template<typename R, typename Handler>
    void execute(const QString &text, const sql::Parameters &parameters, Handler onRows,
                 sql::FaultHandler onFault)
    {
        auto onResult = [onRows = std::move(onRows)](const sql::Result &result) mutable {
            onRows(platform::record::listOf<R>(result.records));
        };
        execute({text, parameters}, &R::type(), std::move(onResult), std::move(onFault));
    }

    /// Queues a batch. Several statements run in one transaction.
    virtual void executeModify(const QList<sql::BatchStatement> &batch, sql::BatchHandler onResult,
                               sql::FaultHandler onFault, sql::ProgressHandler onProgress = {}) = 0;

    /// Queues the one-transaction write of a refresh step. Reads do not wait for it.
    virtual void write(sql::BulkWrite bulk, sql::DoneHandler onWritten,
                       sql::FaultHandler onFault) = 0;

    /// Closes the connections once nothing is pending. A later request opens them again.
    virtual void close(sql::DoneHandler onClosed) = 0;

    virtual int numConnections() const = 0;
    virtual void setConnectionErrorHandler(sql::FaultHandler handler) = 0;
    /// Since the last close(), SQLite has called the file corrupt or not a database.
    virtual bool isDamaged() const = 0;
    /// Every request has been answered.
    virtual bool isIdle() const = 0;
};

} // namespace kelvaro
