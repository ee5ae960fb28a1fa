/*
 * Gives the least time that the app's work could take, by doing it again without the app: recorded
 * calls over a bare HTTP client, rows and searches through plain SQLite. The database work runs on
 * scratch copies, which are replaced if they exist, so the measured database keeps its rows.
 * Preparation such as reading rows or building the search table is done before the timer starts.
 * Database wraps the connection, and Rows carries a table's values from readRows() to insert().
 */
#include "bench/Floors.h"

#include "platform/remoting/RemotingMessages.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

QNetworkRequest requestFor(const demo::DemoServer &server, const demo::Call &call)
{
    // A call without a method is a plain GET, described by its path and query items. The others go
    // to the gateway as a POST, whose body downloadAgain() encodes.
    if (call.method.isEmpty()) {
        QUrl url = server.url(call.query.path);
        QUrlQuery query;
        for (auto item = call.query.items.begin(); item != call.query.items.end(); ++item)
            query.addQueryItem(item.key(), item.value());
        url.setQuery(query);
        return QNetworkRequest(url);
    }
    QNetworkRequest request(server.gatewayUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(platform::amfContentType));
    return request;
}

/// Plain SQLite, which throws on a failure.
class Database
{
public:
    explicit Database(const QString &file)
    {
        if (sqlite3_open(file.toUtf8().constData(), &m_connection) != SQLITE_OK)
            throw std::runtime_error("Cannot open " + file.toStdString());
        // With a write-ahead log and NORMAL, a commit does not wait for a sync of the disk; the
        // syncs come with the checkpoints.
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = NORMAL");
    }
    // sqlite3_close refuses to close while a statement is open, so whatever prepare() gave must be
    // finalized before the Database goes.
    ~Database() { sqlite3_close(m_connection); }
    Q_DISABLE_COPY_MOVE(Database)

    void run(const QString &text)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_connection, text.toUtf8().constData(), nullptr, nullptr, &error)
            != SQLITE_OK) {
            // Copied before sqlite3_free, since the text belongs to SQLite.
            const std::string message = error ? error : "";
            sqlite3_free(error);
            throw std::runtime_error(text.toStdString() + ": " + message);
        }
    }

    // The caller owns the statement and must finalize it.
    sqlite3_stmt *prepare(const QString &text)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_connection, text.toUtf8().constData(), -1, &statement, nullptr)
            != SQLITE_OK)
            throw std::runtime_error(text.toStdString() + ": " + sqlite3_errmsg(m_connection));
        return statement;
    }

    // SQLite's own tables are left out. The names are all collected before the method returns, so
    // the caller may change the tables while it goes through them.
    QStringList tables()
    {
        QStringList names;
        sqlite3_stmt *statement = prepare(
            u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"_s);
        while (sqlite3_step(statement) == SQLITE_ROW)
            names.append(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        return names;
    }

private:
    sqlite3 *m_connection = nullptr;
};

/// One table's rows, each value as SQLite gave it.
struct Rows
{
    QString table;
    int columns = 0;
    // Row after row in one flat list: the value of row r and column c is at r * columns + c. The
    // values are owned copies that the destructor frees. A move hands them over, and as only
    // moving is declared, no copy can free them twice.
    std::vector<sqlite3_value *> values;

    Rows() = default;
    Rows(Rows &&) = default;
    ~Rows()
    {
        for (sqlite3_value *value : values)
            sqlite3_value_free(value);
    }
};

Rows readRows(Database &database, const QString &table)
{
    Rows rows;
    rows.table = table;
    sqlite3_stmt *statement = database.prepare(u"SELECT * FROM "_s + table);
    rows.columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // A column's value is valid only until the next step, so each is duplicated. The duplicate
        // keeps its type, so NULLs, numbers and blobs go back as they were.
        for (int column = 0; column < rows.columns; ++column)
            rows.values.push_back(sqlite3_value_dup(sqlite3_column_value(statement, column)));
    }
    sqlite3_finalize(statement);
    return rows;
}

