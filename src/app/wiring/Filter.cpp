#include "app/ContextMain.h"
#include "controller/filter/ContentStandaardFilterLinkCommand.h"
#include "models/filter/ContentStandaardFilterCollection.h"

namespace kelvaro {

void ContextMain::wireFilter()
{
    m_injector.mapSingleton<ContentStandaardFilterCollection>();

    m_commands.mapSignal<ContentStandaardFilterLinkSignal, ContentStandaardFilterLinkCommand>();
}

} // namespace kelvaro
