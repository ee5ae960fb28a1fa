/*
 * Turns a post's time stamp into a short age by trying ever smaller units and returning at the
 * first that is above zero.
 */
#include "vo/info/TweetVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

QString TweetVO::tijdIndicatie(const QDateTime &now) const
{
    QDateTime posted = QDateTime::fromString(created_at, Qt::RFC2822Date);
    if (!posted.isValid())
        posted = QDateTime::fromString(created_at, Qt::ISODate);
    // An unreadable stamp counts as age 0 and ends as "0s"; so does one later than `now`, whose
    // negative age passes none of the tests below.
    const qint64 age = posted.isValid() ? posted.msecsTo(now) : 0;
    if (const qint64 days = age / 86400000; days > 0)
        return QString::number(days) + u'd';
    // 90 minutes is 5400000 ms: no whole day, one whole hour, so "1u"; the other 30 minutes are
    // dropped.
    if (const qint64 hours = (age / 3600000) % 24; hours > 0)
        return QString::number(hours) + u'u';
    if (const qint64 minutes = (age / 60000) % 60; minutes > 0)
        return QString::number(minutes) + u'm';
    return QString::number(qMax<qint64>(0, (age / 1000) % 60)) + u's';
}

} // namespace kelvaro
