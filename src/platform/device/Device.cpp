#include "platform/device/Device.h"

#include <QNetworkInterface>

using namespace Qt::StringLiterals;

namespace platform {

QList<NetworkInterface> Device::networkInterfaces() const
{
    QList<NetworkInterface> result;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack)
            || !flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning))
            continue;

        // On a phone, what is neither Wi-Fi nor a cable is the mobile network.
        QString name = interface.name();
        if (interface.type() == QNetworkInterface::Wifi)
            name = u"wifi"_s;
        else if (isSimulated() || interface.type() == QNetworkInterface::Ethernet)
            name = u"lan-verbinding"_s;
        result.append({name, name, true});
    }
    return result;
}

} // namespace platform
