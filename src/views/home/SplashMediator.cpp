/*
 * Runs the start screen: it records the stage size, asks for the start-up, lays out the collage
 * and times the move to the main menu. Registration either starts the app and waits for its event
 * or, when the app is already ready, does the remaining work at once. A turn rebuilds the pictures
 * but leaves the hand-over timer alone.
 */
#include "views/home/SplashMediator.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "models/ApplicationModel.h"
#include "models/home/CollageManager.h"
#include "models/shell/DeviceManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "platform/device/Device.h"
#include "views/home/SplashLayout.h"

namespace kelvaro {

using namespace std::chrono_literals;

void SplashMediator::onRegister()
{
    // Before the start, which may end at once.
    listen(&SplashMediator::onInitialized);
    listen<OrientationChangedEvent>([this] { initializePictures(); });

    const auto &device = inject<platform::Device>();
    // Physical pixels become logical ones: 1080 at a ratio of 3 is 360. Fractions are dropped
    // below.
    const QSizeF stage = QSizeF(device.stageSize()) / device.pixelRatio();
    m_model.screenWidth = unsigned(stage.width());
    m_model.screenHeight = unsigned(stage.height());

    if (!isReady()) {
        dispatch(ApplicationStartEvent{.forceDataRefresh = false});
        return;
    }
    // Shown again after the start-up: nothing more will announce it.
    stopListening(&SplashMediator::onInitialized);
    initializePictures();
    armHandOver();
}

void SplashMediator::onInitialized(const ApplicationInitializedEvent &)
{
    // A repeated event would otherwise arm the hand-over again.
    stopListening(&SplashMediator::onInitialized);
    initializePictures();
    armHandOver();
}

void SplashMediator::initializePictures()
{
    const DeviceManager &device = m_model.deviceManager;
    const SplashLayout layout =
        SplashLayout::place(device.orientationDevicetypeString(), device.screenWidth(),
                            device.screenHeight(), inject<platform::Device>().dotsPerInch(),
                            m_model.operatingSystemChecker.isOperatingSystemApple());

    // A turn runs this again, and appending alone would grow the list past eight.
    m_places.clear();
    for (const QRect &place : layout.pictures)
        m_places.append(place);
    m_places << layout.title << layout.subTitle << layout.icon;

    m_collage.clear();
    // Forms count from 1, so form 1 lands at index 0.
    for (int form = 1; form <= CollageManager::FORMS; ++form)
        m_collage.append(m_model.collageManager.afbeelding(form));

    // Titles once shown stay through a turn; they only move.
    Q_EMIT picturesChanged();
    m_titles = after(1s, [this] {
        m_titlesShown = true;
        Q_EMIT picturesChanged();
    });
}

void SplashMediator::armHandOver()
{
    // The exchange runs only when isReady holds, so the flag marks a request actually made.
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
