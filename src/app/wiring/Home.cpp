/*
 * Wires the splash and main menu screens, the collage with its manager, service and commands, and
 * the automatic refresh.
 */
#include "app/ContextMain.h"
#include "controller/home/CollageCommands.h"
#include "messages/sync/SyncSignals.h"
#include "models/home/AutomaticRefresh.h"
#include "models/home/CollageManager.h"
#include "views/home/MainMenuMediator.h"
#include "views/home/SplashMediator.h"

namespace kelvaro {

void ContextMain::wireHome()
{
    // This is a mapping alone; wireStandIns, by contrast, also calls get to have its object made
    // at once.
    m_injector.mapSingleton<AutomaticRefresh>();
    m_injector.mapSingleton<CollageManager>();
    m_injector.mapSingleton<ContentCollageService>();

    m_commands.mapSignal<CollageGetNextPicturesSignal, CollageGetNextPicturesCommand>();
    m_commands.mapSignal<CollageFotoReloadSignal, CollageFotoReloadCommand>();

    mapScreen<SplashMediator>(Section::VIEW_SPLASHMENU, "SplashView");
    mapScreen<MainMenuMediator>(Section::VIEW_MAINMENU, "MainMenuView");
}

} // namespace kelvaro
