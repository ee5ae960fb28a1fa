/*
 * Wires the two bus features, Connexxion and VorlaHopper, with their collections, services,
 * commands and screens. Requests arrive as signals or events, and a command class is tied to each
 * of them. The stop and route collections are shared, while timetable collections are made
 * separately and belong to the model.
 */
#include "app/ContextMain.h"
#include "controller/bus/BusCommands.h"
#include "messages/sync/SyncSignals.h"
#include "models/bus/Connexxion.h"
#include "models/bus/VorlaHopper.h"
#include "services/bus/ConnexxionService.h"
#include "services/bus/VorlaHopperService.h"
#include "views/bus/InfoVorlaHopperMediator.h"
#include "views/bus/RouteInformationMediator.h"
#include "views/bus/VorlaHopperMapMediator.h"

namespace kelvaro {

void ContextMain::wireBus()
{
    m_injector.mapSingleton<VorlaHopperHaltesCollection>();
    m_injector.mapSingleton<VorlaHopperRoutesCollection>();
    // One per bus line and direction: reach them through the model.
    m_injector.mapClass<ConnexxionDienstregelingCollection>();

    // Bound by interface: a caller asks for IConnexxionService, so another implementation can be
    // put in here without touching that caller.
    m_injector.mapSingleton<IConnexxionService, ConnexxionService>();
    m_injector.mapSingleton<IVorlaHopperService, VorlaHopperService>();

    // clang-format off
    m_commands.mapSignal<ConnexxionVertrektijdTruncateTableSignal, ConnexxionVertrektijdTruncateTableCommand>();
    m_commands.mapEvent<ConnexxionGetTimeTableEvent, ConnexxionGetTimeTableCommand>();
    m_commands.mapEvent<ConnexxionVertrektijdGetAllEvent, ConnexxionVertrektijdGetAllCommand>();
    // Tied to an event of the whole application, not of the bus, so this command needs no request
    // from a bus screen.
    m_commands.mapEvent<ApplicationInitializedEvent, ConnexxionVertrektijdenAfterStartCommand>();
    m_commands.mapSignal<VorlaHopperReadBusstopsSignal, VorlaHopperReadBusstopsCommand>();
    m_commands.mapSignal<VorlaHopperReloadSignal, VorlaHopperReloadCommand>();
    // clang-format on

    mapScreen<VorlaHopperMapMediator>(Section::VIEW_MAP_VORLAHOPPER, "VorlaHopperMapView");
    mapPopup<PopupBusstopInfoMediator>("PopupBusstopInfoView");
    mapScreen<RouteInformationMediator>(Section::VIEW_ROUTE_INFORMATION, "RouteInformationView");
    // No control opens these two.
    mapScreen<InfoVorlaHopperMediator>(Section::VIEW_VORLAHOPPER, "InfoVorlaHopperView");
    // The general ScreenMediator serves here; this view has no mediator class of its own.
    mapScreen<ScreenMediator>(Section::VIEW_VORLAHOPPER_MAP, "MapVorlaHopperView");
}

} // namespace kelvaro
