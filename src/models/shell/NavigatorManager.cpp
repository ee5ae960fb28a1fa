/*
 * Passes view requests on to the navigator, announcing the change first; while navigation is
 * blocked, neither happens.
 */
#include "models/shell/NavigatorManager.h"

#include "messages/shell/Navigation.h"

namespace kelvaro {

void NavigatorManager::gotoView(const QString &viewClass, bool forward, const QVariantMap &data)
{
    if (m_blocked)
        return;
    dispatch(ViewChangedEvent{});
    m_navigator.pushView(viewClass, forward, data);
}

} // namespace kelvaro
