#include "platform/sql/Connection.h"

#include "platform/sql/Query.h"

#include <QSqlError>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace platform::sql {
namespace {

QString uniqueName()
{
    static std::atomic<quint64> count;
    return u"platform.sql.%1"_s.arg(++count);
}

} // namespace

void setUpEngine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // SQLite counts every allocation of every connection under one lock of the process, for
        // statistics that nothing here reads: the readers, each on a thread of its own, spent
        // more time waiting for that lock than reading.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    });
}

Connection::Registration::Registration()
    : name(uniqueName())
{
}

Connection::Registration::~Registration()
{
    QSqlDatabase::removeDatabase(name);
}

Connection::Connection(const Options &options)
    : m_database((setUpEngine(), QSqlDatabase::addDatabase(u"QSQLITE"_s, m_registration.name)))
{
    QString connectOptions = u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(options.busyTimeout.count());
    if (!options.writable)
        connectOptions += u";QSQLITE_OPEN_READONLY";
    m_database.setDatabaseName(options.path);
    m_database.setConnectOptions(connectOptions);
    if (!m_database.open())
        throw errorOf(m_database.lastError());

    if (options.writable) {
        // Readers go on during a write. A power cut can lose the last commits, never their order.
        run({u"PRAGMA journal_mode = WAL"_s});
        run({u"PRAGMA synchronous = NORMAL"_s});
        // Otherwise the log keeps the size of the largest transaction.
        run({u"PRAGMA journal_size_limit = 4194304"_s});
    }
}

Result Connection::run(const BatchStatement &statement, const record::Type *rowType)
{
    Query query(m_database, statement.text);
    query.execute(statement.parameters);
    if (rowType)
        return {.records = query.records(*rowType)};
    return {.rows = query.rows()};
}

QList<Result> Connection::runBatch(const QList<BatchStatement> &batch,
                                   const ProgressHandler &onProgress)
{
    QList<Result> results;
    if (batch.size() == 1) {
        results.append(run(batch.first()));
        onProgress(1, 1);
        return results;
    }

    const int total = int(batch.size()) + 2;
    int done = 0;
    inTransaction([&] {
        onProgress(++done, total);
        for (const auto &statement : batch) {
            results.append(run(statement));
            onProgress(++done, total);
        }
    });
    onProgress(total, total);
    return results;
}

void Connection::write(const BulkWrite &bulk)
{
    const auto produced = bulk.produce();
    if (const auto *error = std::get_if<Error>(&produced))
        throw *error;
    const auto &records = std::get<record::List<record::Record>>(produced);
    if (records.isEmpty())
        return;

    const Destination &destination = bulk.destination;
    inTransaction([&] {
        if (destination.deleteFirst)
            run({u"DELETE FROM "_s + destination.table});
        Query query(m_database, destination.statement.isEmpty() ? replaceStatement(destination)
                                                                : destination.statement);
        query.executeForEach(records, *bulk.type);
    });
}

void Connection::inTransaction(const std::function<void()> &work)
{
    run({u"BEGIN IMMEDIATE"_s});
    try {
        work();
        run({u"COMMIT"_s});
    } catch (...) {
        // Fails harmlessly where the engine has rolled back by itself, as on a full disk.
        m_database.rollback();
        throw;
    }
}

QString Connection::replaceStatement(const Destination &destination)
{
    Query probe(m_database, u"SELECT * FROM %1 LIMIT 0"_s.arg(destination.table));
    probe.execute({});
    QStringList columns = probe.columns();
    columns.removeIf([&](const auto &name) { return destination.omittedColumns.contains(name); });
    return u"REPLACE INTO %1 (%2) VALUES (:%3)"_s.arg(destination.table, columns.join(u", "),
                                                      columns.join(u", :"));
}

} // namespace platform::sql
