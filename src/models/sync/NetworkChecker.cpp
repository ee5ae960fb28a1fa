/*
 * Probes the network with one HEAD request that races a timer, and keeps the newest result for
 * others to ask. Each probe has a number, and a result counts only while its number is the newest.
 */
#include "models/sync/NetworkChecker.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/Configuration.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"

using namespace Qt::StringLiterals;
using platform::NetworkInterface;

namespace kelvaro {
namespace {

bool hasActive(const platform::Device &device, QString NetworkInterface::*name,
               QLatin1String wanted)
{
    const auto interfaces = device.networkInterfaces();
    return interfaces.isEmpty() || std::ranges::any_of(interfaces, [&](const auto &interface) {
               // Only the device's name is put in lower case, so `wanted` must already be.
               return interface.active && (interface.*name).toLower() == wanted;
           });
}

} // namespace

void NetworkChecker::checkNetwork()
{
    const auto answer = [this, probe = ++m_newestProbe](bool available) {
        return [=, this](const auto &...) {
            if (probe == m_newestProbe)
                record(available);
        };
    };
    // Set before the request, so that an answer given at once finds this timer to cancel; set
    // later, it would report the probe as failed after all.
    m_timeOut = inject<platform::Clock>().after(CONNECTION_TIMEOUT, answer(false));
    inject<platform::HttpClient>().head(inject<Configuration>().probe, answer(true), answer(false));
}

void NetworkChecker::record(bool available)
{
    m_timeOut.cancel();
    m_enabledConnection = available;
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_NETWORK_CHECKED});
}

bool NetworkChecker::availableWIFI() const
{
    return hasActive(inject<platform::Device>(), &NetworkInterface::name, "wifi"_L1);
}

bool NetworkChecker::availableLAN() const
{
    return hasActive(inject<platform::Device>(), &NetworkInterface::displayName,
                     "lan-verbinding"_L1);
}

} // namespace kelvaro