// Values are bound by position, so the table must have the same columns in the same order as when
// readRows() read it. A table without rows costs nothing, not even a transaction.
void insert(Database &database, const Rows &rows)
{
    if (rows.values.empty())
        return;
    QStringList places(rows.columns, u"?"_s);
    sqlite3_stmt *statement =
        database.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(rows.table, places.join(u", ")));
    database.run(u"BEGIN IMMEDIATE"_s);
    // With 3 columns and 6 values, first is 0 and then 3. SQLite counts parameters from 1, hence
    // column + 1.
    for (std::size_t first = 0; first < rows.values.size(); first += rows.columns) {
        for (int column = 0; column < rows.columns; ++column)
            sqlite3_bind_value(statement, column + 1, rows.values[first + column]);
        sqlite3_step(statement);
        // Makes the statement ready for the next row, whose values replace the bound ones.
        sqlite3_reset(statement);
    }
    database.run(u"COMMIT"_s);
    sqlite3_finalize(statement);
}

/// The texts that a search compares, as the app's search statement names them.
constexpr const char *searchedColumns[] = {
    "c.titel",
    "c.straatnaam",
    "c.plaatsnaam",
    "c.omschrijving_kort_1",
    "c.omschrijving_kort_2",
    "c.omschrijving_kort_3",
    "c.omschrijving_lang",
    "c.url_film",
    "h.benaming_nl",
    "s.benaming_nl",
    "i.benaming_nl",
    "si.benaming_nl",
};

/// The listings that the kinds' searches walk.
constexpr const char *searchedKinds[] = {
    "content_overnachten", "content_eten_en_drinken", "content_bedrijven",    "content_winkelen",
    "content_agenda",      "content_activiteiten",    "content_hulpdiensten", "content_over_vorla",
};

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so an earlier file has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("Cannot copy " + from.toStdString());
}

} // namespace

Download downloadAgain(const demo::DemoServer &server, const QList<demo::Call> &calls)
{
    // One client serves all the calls, so it can keep its connection open between them instead of
    // connecting anew each time.
    QNetworkAccessManager client;
    Download download;
    QElapsedTimer timer;
    timer.start();
    quint32 number = 0;
    for (const demo::Call &call : calls) {
        const QNetworkRequest request = requestFor(server, call);
        // The message number rises with the gateway calls only, beginning at 1; a plain GET does
        // not use one up.
        QNetworkReply *reply =
            call.method.isEmpty()
                ? client.get(request)
                : client.post(request, platform::encodeCall(
                                           {call.source, call.source, call.method, call.arguments},
                                           ++number, u"bench"_s));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The next call goes out only when this answer has ended, so the total is the sum of the
        // round trips and not their overlap.
        loop.exec();
        const qint64 size = reply->readAll().size();
        download.bytes += size;
        download.largest = std::max(download.largest, size);
        reply->deleteLater();
    }
    download.ms = double(timer.nsecsElapsed()) / 1e6;
    return download;
}

double insertAgain(const QString &databaseFile, const QString &scratchFile)
{
    copyFile(databaseFile, scratchFile);
    Database database(scratchFile);
    std::vector<Rows> tables;
    // Every table's rows are in memory before the first insert, so the timer covers no reading.
    for (const QString &table : database.tables()) {
        tables.push_back(readRows(database, table));
        database.run(u"DELETE FROM "_s + table);
    }
    // Rebuilds the file without the pages that the deletes freed, so the inserts have to make it
    // grow as in a first fill. VACUUM cannot run inside a transaction, and none is open here.
    database.run(u"VACUUM"_s);

    QElapsedTimer timer;
    timer.start();
    for (const Rows &rows : tables)
        insert(database, rows);
    return double(timer.nsecsElapsed()) / 1e6;
}

