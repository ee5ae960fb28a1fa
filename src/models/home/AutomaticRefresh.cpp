/*
 * Each call arms a timer that after three seconds dispatches a start event with a forced data
 * refresh.
 */
#include "models/home/AutomaticRefresh.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"

namespace kelvaro {

void AutomaticRefresh::arm()
{
    using namespace std::chrono_literals;
    std::erase_if(m_timers, [](const platform::Timer &timer) { return !timer.isActive(); });
    m_timers.push_back(inject<platform::Clock>().after(3000ms, [this] {
        // Set before the dispatch, so that whatever handles the event already reads it as true.
        inject<ApplicationModel>().autoDatabaseRefreshCompleted = true;
        dispatch(ApplicationStartEvent{.forceDataRefresh = true});
    }));
}

} // namespace kelvaro
