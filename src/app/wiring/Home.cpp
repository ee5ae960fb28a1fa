#include "app/ContextMain.h"
#include "views/home/MainMenuMediator.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

void ContextMain::wireHome()
{
    mapScreen<ScreenMediator>(Section::VIEW_SPLASHMENU, "SplashView");
    mapScreen<MainMenuMediator>(Section::VIEW_MAINMENU, "MainMenuView");
}

} // namespace kelvaro
