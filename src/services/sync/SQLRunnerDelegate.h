/*
 * Implements the database gateway by handing each request to one platform runner, which it owns.
 * Handlers are moved along unchanged, so results and faults go from the runner straight to the
 * requester. The delegate keeps no state besides the runner.
 */
#pragma once

#include "platform/sql/Runner.h"
#include "services/sync/ISQLRunnerDelegate.h"

namespace kelvaro {

/// Opens nothing before the first request, so it can be made before the file exists.
class SQLRunnerDelegate final : public ISQLRunnerDelegate
{
public:
    explicit SQLRunnerDelegate(const QString &path, int maxReaders = 5)
        : m_runner(path, maxReaders)
    {
    }

    using ISQLRunnerDelegate::execute;
    // The typed template in the interface ends up here with R's type. The using-declaration above
    // keeps that template visible, since an override by the same name would hide it.
    void execute(const sql::BatchStatement &statement, const platform::record::Type *rowType,
                 sql::ResultHandler onResult, sql::FaultHandler onFault) override
    {
        m_runner.execute(statement, rowType, std::move(onResult), std::move(onFault));
    }

    // The interface's default for `onProgress` does not apply to calls made through this class,
    // which must pass all four arguments.
    void executeModify(const QList<sql::BatchStatement> &batch, sql::BatchHandler onResult,
                       sql::FaultHandler onFault, sql::ProgressHandler onProgress) override
    {
        m_runner.executeModify(batch, std::move(onResult), std::move(onFault),
                               std::move(onProgress));
    }

    void write(sql::BulkWrite bulk, sql::DoneHandler onWritten, sql::FaultHandler onFault) override
    {
        m_runner.write(std::move(bulk), std::move(onWritten), std::move(onFault));
    }

    void close(sql::DoneHandler onClosed) override { m_runner.close(std::move(onClosed)); }
    int numConnections() const override { return m_runner.numConnections(); }
    // Assigns the runner's single handler, so a second call replaces the first.
    void setConnectionErrorHandler(sql::FaultHandler handler) override
    {
        m_runner.connectionErrorHandler = std::move(handler);
    }
    bool isDamaged() const override { return m_runner.isDamaged(); }
    bool isIdle() const override { return m_runner.isIdle(); }

private:
    sql::Runner m_runner;
};

} // namespace kelvaro
