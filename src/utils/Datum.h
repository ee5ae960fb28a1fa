#pragma once

#include <QDateTime>
#include <QString>

/// Dates and times in the text forms of the database, the server and the screens, on the device's
/// own calendar. What depends on the present takes it as `now`, from the clock.
namespace kelvaro::Datum {

inline constexpr int SECONDS_IN_A_DAY = 86400;

/// "YYYY-MM-DD hh:mm:ss" when reversed, else "DD-MM-YYYY hh:mm:ss".
QString dateToString(const QDateTime &date, bool reversed);
QString dateToStringNoTime(const QDateTime &date, bool reversed, bool dashes = true);
QString dateToStringOnlyTime(const QDateTime &date, bool withSeconds = true, bool colons = true);

/// Only an absent text gives no date. The numbers are read by position and roll over unchecked, so
/// an empty or all-zero date is one before 1900: the validity rules rely on that being long past.
QDateTime parseNormalDate(const QString &text);
QDateTime parseNormalDateIncludingTime(const QString &text);
QDateTime parseReversedDate(const QString &text);
QDateTime parseReversedDateIncludingTime(const QString &text);

/// 0 for an empty text; NaN, which fails every comparison, for one that holds no time.
double getTotalMinutesFromTimeString(const QString &time, bool nextDay);
double getHoursFromTimeString(const QString &time);
double getMinutesFromTimeString(const QString &time);
/// The clock time, also of a count that runs past midnight.
QString getTimeStringFromTotalMinutes(quint32 totalMinutes);
/// Minutes do not wrap: "23:60" reads back as the very end of the day.
QString getTimeStringFromNumbers(double hours, double minutes);

/// These keep the clock time, also across a change of summer time.
QDateTime nextDay(const QDateTime &date);
QDateTime tomorrow(const QDateTime &now);
QDateTime dayFromNow(quint32 days, const QDateTime &now);

/// A whole day or more ago, so a stored date holds through its own day. No date is past too.
bool datumInVerleden(const QDateTime &date, const QDateTime &now);
bool isZelfdeDag(const QDateTime &first, const QDateTime &second);

} // namespace kelvaro::Datum
