/*
 * Passes error reports and usage records to their services, adding the device text from
 * ApplicationModel. An exception is logged whatever the connection state, while usage data also
 * carries the position and depends on a possible server connection.
 */
#include "controller/shell/ReportCommands.h"

#include "models/ApplicationModel.h"
#include "models/shell/GeolocationManager.h"
#include "services/shell/ReportServices.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

void ExceptionLogCommand::execute(const ExceptionLogEvent &event)
{
    const QString device = inject<ApplicationModel>().deviceText();
    inject<IExceptionService>().logException(device + ": "_L1 + event.message);
}

void AnalyticsInfoSaveCommand::execute(const AnalyticsInfoSaveEvent &event)
{
    const auto &model = inject<ApplicationModel>();
    // Without a possible connection the record is dropped here: nothing is queued for later.
    if (!model.connectionToServerPossible())
        return;

    const GeolocationManager &position = model.geolocationManager;
    inject<IApplicationService>().saveAnalyticsInfo(model.deviceText(), event.eventInfo,
                                                    event.extraInfo, event.extraInfo2,
                                                    position.latitude(), position.longitude());
}

} // namespace kelvaro
