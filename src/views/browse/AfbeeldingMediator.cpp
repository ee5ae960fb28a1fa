#include "views/browse/AfbeeldingMediator.h"

#include "messages/shell/Navigation.h"

namespace kelvaro {

void AfbeeldingMediator::onRegister()
{
    // The back command has asked for the screen before; going home overrules it.
    listen<GoBackEvent>([this] { request<GoHomeSignal>(); });
}

} // namespace kelvaro
