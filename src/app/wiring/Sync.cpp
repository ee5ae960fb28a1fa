#include "app/ContextMain.h"
#include "models/sync/NetworkChecker.h"
#include "views/sync/RefreshPopupMediators.h"

namespace kelvaro {

void ContextMain::wireSync()
{
    m_injector.mapSingleton<NetworkChecker>();

    mapPopup<PopupDatabaseUpdateInfoMediator>("PopupDatabaseUpdateInfoView");
    mapPopup<PopupUpdateMediator>("PopupUpdateComponent");
    mapPopup<PopupAskPermissionDatabaseRefreshMediator>("PopupAskPermissionDatabaseRefreshView");
}

} // namespace kelvaro
