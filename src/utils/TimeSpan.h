/*
 * Keeps a length of time as one signed count of milliseconds, m_total, and works out each part or
 * total from it on request. The from functions scale their argument to milliseconds and hand it to
 * the constructor, so fractions are welcome: fromHours(1.5) holds 5400000. For that span hours()
 * gives 1 and minutes() 30, while totalHours() gives 1.5.
 */
#pragma once

#include <QDateTime>

#include <cmath>

namespace kelvaro {

/// Elapsed time in whole milliseconds. Its parts are cut toward zero and carry its sign.
class TimeSpan
{
public:
    static constexpr qint64 MILLISECONDS_IN_SECOND = 1000;
    static constexpr qint64 MILLISECONDS_IN_MINUTE = 60 * MILLISECONDS_IN_SECOND;
    static constexpr qint64 MILLISECONDS_IN_HOUR = 60 * MILLISECONDS_IN_MINUTE;
    static constexpr qint64 MILLISECONDS_IN_DAY = 24 * MILLISECONDS_IN_HOUR;

    // Rounds down, not toward zero: 1.9 is kept as 1, but -1.1 as -2.
    explicit TimeSpan(double milliseconds)
        : m_total(static_cast<qint64>(std::floor(milliseconds)))
    {
    }

    // Negative when `to` lies before `from`; Qt counts 0 when either date is invalid.
    static TimeSpan fromDates(const QDateTime &from, const QDateTime &to)
    {
        return TimeSpan(from.msecsTo(to));
    }
    static TimeSpan fromMilliseconds(double count) { return TimeSpan(count); }
    static TimeSpan fromSeconds(double count) { return TimeSpan(count * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double count) { return TimeSpan(count * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double count) { return TimeSpan(count * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double count) { return TimeSpan(count * MILLISECONDS_IN_DAY); }

    // Days are not wrapped, the smaller parts are: 90061001 ms gives 1 day, 1 hour, 1 minute, 1
    // second and 1 millisecond.
    int days() const { return m_total / MILLISECONDS_IN_DAY; }
    int hours() const { return m_total / MILLISECONDS_IN_HOUR % 24; }
    int minutes() const { return m_total / MILLISECONDS_IN_MINUTE % 60; }
    int seconds() const { return m_total / MILLISECONDS_IN_SECOND % 60; }
    int milliseconds() const { return m_total % MILLISECONDS_IN_SECOND; }

    double totalDays() const { return totalMilliseconds() / MILLISECONDS_IN_DAY; }
    double totalHours() const { return totalMilliseconds() / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return totalMilliseconds() / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return totalMilliseconds() / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return m_total; }

    QDateTime add(const QDateTime &date) const { return date.addMSecs(m_total); }

private:
    qint64 m_total;
};

} // namespace kelvaro
