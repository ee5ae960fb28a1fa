/*
 * Tells the operating system from marks in the device's version text. Text without a known mark
 * leaves the earlier result, at first Other, and the status still goes out.
 */
#include "models/shell/OperatingSystemChecker.h"

#include "messages/shell/ApplicationEvents.h"
#include "platform/device/Device.h"

namespace kelvaro {

void OperatingSystemChecker::checkOS()
{
    const QString version = inject<platform::Device>().versionText();
    if (version.contains(u"IOS"))
        m_system = System::IOS;
    else if (version.contains(u"QNX"))
        m_system = System::Blackberry;
    else if (version.contains(u"AND"))
        m_system = System::Android;

    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_OS_DETERMINED});
}

} // namespace kelvaro
