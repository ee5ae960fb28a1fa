/*
 * Sorts the device into one of three classes and works out how it is held. determineOrientation()
 * is the entry point: it has the system checked first, then the class decided, because reading a
 * turned device depends on both. The string methods only read what that call stored.
 */
#include "models/shell/DeviceManager.h"

#include "models/shell/OperatingSystemChecker.h"
#include "platform/device/Device.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

constexpr double TabletDiagonalInches = 7;
constexpr double HiResPixels = 1'500'000;

} // namespace

void DeviceManager::determineOrientation()
{
    m_system.checkOS();
    deteremineDeviceType();
    if (!m_system.isOperatingSystemAndroid() && !m_system.isOperatingSystemApple())
        return;

    using enum platform::Device::Orientation;
    const auto orientation = m_device.orientation();
    if (orientation == Unknown) {
        // Without a reported orientation the stage's own sides decide; a square stage counts as
        // landscape.
        m_orientationIsPortrait = m_device.stageSize().height() > m_device.stageSize().width();
        return;
    }
    const bool turned = orientation == TurnedLeft || orientation == TurnedRight;
    const bool naturallyLandscape = m_system.isOperatingSystemAndroid() && deviceIsTablet();
    // An upright phone gives false == false, so portrait; an upright Android tablet gives false ==
    // true, so landscape, and turning it gives portrait.
    m_orientationIsPortrait = turned == naturallyLandscape;
}

void DeviceManager::deteremineDeviceType()
{
    const QSize stage = m_device.stageSize();
    m_screenWidth = std::max(stage.width(), stage.height());
    m_screenHeight = std::min(stage.width(), stage.height());

    // The size in inches is tested first, so a tablet with many pixels stays a tablet. 1920 by
    // 1080 at 440 dpi is about 5 inches and 2,073,600 pixels, hence PHONE_HIRES.
    if (std::hypot(m_screenWidth, m_screenHeight) / m_device.dotsPerInch() >= TabletDiagonalInches)
        m_deviceType = DEVICE_TYPE_TABLET;
    else if (m_screenWidth * m_screenHeight >= HiResPixels)
        m_deviceType = DEVICE_TYPE_PHONE_HIRES;
    else
        m_deviceType = DEVICE_TYPE_PHONE;
}

QString DeviceManager::devicetypeString() const
{
    if (deviceIsTablet())
        return u"Tablet"_s;
    return deviceIsPhoneHiRes() ? u"PhoneHiRes"_s : u"Phone"_s;
}

QString DeviceManager::orientationDevicetypeString() const
{
    return (m_orientationIsPortrait ? "portrait"_L1 : "landscape"_L1) + devicetypeString();
}

bool DeviceManager::isEmulator() const
{
    return m_device.stageSize().width() == 1920;
}

} // namespace kelvaro
