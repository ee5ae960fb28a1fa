/*
 * Starts this same program again with other arguments and reads its standard output line by line,
 * keeping each value and its time of arrival under the line's name. A "mark" line is a handshake:
 * the child waits until the handler has returned and "go" is written back. The medians then sum up
 * several such runs.
 */
#include "bench/Child.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace bench {

Child Child::run(const QStringList &arguments, const MarkHandler &onMark)
{
    Child child;
    QProcess process;
    QElapsedTimer started;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        // Only whole lines are taken; the start of an unfinished one stays buffered until the rest
        // arrives.
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            const QString name = line.section(u' ', 0, 0);
            // "window 400 700" gives the name "window" and the value "400 700". A later line of
            // the same name replaces the earlier one.
            const QString value = line.section(u' ', 1);
            child.m_arrivals.insert(name, double(started.nsecsElapsed()) / 1e6);
            child.m_values.insert(name, value);
            if (name == u"mark") {
                if (onMark)
                    onMark(value);
                process.write("go\n");
            }
        }
    });
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    started.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Cannot start the benchmark's child process");
    loop.exec();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error("The child " + arguments.join(u' ').toStdString() + " failed with "
                                 + std::to_string(process.exitCode()));
    }
    return child;
}

double medianOf(QList<double> values)
{
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3. No values give
    // -1, which Report::ms() prints as failed.
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

double medianOf(const QList<Child> &runs, const std::function<double(const Child &)> &value)
{
    QList<double> values;
    for (const Child &run : runs)
        values.append(value(run));
    return medianOf(values);
}

} // namespace bench
