#pragma once

#include <QList>
#include <QString>

namespace kelvaro::Text {

/// Strips blanks only; see TextUtils::trim() for all white space. An absent text gives "".
QString trim(const QString &text);

/// The first `maximum` characters and "...", if the text is longer. An absent text gives "".
QString truncate(const QString &text, quint32 maximum);

/// The start of every occurrence, overlapping ones included.
QList<qsizetype> findAllStringsInString(const QString &needle, const QString &haystack,
                                        bool caseSensitive = true);

QString removeTabsAndNewLines(QString text);
QString stripHTML(QString text);
QString sanitizeRichtextInput(QString text);
/// Turns a rich-text editor's markup into plain HTML.
QString sanitizeRichtextOutput(QString text);

} // namespace kelvaro::Text

/// Styling and fitting a text field is the work of StyledText, in the views.
namespace kelvaro::TextUtils {

/// Strips all white space. An absent text gives "".
QString trim(const QString &text);

using Text::truncate;

} // namespace kelvaro::TextUtils
