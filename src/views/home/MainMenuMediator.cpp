#include "views/home/MainMenuMediator.h"

#include "models/ApplicationModel.h"
#include "views/sync/RefreshPopupMediators.h"

namespace kelvaro {

void MainMenuMediator::askForDatabaseRefresh()
{
    if (!m_model.connectionToServerPossible())
        return;
    m_model.askedForDatabaseRefresh = true;
    popup<PopupAskPermissionDatabaseRefreshMediator>().open();
}

} // namespace kelvaro
