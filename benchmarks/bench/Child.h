#pragma once

#include <QMap>
#include <QStringList>

#include <functional>

namespace bench {

/// One run of this program in a child process, with the lines that it printed and when each came.
class Child
{
public:
    /// Called at each "mark NAME" line; the child goes on when it returns.
    using MarkHandler = std::function<void(const QString &name)>;

    /// Runs it to its end. Throws std::runtime_error when it fails.
    static Child run(const QStringList &arguments, const MarkHandler &onMark = {});

    double number(const QString &name) const { return m_values.value(name).toDouble(); }
    QString value(const QString &name) const { return m_values.value(name); }
    /// Milliseconds from the start of the process to the line of that name.
    double msUntil(const QString &name) const { return m_arrivals.value(name, -1); }

private:
    QMap<QString, QString> m_values;
    QMap<QString, double> m_arrivals;
};

double medianOf(QList<double> values);
/// The median of the runs' values.
double medianOf(const QList<Child> &runs, const std::function<double(const Child &)> &value);

} // namespace bench
