/*
 * Lets GoogleTest print Qt values readably, and gives tests an event loop to wait in, fixture
 * files and fixed local times.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QTimer>

// A null string prints as (absent) and an empty one as "", so that a failed comparison of the two
// can be told apart.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << (text.isNull() ? "(absent)" : QDebug::toString(text).toStdString());
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << QDebug::toString(bytes.left(200)).toStdString();
}

void PrintTo(const QDateTime &moment, std::ostream *out)
{
    *out << moment.toString(Qt::ISODate).toStdString();
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << QDebug::toString(value).toStdString();
}

namespace support {

bool waitUntil(const std::function<bool()> &condition, std::chrono::seconds limit)
{
    // Wakes the loop for conditions that another thread fulfils without posting an event.
    QTimer heartbeat;
    heartbeat.start(2);

    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that holds already returns true without
    // running the loop.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions alone, so objects given to deleteLater() would
        // otherwise live on through the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QByteArray fixture(const QString &name)
{
    QFile file(FIXTURES_DIR "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QDateTime at(const QString &moment)
{
    return QDateTime::fromString(moment, "yyyy-MM-dd hh:mm:ss");
}

} // namespace support
