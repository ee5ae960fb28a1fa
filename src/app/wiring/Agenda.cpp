/*
 * Wires the agenda into the context: a shared collection and service, a command for the agenda's
 * own search event, and the views. The list and the detail are screens tied to a Section; the
 * filter and the other popups have a view name alone.
 */
#include "app/ContextMain.h"
#include "controller/agenda/AgendaCommands.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "services/agenda/ContentAgendaService.h"
#include "views/agenda/ContentAgendaFilterMediator.h"
#include "views/agenda/PopupAgendaTijdenMediator.h"
#include "views/agenda/PopupGeenAgendaVermeldingenMediator.h"
#include "views/agenda/PopupOnlineBoekenAgendaMediator.h"
#include "views/browse/KindDetailMediators.h"
#include "views/browse/KindListMediators.h"

namespace kelvaro {

void ContextMain::wireAgenda()
{
    m_injector.mapSingleton<ContentAgendaCollection>();
    m_injector.mapSingleton<ContentAgendaService>();

    // A separate type from ContentSpecifiekGetBySearchArgumentEvent, whose command is mapped in
    // wireContent.
    m_commands
        .mapEvent<ContentAgendaGetBySearchArgumentEvent, ContentAgendaGetBySearchArgumentCommand>();

    mapScreen<ContentAgendaListMediator>(Section::VIEW_AGENDA, "ContentAgendaListView");
    mapPopup<PopupGeenAgendaVermeldingenMediator>("PopupGeenAgendaVermeldingenView");
    mapPopup<ContentAgendaFilterMediator>("ContentAgendaFilterView");
    mapScreen<ContentAgendaDetailMediator>(Section::VIEW_DETAIL_CONTENT_AGENDA,
                                           "ContentAgendaDetailView");
    mapPopup<PopupAgendaTijdenMediator>("PopupAgendaTijdenView");
    // wireContact maps another mediator to this same view name, so a change to the view touches
    // both.
    mapPopup<PopupOnlineBoekenAgendaMediator>("PopupOnlineBoekenView");
}

} // namespace kelvaro
