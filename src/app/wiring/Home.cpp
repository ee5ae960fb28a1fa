#include "app/ContextMain.h"
#include "views/home/MainMenuMediator.h"
#include "views/home/SplashMediator.h"

namespace kelvaro {

void ContextMain::wireHome()
{
    mapScreen<SplashMediator>(Section::VIEW_SPLASHMENU, "SplashView");
    mapScreen<MainMenuMediator>(Section::VIEW_MAINMENU, "MainMenuView");
}

} // namespace kelvaro
