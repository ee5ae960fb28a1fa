/*
 * Stateless helpers that turn numbers into text and back, compare versions, check e-mail addresses
 * and read the clipboard or embedded texts.
 */
#include "utils/Utils.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QVersionNumber>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelvaro::Utils {

bool properResult(const QString &answer)
{
    return !answer.contains(u"EXCEPTION");
}

QString NumberToCurrency(double amount, bool withSign)
{
    // No thousands separator is put in: 1234.5 becomes "€ 1234,50".
    const QString number = NumberToString(amount, 2).replace(u'.', u',');
    return withSign ? u"€ "_s + number : number;
}

QString NumberToString(double amount, quint32 decimals)
{
    return QString::number(amount, 'f', int(decimals));
}

QString coordinateToString(double degrees)
{
    return QString::number(degrees, 'f', QLocale::FloatingPointShortest);
}

double stringToNumber(const QString &text)
{
    // A point counts as a thousands separator and the comma as the decimal sign: "1.234,5" becomes
    // "1234.5", and "12.50" reads as 1250.
    QString plain = text;
    if (const auto point = plain.indexOf(u'.'); point >= 0)
        plain.remove(point, 1);
    if (const auto comma = plain.indexOf(u','); comma >= 0)
        plain[comma] = u'.';

    bool ok = false;
    const double number = plain.toDouble(&ok);
    return ok || text.isEmpty() ? number : std::numeric_limits<double>::quiet_NaN();
}

bool isNewerVersion(const QString &candidate, const QString &current)
{
    // Normalizing drops trailing zeros; without it 2.1.0 would count as newer than 2.1.
    const auto numbers = [](const QString &version) {
        return QVersionNumber::fromString(version.trimmed()).normalized();
    };
    return numbers(candidate) > numbers(current);
}

bool isValidEmail(const QString &address)
{
    // \A and \z tie the pattern to the whole text, so even a trailing line break makes the address
    // fail.
    static const QRegularExpression pattern(
        uR"(\A[a-z0-9_%+'-]+(\.[a-z0-9_%+'-]+)*@([a-z0-9][a-z0-9-]*\.)+[a-z]{2,}\z)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

QString getClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

QString embeddedText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("Not embedded: " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace kelvaro::Utils
