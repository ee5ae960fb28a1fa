/*
 * Converts between date texts and QDateTime and between clock texts and minutes, and answers a few
 * questions about days. Date texts are read by fixed positions, with separators ignored and
 * overlarge numbers carried over. The four public parsers differ only in the layout and in whether
 * the time is read. Clock texts yield doubles, so that NaN can mark an unreadable one.
 */
#include "utils/Datum.h"

#include "utils/TimeSpan.h"

#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelvaro::Datum {
namespace {

constexpr int MinutesInADay = 24 * 60;

/// Where the fields of a date text begin.
struct Layout
{
    int year;
    int month;
    int day;
};
// Both forms take ten characters for the date, which is why parse() finds the time at position 11
// in either.
constexpr Layout Normal{.year = 6, .month = 3, .day = 0};
constexpr Layout Reversed{.year = 0, .month = 5, .day = 8};

QDateTime parse(const QString &text, Layout layout, bool withTime)
{
    if (text.isNull())
        return {};
    const auto number = [&text](int position, int length = 2) {
        // toInt() gives 0 for digits that are missing or unreadable, so a short text is no error.
        return QStringView(text).mid(position, length).toInt();
    };

    const int year = number(layout.year, 4);
    // Starting from 1 January lets any month and day roll over: "2024-02-31" becomes 2 March 2024.
    // "0000-00-00" starts at 1900, goes back a month and a day, and ends at 30 November 1899.
    // Adding 1900 also avoids year 0, which QDate does not accept.
    const QDate date = QDate(year < 100 ? year + 1900 : year, 1, 1)
                           .addMonths(number(layout.month) - 1)
                           .addDays(number(layout.day) - 1);
    if (!withTime)
        return date.startOfDay();

    const int seconds = std::max(0, number(11) * 3600 + number(14) * 60 + number(17));
    // A time past midnight moves to the next day: 25:30:00 is 91800 seconds, which gives one day
    // more and 01:30. QTime wraps by itself, so the days are added separately.
    return {date.addDays(seconds / SECONDS_IN_A_DAY), QTime(0, 0).addSecs(seconds)};
}

double twoDigitsAt(const QString &time, int position)
{
    const QStringView digits = QStringView(time).mid(position, 2).trimmed();
    bool ok = false;
    const double number = digits.toDouble(&ok);
    // Blank digits count as 0. In "7:30" the hour is read as "7:", which is no number and gives
    // NaN, so hours need two digits.
    return ok || digits.isEmpty() ? number : std::numeric_limits<double>::quiet_NaN();
}

QString padded(double number)
{
    // The shortest form keeps a fraction only where there is one: 7 gives "07" and 7.5 gives
    // "07.5".
    const QString text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    return number < 10 ? u'0' + text : text;
}

} // namespace

QString dateToString(const QDateTime &date, bool reversed)
{
    return dateToStringNoTime(date, reversed) + u' ' + dateToStringOnlyTime(date);
}

QString dateToStringNoTime(const QDateTime &date, bool reversed, bool dashes)
{
    QString text = date.toString(reversed ? u"yyyy-MM-dd" : u"dd-MM-yyyy");
    return dashes ? text : text.remove(u'-');
}

QString dateToStringOnlyTime(const QDateTime &date, bool withSeconds, bool colons)
{
    QString text = date.toString(withSeconds ? u"HH:mm:ss"_s : u"HH:mm"_s);
    return colons ? text : text.remove(u':');
}

QDateTime parseNormalDate(const QString &text)
{
    return parse(text, Normal, false);
}

QDateTime parseNormalDateIncludingTime(const QString &text)
{
    return parse(text, Normal, true);
}

QDateTime parseReversedDate(const QString &text)
{
    return parse(text, Reversed, false);
}

QDateTime parseReversedDateIncludingTime(const QString &text)
{
    return parse(text, Reversed, true);
}

double getTotalMinutesFromTimeString(const QString &time, bool nextDay)
{
    // "23:30" gives 1410, or 2850 on the next day. NaN from either part makes the whole sum NaN.
    return getHoursFromTimeString(time) * 60 + getMinutesFromTimeString(time)
           + (nextDay ? MinutesInADay : 0);
}

double getHoursFromTimeString(const QString &time)
{
    return twoDigitsAt(time, 0);
}

double getMinutesFromTimeString(const QString &time)
{
    return twoDigitsAt(time, 3);
}

QString getTimeStringFromTotalMinutes(quint32 totalMinutes)
{
    // 1500 minutes are 25 hours, which wraps to "01:00".
    const quint32 hours = totalMinutes / 60 % 24;
    return getTimeStringFromNumbers(hours, totalMinutes % 60);
}

QString getTimeStringFromNumbers(double hours, double minutes)
{
    // An hour that is fractional, NaN or outside 0 to 23 is written as "00", so 24 does not appear
    // on the clock.
    const bool onTheClock = hours >= 0 && hours <= 23 && hours == std::floor(hours);
    return padded(onTheClock ? hours : 0) + u':' + padded(minutes);
}

QDateTime nextDay(const QDateTime &date)
{
    return date.addDays(1);
}

QDateTime tomorrow(const QDateTime &now)
{
    return nextDay(now);
}

QDateTime dayFromNow(quint32 days, const QDateTime &now)
{
    return now.addDays(days);
}

bool datumInVerleden(const QDateTime &date, const QDateTime &now)
{
    // An invalid date is settled first and counts as past without any reckoning.
    return !date.isValid() || TimeSpan::fromDates(now, date).days() < 0;
}

bool isZelfdeDag(const QDateTime &first, const QDateTime &second)
{
    // Clock times play no part, and two invalid values count as the same day.
    return first.date() == second.date();
}

} // namespace kelvaro::Datum
