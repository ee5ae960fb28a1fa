#include "app/ContextMain.h"
#include "models/sync/NetworkChecker.h"

namespace kelvaro {

void ContextMain::wireSync()
{
    m_injector.mapSingleton<NetworkChecker>();
}

} // namespace kelvaro
