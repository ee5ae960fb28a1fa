#pragma once

#include "framework/Actor.h"

#include <QString>

namespace platform {
class Device;
}

namespace kelvaro {

class OperatingSystemChecker;

/// Decides the device class and the orientation, which together name the view state.
class DeviceManager : public framework::Actor
{
public:
    using Actor::Actor;

    static constexpr QLatin1String DEVICE_TYPE_PHONE{"PHONE"};
    static constexpr QLatin1String DEVICE_TYPE_PHONE_HIRES{"PHONE_HIRES"};
    static constexpr QLatin1String DEVICE_TYPE_TABLET{"TABLET"};

    /// Decides the operating system, the device class and the orientation anew.
    void determineOrientation();
    void deteremineDeviceType();

    QString devicetypeCode() const { return m_deviceType; }
    /// "Phone", "PhoneHiRes" or "Tablet".
    QString devicetypeString() const;
    /// The view state: "portrait" or "landscape", and devicetypeString().
    QString orientationDevicetypeString() const;

    bool deviceIsTablet() const { return m_deviceType == DEVICE_TYPE_TABLET; }
    bool deviceIsPhoneHiRes() const { return m_deviceType == DEVICE_TYPE_PHONE_HIRES; }
    bool orientationIsPortrait() const { return m_orientationIsPortrait; }

    /// The long and the short side in physical pixels, however the device is held.
    double screenWidth() const { return m_screenWidth; }
    double screenHeight() const { return m_screenHeight; }
    /// The density for which all layout numbers are given.
    static constexpr double applicationDPI() { return 480; }
    bool isEmulator() const;

private:
    const platform::Device &m_device = inject<platform::Device>();
    OperatingSystemChecker &m_system = inject<OperatingSystemChecker>();

    QLatin1String m_deviceType = DEVICE_TYPE_PHONE;
    bool m_orientationIsPortrait = false;
    double m_screenWidth = 0;
    double m_screenHeight = 0;
};

} // namespace kelvaro
