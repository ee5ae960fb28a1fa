#pragma once

#include "models/Configuration.h"
#include "platform/device/PositionSensor.h"
#include "platform/device/SimulatedDevice.h"

#include <stdexcept>

namespace kelvaro {

/// A bad option or settings file. Its text is one line for the user.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &line)
        : std::runtime_error(line.toStdString())
    {
    }
};

/// The settings that are compiled in, with those of `file` over them. Throws SettingsError.
Configuration readConfiguration(const QString &file = {});

/// What the command line asks for.
struct Options
{
    /// Throws SettingsError. Prints and exits for --help and --version.
    static Options parse(const QStringList &arguments);

    Configuration configuration;
    /// Empty for the system's own place.
    QString dataDirectory;
    platform::SimulatedDevice::Profile profile;
    std::optional<platform::Position> position;
    QString cameraImage;
};

} // namespace kelvaro
