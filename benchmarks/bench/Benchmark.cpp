#include "bench/Benchmark.h"

#include "bench/Child.h"
#include "bench/Floors.h"
#include "bench/Report.h"
#include "demo/island/Island.h"
#include "demo/island/Publish.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

constexpr int Repeats = 5;
constexpr double FrameMs = 1000.0 / 60;
const QString DatabaseName = u"VorlaApp220.db"_s;

void progress(const QString &step)
{
    static const QDateTime start = QDateTime::currentDateTime();
    std::cerr << "bench: " << start.msecsTo(QDateTime::currentDateTime()) / 1000.0 << " s, "
              << qPrintable(step) << std::endl;
}

/// The compiled-in settings, with every address of the demo server pointing at this one.
QString writeSettings(const QTemporaryDir &work, const demo::DemoServer &server)
{
    QFile compiled(u":/app/settings.ini"_s);
    if (!compiled.open(QIODevice::ReadOnly))
        throw std::runtime_error("The compiled-in settings are missing");
    QString text = QString::fromUtf8(compiled.readAll());
    text.replace(u"http://127.0.0.1:8480"_s, server.url().toString(QUrl::StripTrailingSlash));
    const QString path = work.filePath(u"settings.ini"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("Cannot write the settings");
    return path;
}

QString folder(const QTemporaryDir &work, const QString &name)
{
    QDir().mkpath(work.filePath(name));
    return work.filePath(name);
}

QList<Child> repeat(const QStringList &arguments)
{
    QList<Child> runs;
    for (int run = 0; run < Repeats; ++run)
        runs.append(Child::run(arguments));
    return runs;
}

QString times(double factor, const QString &what)
{
    return u"<= %1 x %2"_s.arg(factor).arg(what);
}

} // namespace

