#pragma once

#include "framework/Actor.h"

namespace kelvaro {

class OperatingSystemChecker : public framework::Actor
{
public:
    using Actor::Actor;

    /// Looks at the system and reports STATUS_OS_DETERMINED, at every call.
    void checkOS();

    bool isOperatingSystemApple() const { return m_system == System::IOS; }
    bool isOperatingSystemAndroid() const { return m_system == System::Android; }
    bool isOperatingSystemBlackberry() const { return m_system == System::Blackberry; }

private:
    enum class System { Other, IOS, Blackberry, Android };

    System m_system = System::Other;
};

} // namespace kelvaro
