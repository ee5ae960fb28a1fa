/*
 * Formats the figures and prints them as a table whose columns are as wide as their longest entry,
 * then tells whether every line met its target.
 */
#include "bench/Report.h"

#include <array>
#include <iostream>

using namespace Qt::StringLiterals;

namespace bench {

// A negative time stands for a measurement that did not succeed, such as the -1 of a median
// without values.
QString Report::ms(double value)
{
    return value < 0 ? u"failed"_s : u"%1 ms"_s.arg(value, 0, 'f', 1);
}

QString Report::mb(double kilobytes)
{
    return u"%1 MB"_s.arg(kilobytes / 1024, 0, 'f', 1);
}

void Report::print() const
{
    // Begins with the lengths of the four titles, so that short entries do not make a column
    // narrower than its heading.
    std::array<qsizetype, 4> widths{4, 6, 5, 6};
    for (const Line &line : m_lines) {
        widths[0] = std::max(widths[0], line.work.size());
        widths[1] = std::max(widths[1], line.figure.size());
        widths[2] = std::max(widths[2], line.floor.size());
        widths[3] = std::max(widths[3], line.target.size());
    }
    const auto row = [&](const QString &work, const QString &figure, const QString &floor,
                         const QString &target, const QString &verdict) {
        std::cout << qPrintable(work.leftJustified(widths[0])) << " | "
                  << qPrintable(figure.rightJustified(widths[1])) << " | "
                  << qPrintable(floor.rightJustified(widths[2])) << " | "
                  << qPrintable(target.leftJustified(widths[3])) << " | " << qPrintable(verdict)
                  << '\n';
    };
    row(u"work"_s, u"figure"_s, u"floor"_s, u"target"_s, u"verdict"_s);
    // 19 is four separators of 3 characters, 12, and the 7 of "verdict".
    std::cout << std::string(widths[0] + widths[1] + widths[2] + widths[3] + 19, '-') << '\n';
    for (const Line &line : m_lines)
        row(line.work, line.figure, line.floor, line.target, line.met ? u"met"_s : u"MISSED"_s);
    std::cout.flush();
}

bool Report::allMet() const
{
    // A report without lines counts as met.
    return std::ranges::all_of(m_lines, &Line::met);
}

} // namespace bench