double searchAgain(const QString &databaseFile, const QString &scratchFile, const QString &text)
{
    QFile::remove(scratchFile);
    QStringList selected;
    QStringList names;
    for (const char *column : searchedColumns) {
        // "c.titel" becomes the column c_titel. The table's letter stays in the name because
        // several tables have a benaming_nl.
        const QString name = QString::fromLatin1(column).replace(u'.', u'_');
        selected.append(u"%1 AS %2"_s.arg(QLatin1StringView(column), name));
        names.append(name);
    }
    QStringList kinds;
    for (const char *kind : searchedKinds)
        kinds.append(u"SELECT content_id FROM source.%1"_s.arg(QLatin1StringView(kind)));
    {
        // The connection that builds the table is closed at the end of this block, so the timed
        // queries run on a fresh one without the source attached and with an empty page cache.
        Database scratch(scratchFile);
        scratch.run(u"ATTACH DATABASE '%1' AS source"_s.arg(
            QString(databaseFile).replace(u"'"_s, u"''"_s)));
        // UNION names each listing once, even if several kinds hold it. The outer joins keep a
        // listing that has no indeling or subindeling; its NULL name then matches no pattern.
        scratch.run(
            u"CREATE TABLE searched AS SELECT %1 FROM source.content c"
            " INNER JOIN source.hoofdcategorie h ON h.hoofdcategorie_id = c.hoofdcategorie_id"
            " INNER JOIN source.subcategorie s ON s.subcategorie_id = c.subcategorie_id"
            " LEFT OUTER JOIN source.indeling i ON i.indeling_id = c.indeling_id"
            " LEFT OUTER JOIN source.subindeling si ON si.subindeling_id = c.subindeling_id"
            " WHERE c.content_id IN (%2)"_s.arg(selected.join(u", "), kinds.join(u" UNION ")));
    }

    Database scratch(scratchFile);
    QElapsedTimer timer;
    timer.start();
    for (const QString &word : text.split(u' ')) {
        // The same :pattern stands at every column and counts as one parameter, so a single bind
        // at index 1 fills them all.
        sqlite3_stmt *statement =
            scratch.prepare(u"SELECT rowid FROM searched WHERE "_s
                            + names.join(u" LIKE :pattern OR ") + u" LIKE :pattern"_s);
        // The word "zee" becomes "%zee%". SQLITE_STATIC makes SQLite use these bytes in place, so
        // the array must live until the statement is finalized.
        const QByteArray pattern = (u'%' + word + u'%').toUtf8();
        sqlite3_bind_text(statement, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW)
            sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void multiplyListings(const QString &databaseFile, const QString &copyFile, int factor)
{
    // Qualified because the parameter copyFile hides the function of that name.
    bench::copyFile(databaseFile, copyFile);
    Database database(copyFile);
    // Far above the island's own ids.
    constexpr int Offset = 10'000'000;
    // One transaction spans all the tables. If a statement throws, the connection closes before
    // the COMMIT and the copy keeps only its first listings.
    database.run(u"BEGIN IMMEDIATE"_s);
    for (const QString &kind :
         {u"overnachten"_s, u"eten_en_drinken"_s, u"bedrijven"_s, u"winkelen"_s, u"agenda"_s,
          u"activiteiten"_s, u"hulpdiensten"_s, u"over_vorla"_s, QString()}) {
        const QString table = kind.isEmpty() ? u"content"_s : u"content_"_s + kind;
        // A kind's table has a key of its own beside content_id, such as content_agenda_id, and
        // both must move. The empty kind stands for the content table itself, where content_id is
        // enough.
        const QString ownKey =
            kind.isEmpty() ? QString() : u", %1_id = %1_id + %2"_s.arg(table).arg(Offset);
        // A table made from a SELECT takes over no keys or constraints, so shifting the ids in
        // place cannot collide.
        database.run(u"CREATE TEMP TABLE copied AS SELECT * FROM "_s + table);
        // The shift adds up from round to round: listing 5 comes back as 10000005, then 20000005.
        // A factor of 10 makes 9 rounds, which with the first rows gives ten times as many. Every
        // table moves by the same offset, so a kind's rows still meet their content rows.
        for (int round = 1; round < factor; ++round) {
            database.run(
                u"UPDATE copied SET content_id = content_id + %1%2"_s.arg(Offset).arg(ownKey));
            database.run(u"INSERT INTO %1 SELECT * FROM copied"_s.arg(table));
        }
        database.run(u"DROP TABLE copied"_s);
    }
    database.run(u"COMMIT"_s);
}

} // namespace bench
