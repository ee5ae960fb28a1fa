#include "app/ContextMain.h"
#include "controller/shell/NavigationCommands.h"
#include "models/ApplicationModel.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/GeolocationManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "models/shell/ViewManager.h"

namespace kelvaro {

void ContextMain::wireShell()
{
    m_injector.mapSingleton<ApplicationModel>();
    m_injector.mapSingleton<OperatingSystemChecker>();
    m_injector.mapSingleton<DeviceManager>();
    m_injector.mapSingleton<GeolocationManager>();
    m_injector.mapSingleton<ViewManager>();
    m_injector.mapSingleton<NavigatorManager>();

    m_commands.mapSignal<GoToSectionSignal, GoToSectionCommand>();
    m_commands.mapSignal<GoHomeSignal, GoHomeCommand>();
    m_commands.mapSignal<ApplicationExitSignal, ApplicationExitCommand>();
    m_commands.mapEvent<GoBackEvent, GoBackCommand>();
}

} // namespace kelvaro
