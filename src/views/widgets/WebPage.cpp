/*
 * Makes a page for a web view out of a text, and leaves a text that already holds "<html" as it
 * is.
 */
#include "views/widgets/WebPage.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

QString webPageOf(const QString &text, const QString &wrapper)
{
    if (text.contains("<html"_L1))
        return text;
    QString page = wrapper;
    // The 9 is the length of "[content]" and must change with it. A wrapper without the marker is
    // returned unchanged.
    if (const qsizetype marker = page.indexOf("[content]"_L1); marker >= 0)
        page.replace(marker, 9, text);
    return page;
}

} // namespace kelvaro
