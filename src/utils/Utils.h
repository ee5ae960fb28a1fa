#pragma once

#include <QString>

namespace kelvaro::Utils {

/// False for the server's failure report: a text that contains "EXCEPTION".
bool properResult(const QString &answer);

/// "€ 12,50"
QString NumberToCurrency(double amount, bool withSign = true);
/// Fixed-point, with a decimal point in every locale.
QString NumberToString(double amount, quint32 decimals = 0);
/// As few digits as it takes, with a decimal point in every locale: for addresses and scripts.
QString coordinateToString(double degrees);
/// Reads a number written as "1.234,5". An empty text gives 0, one without a number NaN.
double stringToNumber(const QString &text);

/// Compares the dotted numbers, so 2.10.0 is newer than 2.2.0.
bool isNewerVersion(const QString &candidate, const QString &current);

bool isValidEmail(const QString &address);

QString getClipboardText();

/// The content of an embedded text, such as ":/services/sync/SettingGet.sql". Throws
/// std::logic_error when the build does not hold it.
QString embeddedText(const QString &path);

} // namespace kelvaro::Utils
