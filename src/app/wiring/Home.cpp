#include "app/ContextMain.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

void ContextMain::wireHome()
{
    mapScreen<ScreenMediator>(Section::VIEW_SPLASHMENU, "SplashView");
    mapScreen<ScreenMediator>(Section::VIEW_MAINMENU, "MainMenuView");
}

} // namespace kelvaro
