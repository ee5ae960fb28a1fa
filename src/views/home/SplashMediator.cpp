#include "views/home/SplashMediator.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"

namespace kelvaro {

void SplashMediator::onRegister()
{
    // Before the start, which may end at once.
    listen(&SplashMediator::onInitialized);
    if (!isReady())
        dispatch(ApplicationStartEvent{.forceDataRefresh = false});
}

void SplashMediator::onInitialized(const ApplicationInitializedEvent &)
{
    stopListening(&SplashMediator::onInitialized);
    m_handOver = after(std::chrono::seconds(ApplicationModel::SPLASH_WAIT_SECONDS), [this] {
        // Tried once: a start-up that is not ready by then leaves the start screen standing.
        if (isReady() && !std::exchange(m_dispatchedToMainMenu, true))
            request<GoToSectionSignal>(Section::VIEW_MAINMENU, true);
    });
}

bool SplashMediator::isReady() const
{
    return m_model.applicationStatusCheckedReady() && m_model.databaseReady();
}

} // namespace kelvaro
