#pragma once

#include "framework/Actor.h"
#include "platform/clock/Clock.h"

#include <vector>

namespace kelvaro {

/// Refreshes the data once a run, a while after the main menu first shows. Its timers belong to the
/// run, not to a screen: they fire also when the user has gone on meanwhile.
class AutomaticRefresh : public framework::Actor
{
public:
    using Actor::Actor;

    /// Every showing before the first firing arms a timer of its own.
    void arm();

private:
    std::vector<platform::Timer> m_timers;
};

} // namespace kelvaro
