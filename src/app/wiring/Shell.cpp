/*
 * Registers the shell of the application: the HTTP and remoting clients, the application model
 * with its device and view managers, and the two shell services. It then ties navigation, exit,
 * logging and analytics messages to their commands, and the general screen and popups to their
 * mediators. The clients are built by lambdas that reach back into the injector, so one client can
 * be made from another.
 */
#include "app/ContextMain.h"
#include "controller/shell/NavigationCommands.h"
#include "controller/shell/ReportCommands.h"
#include "models/ApplicationModel.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/GeolocationManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "models/shell/ViewManager.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/RemotingClient.h"
#include "services/shell/ReportServices.h"
#include "views/shell/MessagePopupMediator.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

void ContextMain::wireShell()
{
    using platform::HttpClient;
    using platform::RemotingClient;
    // The factory asks for the Clock when it runs, not when it is mapped. The Clock is not
    // registered in this method, so it must be available by the first request for an HttpClient.
    m_injector.mapSingleton<HttpClient>(
        [this] { return std::make_unique<HttpClient>(m_injector.get<platform::Clock>()); });
    // This needs its own factory because the endpoint comes from the configuration, not from the
    // injector. The lambda captures this, so the context must outlive its use.
    m_injector.mapSingleton<RemotingClient>([this] {
        return std::make_unique<RemotingClient>(m_injector.get<HttpClient>(),
                                                m_configuration.endpoint);
    });

    m_injector.mapSingleton<ApplicationModel>();
    m_injector.mapSingleton<OperatingSystemChecker>();
    m_injector.mapSingleton<DeviceManager>();
    m_injector.mapSingleton<GeolocationManager>();
    m_injector.mapSingleton<ViewManager>();
    m_injector.mapSingleton<NavigatorManager>();
    m_injector.mapSingleton<IExceptionService, ExceptionService>();
    m_injector.mapSingleton<IApplicationService, ApplicationService>();

    m_commands.mapSignal<GoToSectionSignal, GoToSectionCommand>();
    m_commands.mapSignal<GoHomeSignal, GoHomeCommand>();
    m_commands.mapSignal<ApplicationExitSignal, ApplicationExitCommand>();
    m_commands.mapEvent<GoBackEvent, GoBackCommand>();
    m_commands.mapEvent<ExceptionLogEvent, ExceptionLogCommand>();
    m_commands.mapEvent<AnalyticsInfoSaveEvent, AnalyticsInfoSaveCommand>();

    mapScreen<ScreenMediator>(Section::VIEW_SUBCATEGORIE, "SubcategorieView");
    mapPopup<PopupAlertMediator>("PopupAlertComponent");
    mapPopup<PopupExceptionMediator>("PopupExceptionComponent");
}

} // namespace kelvaro
