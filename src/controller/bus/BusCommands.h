#pragma once

#include "framework/Command.h"
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "services/bus/IBusServices.h"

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
