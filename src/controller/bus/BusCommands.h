#pragma once

#include "framework/Command.h"
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "messages/shell/ApplicationEvents.h"
#include "services/bus/IBusServices.h"
#include "vo/bus/BushalteVO.h"

namespace kelvaro {

using ConnexxionVertrektijdTruncateTableCommand =
    framework::ServiceCommand<&IConnexxionService::localTruncateVertrektijden>;
using ConnexxionGetTimeTableCommand = framework::ServiceCommand<
    &IConnexxionService::getTimeTable, &ConnexxionGetTimeTableEvent::buslijn,
    &ConnexxionGetTimeTableEvent::datum, &ConnexxionGetTimeTableEvent::tijd,
    &ConnexxionGetTimeTableEvent::richting>;
using ConnexxionVertrektijdGetAllCommand =
    framework::ServiceCommand<&IConnexxionService::localVertrektijdGetAll,
                              &ConnexxionVertrektijdGetAllEvent::buslijn,
                              &ConnexxionVertrektijdGetAllEvent::richting>;

/// At the end of every start-up, so that the bus-stop list shows next departures before the bus
/// map has been opened. Its chain ends quietly, as the bus map's does.
class ConnexxionVertrektijdenAfterStartCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const ApplicationInitializedEvent &)
    {
        inject<IConnexxionService>().localVertrektijdGetAll(BushalteVO::BUSLIJN_CODE_29_CODE,
                                                            BushalteVO::BUSLIJN_RICHTING_1_CODE);
    }
};

using VorlaHopperReadBusstopsCommand =
    framework::ServiceCommand<&IVorlaHopperService::getBusstopsAndRoutes>;

/// Both reads at once; only the segments answer.
class VorlaHopperReloadCommand : public framework::Command
{
public:
    using Command::Command;
    void execute()
    {
        auto &service = inject<IVorlaHopperService>();
        service.busstopsGet();
        service.routesGet();
    }
};

} // namespace kelvaro
