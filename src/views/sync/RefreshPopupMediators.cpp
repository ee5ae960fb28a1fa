/*
 * Turns the start of a database refresh into a signal for the view, and the view's consent into a
 * start event that forces one.
 */
#include "views/sync/RefreshPopupMediators.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"

namespace kelvaro {

void PopupUpdateMediator::onRegister()
{
    listen<DatabaseRefreshStartEvent>([this] { Q_EMIT updating(); });
}

void PopupAskPermissionDatabaseRefreshMediator::refresh()
{
    dispatch(ApplicationStartEvent{.forceDataRefresh = true});
    close();
}

} // namespace kelvaro