int runBenchmark(int listings)
{
    progress(u"growing the island to %1 listings"_s.arg(listings));
    demo::Island island([] { return QDateTime::currentDateTime(); }, listings);
    demo::DemoServer server;
    demo::publish(island, server);
    const QTemporaryDir work;
    const QString settings = writeSettings(work, server);

    progress(u"first fill"_s);
    const QString fillDirectory = folder(work, u"fill"_s);
    server.clearCalls();
    const Child fill = Child::run({u"--app"_s, u"fill"_s, settings, fillDirectory});
    const QList<demo::Call> fillCalls = server.calls();
    const QString database = fillDirectory + u'/' + DatabaseName;
    progress(u"bare download"_s);
    const Download fillDownload = downloadAgain(server, fillCalls);
    progress(u"plain inserts"_s);
    const double fillInserts = insertAgain(database, work.filePath(u"inserts.db"_s));

    progress(u"ten times the listings"_s);
    const QString useDirectory = folder(work, u"use"_s);
    QFile::copy(database, useDirectory + u'/' + DatabaseName);
    const QString bigDirectory = folder(work, u"big"_s);
    multiplyListings(database, bigDirectory + u'/' + DatabaseName, 10);
    // Written out first, so that the disk is quiet while the app starts.
    ::sync();

    progress(u"launches"_s);
    // In turns, so that both sizes meet the same machine.
    QList<Child> launches;
    QList<Child> bigLaunches;
    for (int run = 0; run < Repeats; ++run) {
        launches.append(Child::run({u"--app"_s, u"launch"_s, settings, useDirectory}));
        bigLaunches.append(Child::run({u"--app"_s, u"launch"_s, settings, bigDirectory}));
    }
    const QStringList size = launches.first().value(u"window"_s).split(u' ');

    progress(u"empty windows"_s);
    const auto windows = repeat({u"--window"_s, size.value(0), size.value(1)});
    progress(u"use"_s);
    QList<QList<demo::Call>> refreshCalls;
    const Child use =
        Child::run({u"--app"_s, u"use"_s, settings, useDirectory}, [&](const QString &mark) {
            if (mark == u"refresh")
                server.clearCalls();
            else
                refreshCalls.append(server.calls());
        });
    QList<double> refreshes;
    QList<double> roundTrips;
    for (int run = 0; run < refreshCalls.size(); ++run) {
        refreshes.append(use.number(u"refresh_%1_ms"_s.arg(run)));
        roundTrips.append(downloadAgain(server, refreshCalls[run]).ms);
    }

    const auto launch =
        medianOf(launches, [](const Child &run) { return run.msUntil(u"initialized"_s); });
    const auto bigLaunch =
        medianOf(bigLaunches, [](const Child &run) { return run.msUntil(u"initialized"_s); });
    const auto frame = medianOf(windows, [](const Child &run) { return run.msUntil(u"frame"_s); });
    const auto windowMemory =
        medianOf(windows, [](const Child &run) { return run.number(u"rss_kb"_s); });
    const double fillFloor = fillDownload.ms + fillInserts;
    const double menuMemory = use.number(u"menu_rss_kb"_s);
    const double before = use.number(u"navigation_before_kb"_s);
    const double growth = 100 * (use.number(u"navigation_after_kb"_s) - before) / before;
    const double peakFloor = menuMemory + 3 * double(fillDownload.largest) / 1024;

    Report report;
    report.add({u"launch to initialised, stored catalogue"_s, Report::ms(launch), Report::ms(frame),
                times(3, u"empty window's first frame"_s), launch >= 0 && launch <= 3 * frame});
    report.add({u"the same at %1 listings"_s.arg(10 * listings), Report::ms(bigLaunch),
                Report::ms(launch), times(1.25, u"at %1"_s.arg(listings)),
                bigLaunch >= 0 && bigLaunch <= 1.25 * launch});
    const double fillMs = fill.number(u"fill_ms"_s);
    report.add({u"first fill (%1 MB)"_s.arg(double(fillDownload.bytes) / 1e6, 0, 'f', 1),
                Report::ms(fillMs), Report::ms(fillFloor), times(2, u"download + plain inserts"_s),
                fillMs <= 2 * fillFloor});
    const double refresh = medianOf(refreshes);
    const double roundTrip = medianOf(roundTrips);
    report.add({u"refresh, nothing changed (%1 calls)"_s.arg(refreshCalls.value(0).size()),
                Report::ms(refresh), Report::ms(roundTrip), times(2, u"bare round trips"_s),
                refresh >= 0 && refresh <= 2 * roundTrip});
    for (const auto &[name, work] :
         {std::pair(u"list"_s, u"tap to drawn list"_s),
          std::pair(u"search"_s, u"two-word search to drawn results"_s)}) {
        const double figure = use.number(name + u"_ms"_s);
        const double floor = use.number(name + u"_floor_ms"_s);
        report.add({u"%1 (%2 rows)"_s.arg(work, use.value(name + u"_rows"_s)), Report::ms(figure),
                    Report::ms(floor), u"< 100 ms and "_s + times(3, u"SQL + a frame"_s),
                    figure >= 0 && figure < 100 && figure <= 3 * floor});
    }
    const double fillStall = fill.number(u"fill_stall_ms"_s);
    report.add({u"longest UI stall in the first fill"_s, Report::ms(fillStall), u"-"_s,
                u"< 50 ms"_s, fillStall < 50});
    const double flingStall = use.number(u"fling_stall_ms"_s);
    // A list that did not move proves nothing.
    const bool flung = use.number(u"fling_distance"_s) > 0;
    report.add(
        {u"longest UI stall flinging the list (%1 frames)"_s.arg(use.value(u"fling_frames"_s)),
         flung ? Report::ms(flingStall) : u"not flung"_s, Report::ms(FrameMs), u"< 16 ms"_s,
         flung && flingStall < 16});
    report.add({u"memory at the main menu"_s, Report::mb(menuMemory), Report::mb(windowMemory),
                times(2, u"empty window"_s), menuMemory <= 2 * windowMemory});
    report.add({u"growth over 500 navigations"_s, u"%1 %"_s.arg(growth, 0, 'f', 1),
                Report::mb(before), u"< 5 %"_s, growth < 5});
    const double peak = fill.number(u"fill_peak_kb"_s);
    report.add({u"peak memory in the first fill"_s, Report::mb(peak), Report::mb(peakFloor),
                u"<= menu + 3 x largest answer (%1)"_s.arg(
                    Report::mb(double(fillDownload.largest) / 1024)),
                peak <= peakFloor});
    report.print();
    return report.allMet() ? 0 : 3;
}

} // namespace bench
