/*
 * Collects the SQL that the process runs and times it again on its own. install() registers a hook
 * that SQLite calls for each new connection, and the hook makes onTrace hear of every finished
 * statement there. Statements are kept only between startRecording() and stopRecording(); the list
 * then goes to replay(). The list and its flag are shared by all connections, so each access holds
 * recordMutex.
 */
#include "bench/SqlTrace.h"

#include "platform/sql/Connection.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

namespace bench {
namespace {

std::mutex recordMutex;
bool recording = false;
QStringList recorded;

int onTrace(unsigned type, void *, void *statement, void *)
{
    if (type != SQLITE_TRACE_PROFILE)
        return 0;

    // Connections may finish statements on different threads, so the flag is read under the same
    // lock that guards the list.
    const std::scoped_lock lock(recordMutex);
    if (!recording)
        return 0;
    // The expanded text is allocated by SQLite and must go back through sqlite3_free(), which
    // accepts the null that a failed expansion gives.
    char *text = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (text)
        recorded.append(QString::fromUtf8(text));
    sqlite3_free(text);
    return 0;
}

int traceConnection(sqlite3 *connection, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, onTrace, nullptr);
    return SQLITE_OK;
}

} // namespace

void SqlTrace::install()
{
    // The extension starts SQLite, after which the app can no longer set it up.
    platform::sql::setUpEngine();
    // SQLite's way to reach connections that another library opens.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

void SqlTrace::startRecording()
{
    const std::scoped_lock lock(recordMutex);
    recorded.clear();
    recording = true;
}

QStringList SqlTrace::stopRecording()
{
    const std::scoped_lock lock(recordMutex);
    recording = false;
    return std::exchange(recorded, {});
}

// Where install() has run, this connection is traced too, so stop recording first or the replay is
// noted as well. Opening the file is not timed, but preparing each statement is. A statement that
// does not prepare is passed over, and one that writes fails at its first step, which ends its
// loop.
double SqlTrace::replay(const QString &file, const QStringList &statements)
{
    sqlite3 *connection = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &connection, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        throw std::runtime_error("Cannot open " + file.toStdString());
    QElapsedTimer timer;
    timer.start();
    for (const QString &text : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(connection, text.toUtf8().constData(), -1, &statement, nullptr)
            == SQLITE_OK) {
            // Every value is read, as the app reads it.
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    sqlite3_column_blob(statement, column);
                    sqlite3_column_bytes(statement, column);
                }
            }
        }
        sqlite3_finalize(statement);
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    sqlite3_close(connection);
    return elapsed;
}

} // namespace bench
