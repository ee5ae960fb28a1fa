/*
 * Runs the two built programs as child processes and judges them from outside. The server's first
 * line of output gives its address, which goes into a settings file for the app. The lines after
 * it, one a request, tell the tests when the app has come to rest and when to kill it. The app is
 * stopped by a kill each time, after which its SQLite file can be opened and its rows counted. The
 * last test runs the server alone, on a pipe that is no longer read.
 */
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "support/Testing.h"

#include <gtest/gtest.h>

#include <random>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// The real kelvaro against the real kelvaro-demo-server.
class ProgramsTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order, so log goes before server, whose output handler
    // writes to it. Waiting here for the end of both processes keeps that handler from running too
    // late, and the temporary folder from being removed under a running program.
    ~ProgramsTest() override
    {
        for (QProcess *process : {&app, &server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void startServer()
    {
        // Port 0 lets the system pick a free port, so the address is known from the greeting
        // alone.
        server.start(PROGRAMS_DIR "/kelvaro-demo-server", {"--port", "0"});
        ASSERT_TRUE(server.waitForReadyRead(10000)) << "The server does not start";
        const QString greeting = QString::fromUtf8(server.readLine()).trimmed();
        ASSERT_TRUE(greeting.startsWith("Listening on ")) << greeting.toStdString();
        base = greeting.mid(13);
        base.chop(1);
        // One line a request.
        QObject::connect(&server, &QProcess::readyReadStandardOutput,
                         [this] { log += server.readAllStandardOutput(); });
    }

    /// The compiled-in settings, with every address moved to the server's port.
    QString writeSettings()
    {
        QFile given(SETTINGS_FILE);
        EXPECT_TRUE(given.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(given.readAll());
        text.replace("http://127.0.0.1:8480", base);
        const QString path = data.filePath("settings.ini");
        QFile settings(path);
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        // The text may stay in a buffer until the file object is destroyed at the return. That is
        // before app.start() runs, since the path is one of its arguments.
        settings.write(text.toUtf8());
        return path;
    }

    void startApp(const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these two the app needs neither a display nor a graphics card.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(PROGRAMS_DIR "/kelvaro",
                  {"--config", writeSettings(), "--data-dir", folder, "--network", "wifi"});
    }

    void stopApp()
    {
        // A kill gives the app no chance to close its database, so what lies in the folder is what
        // it had written by then.
        app.kill();
        app.waitForFinished();
    }

    // The greeting is taken before the handler is connected and so is not counted. A line that has
    // come in half counts once its newline is there.
    int requests() const { return int(log.count('\n')); }

    /// Runs until the main menu has shown and the server has had nothing to do for a while.
    void runToRest()
    {
        // The log runs on over several starts of the app, so the APP_STARTED of an earlier one
        // must not be taken for this one.
        const qsizetype from = log.size();
        // The main menu says that the app has started, as soon as it shows.
        ASSERT_TRUE(support::waitUntil([&] { return log.indexOf("APP_STARTED", from) >= 0; }, 60s))
            << log.mid(from).toStdString();
        // Starting at -1 gives at least one pass. If the count is 57 and a request comes within
        // the second, the pass ends early, 57 differs from 58 and another begins. A second without
        // a request leaves the two equal and ends the loop.
        for (int seen = -1; seen != requests();) {
            seen = requests();
            (void)support::waitUntil([&] { return requests() != seen; }, 1s);
        }
        stopApp();
    }

    /// Rows per table of the database in that folder, after SQLite has checked the whole file.
    QMap<QString, int> tablesIn(const QString &folder)
    {
        QMap<QString, int> counts;
        {
            // The inner block makes the query and the connection go out of scope before
            // removeDatabase(), which must not be called while they are in use. The name is then
            // free for the next call.
            auto database = QSqlDatabase::addDatabase("QSQLITE", "programs");
            database.setDatabaseName(QDir(folder).filePath("VorlaApp220.db"));
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec("PRAGMA integrity_check"));
            EXPECT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), "ok");
            QStringList tables;
            EXPECT_TRUE(query.exec("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (query.next())
                tables.append(query.value(0).toString());
            // The names are gathered first because the same query runs the counts, and a new
            // exec() drops the rows it was stepping through.
            for (const QString &table : tables) {
                // A table name cannot be bound as a parameter, so it is joined into the statement.
                EXPECT_TRUE(query.exec("SELECT count(*) FROM " + table));
                EXPECT_TRUE(query.next());
                counts.insert(table, query.value(0).toInt());
            }
        }
        QSqlDatabase::removeDatabase("programs");
        return counts;
    }

    // Declared before the processes and so destroyed after them, as their files lie in it.
    QTemporaryDir data;
    QProcess server;
    QProcess app;
    QString base;
    QByteArray log;
};

TEST_F(ProgramsTest, TheAppFillsItsDatabaseFromTheServerAndReachesTheMainMenu)
{
    startServer();
    startApp(data.path());
    runToRest();
    const auto tables = tablesIn(data.path());
    // A table that is missing gives 0 and fails like an empty one.
    EXPECT_GT(tables.value("content"), 100);
    EXPECT_GT(tables.value("content_agenda"), 10);
    EXPECT_EQ(tables.value("setting"), 1);
}

TEST_F(ProgramsTest, KilledDuringAFillOrARefreshTheNextStartEndsWithTheWholeCatalogue)
{
    startServer();
    const QString reference = data.filePath("reference");
    startApp(reference);
    runToRest();
    // Only the reference run has made requests so far, so this is the number that one undisturbed
    // fill takes.
    const int fill = requests();
    const auto whole = tablesIn(reference);

    // The fixed seed draws the same numbers on each run, as long as the fill takes as many
    // requests.
    std::mt19937 random(20261229);
    for (const bool refresh : {false, true}) {
        SCOPED_TRACE(refresh ? "refresh" : "first fill");
        const QString folder = data.filePath(refresh ? "refresh" : "fill");
        QDir(folder).removeRecursively();
        if (refresh) {
            startApp(folder);
            runToRest();
        }
        // Somewhere among the requests of a whole fill.
        const int moment = requests() + std::uniform_int_distribution(2, fill)(random);
        // With 100 requests logged and 25 drawn, the kill comes once the log counts 125. Should
        // the app make fewer, the wait ends after 60 seconds and the app is killed all the same.
        startApp(folder);
        (void)support::waitUntil([&] { return requests() >= moment; }, 60s);
        stopApp();
        // An early kill may come before the file exists, and SQLite would open a missing one as a
        // new, empty database. The counts are dropped here: what matters is that the half-filled
        // file passes the integrity check.
        if (QFile::exists(QDir(folder).filePath("VorlaApp220.db")))
            tablesIn(folder);

        // The same folder again, so this start has to go on from what the kill left behind.
        startApp(folder);
        runToRest();
        const auto after = tablesIn(folder);
        for (const auto &[table, rows] : whole.asKeyValueRange())
            EXPECT_EQ(after.value(table), rows) << table.toStdString();
    }
}

TEST_F(ProgramsTest, TheServerKeepsAnsweringWhileNobodyReadsItsOutput)
{
    // As a script starts it: its output is a pipe that is read for the address alone.
    int output[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    // The read end stays open to the end of the test. Were it closed, the server's writes would
    // fail at once instead of meeting a full pipe, which is the case at hand.
    const auto closeReadEnd = qScopeGuard([&] { ::close(output[0]); });
    const QString logFile = data.filePath("server.log");
    // Runs in the child just before the program is loaded. Both ends of the pipe close on exec,
    // but the copy that dup2() makes does not, so the server keeps its output and nothing else of
    // the pipe.
    server.setChildProcessModifier([end = output[1]] { ::dup2(end, STDOUT_FILENO); });
    server.start(PROGRAMS_DIR "/kelvaro-demo-server", {"--port", "0", "--log", logFile});
    ::close(output[1]);
    QByteArray greeting;
    // Reads byte by byte so as to stop right at the newline. The poll limits the wait for each
    // byte, and a read of 0 means that the server has ended, which shows because this process has
    // closed its own write end.
    for (char byte = 0; byte != '\n';) {
        pollfd ready{output[0], POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "The server does not start";
        ASSERT_EQ(::read(output[0], &byte, 1), 1) << "The server has ended";
        greeting += byte;
    }
    ASSERT_TRUE(greeting.startsWith("Listening on ")) << greeting.toStdString();

    // A line of a kilobyte for each: sixteen times what a pipe holds.
    constexpr int requests = 1000;
    const QUrl page(QString::fromUtf8(greeting.mid(13).trimmed()) + QString(1000, u'x'));
    QNetworkAccessManager client;
    client.setTransferTimeout(10000);
    for (int request = 0; request < requests; ++request) {
        const std::unique_ptr<QNetworkReply> reply(client.get(QNetworkRequest(page)));
        ASSERT_TRUE(support::waitUntil([&] { return reply->isFinished(); }));
        // A request that is cut off by the transfer timeout is finished too, but has no status and
        // gives 0. So a server that hangs on its full output fails here.
        ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404)
            << "request " << request;
    }
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The slash before and the newline after make a match a whole path at the end of its line.
    EXPECT_EQ(log.readAll().count("/" + QByteArray(1000, 'x') + "\n"), requests);
}

} // namespace
