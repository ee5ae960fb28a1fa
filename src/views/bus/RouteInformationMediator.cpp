#include "views/bus/RouteInformationMediator.h"

#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/shell/GeolocationManager.h"
#include "models/sync/NetworkChecker.h"
#include "vo/content/ContentVO.h"

namespace kelvaro {

RouteInformationMediator::RouteInformationMediator(framework::Injector &injector)
    : ScreenMediator(injector)
    , m_updateInfo(addComponent<DatabaseUpdateInfoMediator>())
{
}

void RouteInformationMediator::onRegister()
{
    // Nobody waits for it: the page loads whatever it finds.
    m_model.networkChecker.checkNetwork();
    listen<OrientationChangedEvent>([this] {
        // The page stays; the map shows again in the new layout.
        showMap(false);
        showMap(!m_page.isEmpty());
    });
    listen<GoBackEvent>([this] { showMap(false); });
    if (const auto &content = m_model.routeInformationContent)
        m_page = m_model.geolocationManager.urlGoogleMaps(content->adresUitgebreid());
    showMap(!m_page.isEmpty());
}

void RouteInformationMediator::showMap(bool shown)
{
    m_mapShown = shown;
    Q_EMIT changed();
}

void RouteInformationMediator::close()
{
    showMap(false);
    request<GoToSectionSignal>(Section::VIEW_EVENEMENT, true);
}

} // namespace kelvaro
