#pragma once

#include "framework/Actor.h"
#include "platform/clock/Clock.h"

namespace kelvaro {

/// Knows whether the internet could be reached at the last probe, and over what kind of network.
class NetworkChecker : public framework::Actor
{
public:
    using Actor::Actor;

    static constexpr std::chrono::milliseconds CONNECTION_TIMEOUT{5000};

    /// Starts a probe. STATUS_NETWORK_CHECKED follows its answer or its time-out, and comes again
    /// if the answer still arrives after that. A probe that is overtaken ends with the newer one.
    void checkNetwork();

    bool isEnabledConnection() const { return m_enabledConnection; }

    /// A device that lists no interfaces counts as having both.
    bool availableWIFI() const;
    bool availableLAN() const;

private:
    void record(bool available);

    bool m_enabledConnection = false;
    unsigned m_newestProbe = 0;
    platform::Timer m_timeOut;
};

} // namespace kelvaro
