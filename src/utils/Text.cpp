/*
 * Trims, shortens, searches and cleans texts, mostly for rich-text fields. The functions keep no
 * state beyond patterns compiled on first use. Trimming and shortening pass their result through
 * present(), so callers get an empty text where Qt would give a null one.
 */
#include "utils/Text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

QString present(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

} // namespace

QString Text::trim(const QString &text)
{
    // The view shrinks without copying; the text is copied once, at the end.
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    while (rest.endsWith(u' '))
        rest.chop(1);
    return present(rest.toString());
}

QString Text::truncate(const QString &text, quint32 maximum)
{
    // The dots come on top of the maximum: "abcdef" cut at 4 gives "abcd...", seven characters.
    return text.size() > qint64(maximum) ? text.left(maximum) + u"..."_s : present(text);
}

QList<qsizetype> Text::findAllStringsInString(const QString &needle, const QString &haystack,
                                              bool caseSensitive)
{
    const auto sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QList<qsizetype> positions;
    // Searches on from one past the last hit, not past its end: "aa" in "aaa" is found at 0 and 1.
    for (qsizetype at = -1; (at = haystack.indexOf(needle, at + 1, sensitivity)) >= 0;)
        positions.append(at);
    return positions;
}

QString Text::removeTabsAndNewLines(QString text)
{
    return text.remove(u'\t').remove(u'\n').remove(u'\r');
}

QString Text::stripHTML(QString text)
{
    // A tag broken over two lines does not match and stays in the text.
    static const QRegularExpression tag(u"<[^>\\r\\n]*>"_s);
    return text.remove(tag);
}

QString Text::sanitizeRichtextInput(QString text)
{
    // Takes out the filler that sanitizeRichtextOutput() puts into empty paragraphs, and every
    // other such entity as well.
    return text.remove(u"&nbsp;"_s);
}

QString Text::sanitizeRichtextOutput(QString text)
{
    // The order matters, as each rule works on the result of the one before. Attributes get double
    // quotes first, because the later patterns look for those. Empty paragraphs come last, since
    // one that held only a default font tag becomes empty through the earlier rules.
    static const std::pair<QRegularExpression, QString> rewrites[] = {
        {QRegularExpression(uR"(\b([A-Z]+)='([^'<>]*)'(?=[^<>]*>))"_s), uR"(\1="\2")"_s},
        {QRegularExpression(u"</?TEXTFORMAT[^>]*>"_s), {}},
        {QRegularExpression(uR"(<FONT FACE="Arial" SIZE="1[46]" COLOR="#000000"[^>]*>)"_s), {}},
        {QRegularExpression(uR"( (SIZE="1[46]"|COLOR="#000000")(?=[^<>]*>)|</FONT>)"_s), {}},
        {QRegularExpression(uR"(<P ALIGN="LEFT">)"_s), u"<P>"_s},
        {QRegularExpression(u"<P></P>"_s), u"<P>&nbsp;</P>"_s},
    };
    for (const auto &[pattern, replacement] : rewrites)
        text.replace(pattern, replacement);
    return text;
}

QString TextUtils::trim(const QString &text)
{
    return present(text.trimmed());
}

} // namespace kelvaro
