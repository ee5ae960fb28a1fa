#include "platform/device/SimulatedDevice.h"

using namespace Qt::StringLiterals;

namespace platform {

SimulatedDevice::SimulatedDevice(const Profile &profile, QString storageDirectory)
    : m_profile(profile)
    , m_storageDirectory(std::move(storageDirectory))
{
}

QString SimulatedDevice::versionText() const
{
    if (m_profile.system == System::Other)
        return u"LNX"_s;
    return m_profile.system == System::Android ? u"AND"_s : u"IOS"_s;
}

QSize SimulatedDevice::stageSize() const
{
    return m_profile.landscape ? m_profile.screen.pixels.transposed() : m_profile.screen.pixels;
}

Device::Orientation SimulatedDevice::orientation() const
{
    const bool naturallyLandscape = m_profile.screen.tablet && m_profile.system == System::Android;
    return m_profile.landscape == naturallyLandscape ? Orientation::Natural
                                                     : Orientation::TurnedLeft;
}

QList<NetworkInterface> SimulatedDevice::networkInterfaces() const
{
    if (m_profile.network == Network::Host)
        return Device::networkInterfaces();
    return {
        {u"WiFi"_s, u"WiFi"_s, m_profile.network == Network::Wifi},
        {u"eth0"_s, u"LAN-verbinding"_s, m_profile.network == Network::Lan},
        {u"mobile"_s, u"mobile"_s, m_profile.network == Network::Mobile},
    };
}

void SimulatedDevice::rotate()
{
    m_profile.landscape = !m_profile.landscape;
    Q_EMIT orientationChanged();
}

} // namespace platform
