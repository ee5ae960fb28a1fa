#pragma once

#include "platform/device/Device.h"

namespace platform {

/// The device that a desktop plays.
class SimulatedDevice final : public Device
{
public:
    struct Screen
    {
        QSize pixels; ///< Held upright.
        double dotsPerInch;
        double pixelRatio;
        bool tablet;
    };
    static constexpr Screen Phone{{640, 960}, 326, 2, false};
    static constexpr Screen PhoneHiRes{{1080, 1920}, 480, 3, false};
    static constexpr Screen Tablet{{1200, 1920}, 240, 1.5, true};

    enum class System { Android, IOS, Other };
    enum class Network { Host, Wifi, Lan, Mobile };

    struct Profile
    {
        Screen screen = PhoneHiRes;
        System system = System::Android;
        Network network = Network::Host;
        bool landscape = false;
    };

    SimulatedDevice(const Profile &profile, QString storageDirectory);

    QString versionText() const override;
    QSize stageSize() const override;
    double dotsPerInch() const override { return m_profile.screen.dotsPerInch; }
    double pixelRatio() const override { return m_profile.screen.pixelRatio; }
    Orientation orientation() const override;
    QList<NetworkInterface> networkInterfaces() const override;
    QString storageDirectory() const override { return m_storageDirectory; }
    bool isSimulated() const override { return true; }
    void rotate() override;

    void setNetwork(Network network) { m_profile.network = network; }

private:
    Profile m_profile;
    QString m_storageDirectory;
};

} // namespace platform
