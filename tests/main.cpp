#include "views/shell/KelvaroApp.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <ctime>
#include <unistd.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FIXTURES_DIR "/screen.json");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    // The web engine refuses to run as root inside its sandbox; users never run the tests so.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The island's time zone, with its changes of summer time, written out so that no zone files
    // are needed.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    testing::InitGoogleTest(&argc, argv);
    kelvaro::kelvaro_app::prepare();
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // No worker may be ending while the process ends: the leak check stops every thread.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
