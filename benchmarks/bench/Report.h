#pragma once

#include <QList>
#include <QString>

namespace bench {

/// The table that the benchmark prints: each figure beside the floor measured in the same run.
class Report
{
public:
    struct Line
    {
        QString work;
        QString figure;
        QString floor;
        QString target;
        bool met = false;
    };

    void add(const Line &line) { m_lines.append(line); }
    /// The number with its unit, as the table shows it.
    static QString ms(double value);
    static QString mb(double kilobytes);

    void print() const;
    bool allMet() const;

private:
    QList<Line> m_lines;
};

} // namespace bench
