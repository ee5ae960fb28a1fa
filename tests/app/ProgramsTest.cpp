#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "support/Testing.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ProgramsTest : public testing::Test
{
protected:
    ~ProgramsTest() override
    {
        for (QProcess *process : {&app, &server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    /// The compiled-in settings, with every address moved to the server's port.
    QString writeSettings(const QString &base)
    {
        QFile given(SETTINGS_FILE);
        EXPECT_TRUE(given.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(given.readAll());
        text.replace("http://127.0.0.1:8480", base);
        const QString path = data.filePath("settings.ini");
        QFile settings(path);
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(text.toUtf8());
        return path;
    }

    QTemporaryDir data;
    QProcess server;
    QProcess app;
    QByteArray log;
};

TEST_F(ProgramsTest, TheAppFillsItsDatabaseFromTheServerAndReachesTheMainMenu)
{
    server.start(PROGRAMS_DIR "/kelvaro-demo-server", {"--port", "0"});
    ASSERT_TRUE(server.waitForReadyRead(10000)) << "The server does not start";
    const QString greeting = QString::fromUtf8(server.readLine()).trimmed();
    ASSERT_TRUE(greeting.startsWith("Listening on ")) << greeting.toStdString();
    QString base = greeting.mid(13);
    base.chop(1);
    QObject::connect(&server, &QProcess::readyReadStandardOutput,
                     [this] { log += server.readAllStandardOutput(); });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(PROGRAMS_DIR "/kelvaro",
              {"--config", writeSettings(base), "--data-dir", data.path(), "--network", "wifi"});

    // The main menu says that the app has started, as soon as it shows.
    EXPECT_TRUE(support::waitUntil(
        [this] { return log.contains("saveAnalyticsInfo") && log.contains("APP_STARTED"); }, 60s))
        << log.toStdString();
    app.kill();
    app.waitForFinished();

    auto database = QSqlDatabase::addDatabase("QSQLITE", "programs");
    database.setDatabaseName(data.filePath("VorlaApp220.db"));
    ASSERT_TRUE(database.open());
    {
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec("SELECT (SELECT count(*) FROM content), "
                               "(SELECT tijdstip_laatste_update FROM setting)"));
        ASSERT_TRUE(query.next());
        EXPECT_GT(query.value(0).toInt(), 100);
        EXPECT_FALSE(query.value(1).toString().isEmpty());
    }
    database.close();
    database = {};
    QSqlDatabase::removeDatabase("programs");
}

} // namespace
