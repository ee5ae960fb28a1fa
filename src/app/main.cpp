/*
 * Starts the program: reads the options, builds the device, the position sensor and the scanner
 * they call for, and hands these to the context, whose injector feeds the window. The options come
 * first because both factories choose between system and simulated parts from them. The context
 * works on locals of run, which are destroyed in reverse order: window, then context, then the
 * parts it was given.
 */
#include "app/ContextMain.h"
#include "app/Settings.h"
#include "models/ApplicationModel.h"
#include "platform/device/SystemDevice.h"
#include "platform/links/LinkOpener.h"
#include "platform/scanner/QrScanner.h"
#include "views/shell/KelvaroApp.h"

#include <QDir>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace kelvaro;
using namespace platform;

namespace {

constexpr bool onAPhone = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Android
                          || QOperatingSystemVersion::currentType() == QOperatingSystemVersion::IOS;

/// Read before the application object is made, so that a mistake is told also without a display.
Options readOptions(int argc, char **argv)
{
    // QCoreApplication::arguments() needs an application object. This one is gone on return,
    // before run makes the QGuiApplication, as Qt allows one at a time.
    const QCoreApplication application(argc, argv);
    Options options = Options::parse(QCoreApplication::arguments());

    // AppDataLocation contains the application name, so run must set that name before it calls
    // this.
    if (options.dataDirectory.isEmpty())
        options.dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also returns true for a directory that already exists, so a second start passes.
    if (!QDir().mkpath(options.dataDirectory))
        throw SettingsError(u"cannot make the directory %1"_s.arg(options.dataDirectory));
    return options;
}

std::unique_ptr<Device> makeDevice(const Options &options)
{
    if (onAPhone) {
        return std::make_unique<SystemDevice>(*QGuiApplication::primaryScreen(),
                                              options.dataDirectory);
    }
    return std::make_unique<SimulatedDevice>(options.profile, options.dataDirectory);
}

std::unique_ptr<PositionSensor> makeSensor(const Options &options, Clock &clock)
{
    // A position from the options wins even on a phone. Off a phone the sensor is simulated, with
    // or without a position.
    if (onAPhone && !options.position)
        return std::make_unique<SystemPositionSensor>();
    return std::make_unique<SimulatedPositionSensor>(clock, options.position);
}

int run(int argc, char **argv)
{
    QCoreApplication::setApplicationName(u"kelvaro"_s);
    QCoreApplication::setApplicationVersion(ApplicationModel::VERSIE_APP_AND);
    const Options options = readOptions(argc, argv);

    kelvaro_app::prepare();
    const QGuiApplication application(argc, argv);

    SystemClock clock;
    SystemLinkOpener linkOpener;
    const auto device = makeDevice(options);
    const auto sensor = makeSensor(options, clock);
    const auto scanning = makeQrScanning(options.cameraImage);
    // Queued, so that a request made before exec() starts still ends the program: a direct quit()
    // would have no effect then.
    QObject::connect(device.get(), &Device::exitRequested, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    ContextMain context({options.configuration, clock, *device, *sensor, linkOpener, *scanning});
    const kelvaro_app window(context.injector());
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const SettingsError &error) {
        std::fprintf(stderr, "kelvaro: %s\n", error.what());
        return 2;
    }
}
