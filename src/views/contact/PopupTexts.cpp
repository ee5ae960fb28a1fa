/*
 * Turns stored values into display text and into URLs for the system, with no state shared between
 * the functions.
 */
#include "views/contact/PopupTexts.h"

#include "utils/Datum.h"

using namespace Qt::StringLiterals;

namespace kelvaro::PopupTexts {

QString shownDate(const QString &reversed)
{
    bool onlyZeros = true;
    // Separators are passed over, so 0000-00-00 counts as all zeros, while 2024-00-00 goes on to
    // be parsed.
    for (const QChar c : reversed)
        onlyZeros = onlyZeros && (c == u'0' || !c.isDigit());
    if (reversed.isEmpty() || onlyZeros)
        return {};
    return Datum::dateToStringNoTime(Datum::parseReversedDate(reversed), false);
}

QUrl webLink(const QString &value, const QString &prefix)
{
    // The lower-case copy serves the test alone; the link keeps its own case, since paths can
    // depend on it.
    const QString lower = value.toLower();
    if (lower.startsWith("http://"_L1) || lower.startsWith("https://"_L1))
        return QUrl(value);
    return QUrl(prefix + value);
}

QUrl bookingMail(const QString &address, const QString &titel)
{
    // A title A&B travels as A%26B.
    const auto encoded = [](const QString &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return QUrl(u"mailto:"_s + QString::fromLatin1(QUrl::toPercentEncoding(address, "@+"))
                    + u"?subject="_s + encoded(u"Boeken "_s + titel) + u"&body="_s
                    + encoded(u"Meneer, mevrouw, "_s),
                QUrl::StrictMode);
}

} // namespace kelvaro::PopupTexts
