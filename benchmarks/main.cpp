#include "bench/Benchmark.h"
#include "bench/Scenarios.h"
#include "views/shell/KelvaroApp.h"

#include <QGuiApplication>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

/// kelvaro-bench [--listings N]             the whole benchmark
/// kelvaro-bench --window WIDTH HEIGHT      a child: an empty window
/// kelvaro-bench --app SCENARIO SETTINGS DIRECTORY    a child: the app
int run(int argc, char **argv)
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const QString mode = arguments.value(0);

    if (mode == u"--window") {
        const QGuiApplication application(argc, argv);
        return bench::runEmptyWindow(arguments.value(1).toInt(), arguments.value(2).toInt());
    }
    if (mode == u"--app") {
        const QString scenario = arguments.value(1);
        kelvaro::kelvaro_app::prepare();
        const QGuiApplication application(argc, argv);
        using enum bench::AppScenario;
        return bench::runApp(scenario == u"fill"     ? Fill
                             : scenario == u"use"    ? Use
                             : scenario == u"search" ? Search
                                                     : Launch,
                             arguments.value(2), arguments.value(3));
    }

    const QCoreApplication application(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // The web engine, which the app loads on first use, has no graphics card to look for here.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    const int listings = mode == u"--listings" ? arguments.value(1).toInt() : 5000;
    return bench::runBenchmark(listings);
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::cerr << "kelvaro-bench: " << error.what() << '\n';
        return 1;
    }
}
