#pragma once

#include <QString>

namespace kelvaro {

/// What a web view shows for a text: the text itself when it is a page of its own (it holds
/// "<html", in that case), else the text put into `wrapper` in place of its first "[content]".
QString webPageOf(const QString &text, const QString &wrapper = QStringLiteral(
                                           "<!DOCTYPE HTML><html><body>[content]</body></html>"));

} // namespace kelvaro
