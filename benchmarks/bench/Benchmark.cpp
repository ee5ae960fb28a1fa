/*
 * Runs the app in child processes against a demo server that lives in this one, and sets each
 * figure beside a floor: the same calls, inserts or searches done with bare tools. measure() goes
 * from step to step, and the order matters: the first fill makes the database that the later steps
 * copy, and the server's recorded calls are what the bare downloads replay. The collected runs
 * then go to tabulate(), whose report decides the result. Progress goes to standard error, which
 * leaves standard output to the table.
 */
#include "bench/Benchmark.h"

#include "bench/Child.h"
#include "bench/Floors.h"
#include "bench/Scenarios.h"
#include "bench/Tabulate.h"
#include "demo/island/Island.h"
#include "demo/island/Publish.h"
#include "models/home/CollageManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

constexpr int Repeats = 5;
// The file that the fill leaves in its data directory. The other data directories get their copies
// under the same name, so that the app finds them.
const QString DatabaseName = u"VorlaApp220.db"_s;

/// The server paints each picture at its first request, and every refresh asks for the collage's
/// next ones. Painted beforehand, they cost the app's refreshes no more than the bare round trips
/// that replay the same calls later.
void paintCollagePictures(const demo::Island &island)
{
    constexpr uint MostPicturesOfACollage = 20;
    // Each request is a list of FORMS entries that all hold the same count, from 0 up to 19.
    for (uint shown = 0; shown < MostPicturesOfACollage; ++shown)
        island.nextCollagePictures(QList<uint>(kelvaro::CollageManager::FORMS, shown));
}

void progress(const QString &step)
{
    // Set at the first call, so the times count from the first step and not from the start of the
    // process.
    static const QDateTime start = QDateTime::currentDateTime();
    std::cerr << "bench: " << start.msecsTo(QDateTime::currentDateTime()) / 1000.0 << " s, "
              << qPrintable(step) << std::endl;
}

/// The demo's settings, with every address pointing at this server. They name every address, so
/// none of those compiled in stays.
QString writeSettings(const QTemporaryDir &work, const demo::DemoServer &server)
{
    QFile demo(u":/bench/demo.ini"_s);
    if (!demo.open(QIODevice::ReadOnly))
        throw std::runtime_error("The demo's settings are missing");
    QString text = QString::fromUtf8(demo.readAll());
    // The trailing slash is stripped because the text replaced has none; a path that follows the
    // address keeps its single slash.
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

QString join(const QList<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts.append(QString::number(value, 'f', 1));
    return texts.join(u", ");
}

QList<Child> repeat(const QStringList &arguments)
{
    QList<Child> runs;
    for (int run = 0; run < Repeats; ++run)
        runs.append(Child::run(arguments));
    return runs;
}

Runs measure(int listings)
{
    Runs runs;
    runs.listings = listings;
    progress(u"growing the island to %1 listings"_s.arg(listings));
    demo::Island island([] { return QDateTime::currentDateTime(); }, listings);
    demo::DemoServer server;
    demo::publish(island, server);
    progress(u"painting the collage's pictures"_s);
    paintCollagePictures(island);
    const QTemporaryDir work;
    const QString settings = writeSettings(work, server);

    progress(u"first fill"_s);
    const QString fillDirectory = folder(work, u"fill"_s);
    // Cleared just before the child starts and read just after it ends, so the list holds the
    // calls of this fill alone, before the bare download asks the server again.
    server.clearCalls();
    runs.fill = Child::run({u"--app"_s, u"fill"_s, settings, fillDirectory});
    const QList<demo::Call> fillCalls = server.calls();
    const QString database = fillDirectory + u'/' + DatabaseName;
    progress(u"bare download"_s);
    runs.fillDownload = downloadAgain(server, fillCalls);
    progress(u"plain inserts"_s);
    runs.fillInserts = insertAgain(database, work.filePath(u"inserts.db"_s));

    progress(u"ten times the listings"_s);
    const QString useDirectory = folder(work, u"use"_s);
    // The launches and the use run work on copies, so the fill's own database stays as the fill
    // left it for the multiplied copy too.
    QFile::copy(database, useDirectory + u'/' + DatabaseName);
    const QString bigDirectory = folder(work, u"big"_s);
    multiplyListings(database, bigDirectory + u'/' + DatabaseName, 10);
    // Written out first, so that the disk is quiet while the app starts.
    ::sync();

    progress(u"launches"_s);
    // In turns, so that both sizes meet the same machine.
    for (int run = 0; run < Repeats; ++run) {
        runs.launches.append(Child::run({u"--app"_s, u"launch"_s, settings, useDirectory}));
        runs.bigLaunches.append(Child::run({u"--app"_s, u"launch"_s, settings, bigDirectory}));
    }
    // The launch's "window" line holds two values parted by a space. The empty windows get both as
    // arguments, so they are measured at the app's own size.
    const QStringList size = runs.launches.first().value(u"window"_s).split(u' ');

    progress(u"empty windows"_s);
    runs.windows = repeat({u"--window"_s, size.value(0), size.value(1)});
    progress(u"use"_s);
    QList<QList<demo::Call>> refreshCalls;
    // The child stands still at each mark until the handler returns. "refresh" empties the
    // server's list and the mark after it stores what has come since, so each entry holds the
    // calls of one refresh.
    runs.use = Child::run({u"--app"_s, u"use"_s, settings, useDirectory}, [&](const QString &mark) {
        if (mark == u"refresh")
            server.clearCalls();
        else
            refreshCalls.append(server.calls());
    });
    runs.refreshCalls = int(refreshCalls.value(0).size());
    for (int run = 0; run < refreshCalls.size(); ++run) {
        // The child numbers its refreshes from 0 in the order of its marks: entry 0 of the
        // recorded calls belongs to refresh_0_ms. The round trips are replayed only now, when the
        // child has ended and no longer shares the server.
        runs.refreshes.append(runs.use.number(u"refresh_%1_ms"_s.arg(run)));
        runs.roundTrips.append(downloadAgain(server, refreshCalls[run]).ms);
    }
    progress(u"refreshes %1 ms, their round trips %2 ms"_s.arg(join(runs.refreshes),
                                                               join(runs.roundTrips)));
    progress(u"plain search"_s);
    // Searched in the database that the use run worked on, after that run has ended.
    runs.searchedTexts = searchAgain(useDirectory + u'/' + DatabaseName,
                                     work.filePath(u"searched.db"_s), SearchText);
    progress(u"search at ten times the listings"_s);
    runs.bigSearch = Child::run({u"--app"_s, u"search"_s, settings, bigDirectory});
    runs.bigSearchedTexts = searchAgain(bigDirectory + u'/' + DatabaseName,
                                        work.filePath(u"searched-big.db"_s), SearchText);
    return runs;
}

} // namespace

// Gives 3 when a target is missed. An exception from a step, such as a failed child, passes on to
// the caller and no table is printed.
int runBenchmark(int listings)
{
    const Report report = tabulate(measure(listings));
    report.print();
    return report.allMet() ? 0 : 3;
}

} // namespace bench
