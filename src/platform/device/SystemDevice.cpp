#include "platform/device/SystemDevice.h"

#include <QScreen>
#include <QSysInfo>

namespace platform {

SystemDevice::SystemDevice(const QScreen &screen, QString storageDirectory)
    : m_screen(screen)
    , m_storageDirectory(std::move(storageDirectory))
{
    connect(&screen, &QScreen::primaryOrientationChanged, this, &Device::orientationChanged);
}

QString SystemDevice::versionText() const
{
    return QSysInfo::productType().toUpper() + u' ' + QSysInfo::productVersion();
}

QSize SystemDevice::stageSize() const
{
    return m_screen.size() * pixelRatio();
}

double SystemDevice::dotsPerInch() const
{
    return m_screen.physicalDotsPerInch() * pixelRatio();
}

double SystemDevice::pixelRatio() const
{
    return m_screen.devicePixelRatio();
}

} // namespace platform
