#include "app/ContextMain.h"
#include "controller/agenda/AgendaCommands.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "services/agenda/ContentAgendaService.h"

namespace kelvaro {

void ContextMain::wireAgenda()
{
    m_injector.mapSingleton<ContentAgendaCollection>();
    m_injector.mapSingleton<ContentAgendaService>();

    m_commands
        .mapEvent<ContentAgendaGetBySearchArgumentEvent, ContentAgendaGetBySearchArgumentCommand>();
}

} // namespace kelvaro
