#pragma once

#include "platform/sql/Statement.h"

#include <QSqlDatabase>

#include <chrono>

namespace platform::sql {

/// Sets SQLite up for this process, once. It must come before SQLite starts: the first
/// connection calls it, and so must whatever else uses SQLite before that.
void setUpEngine();

/// One open connection to an SQLite file. It blocks, belongs to the thread that made it, and
/// throws Error.
class Connection
{
public:
    struct Options
    {
        QString path;
        /// How long a statement waits for another connection's lock.
        std::chrono::milliseconds busyTimeout;
        /// Only a writable connection creates a missing file.
        bool writable = false;
    };

    explicit Connection(const Options &options);
    Q_DISABLE_COPY_MOVE(Connection)

    Result run(const BatchStatement &statement, const record::Type *rowType = nullptr);
    /// More than one statement runs in a transaction, whose begin and commit count as steps.
    QList<Result> runBatch(const QList<BatchStatement> &batch, const ProgressHandler &onProgress);
    void write(const BulkWrite &bulk);

private:
    /// Holds the connection's place in Qt's register, which must outlast every handle to it.
    struct Registration
    {
        Registration();
        ~Registration();
        const QString name;
    };

    void inTransaction(const std::function<void()> &work);
    QString replaceStatement(const Destination &destination);

    Registration m_registration;
    QSqlDatabase m_database;
};

} // namespace platform::sql
