#include "app/ContextMain.h"
#include "views/browse/AfbeeldingMediator.h"

namespace kelvaro {

void ContextMain::wireBrowse()
{
    mapScreen<AfbeeldingMediator>(Section::VIEW_AFBEELDING, "AfbeeldingView");
}

} // namespace kelvaro
