/*
 * Passes a scanned code, with the participant, the current position and the device text, to either
 * the server or the local update of one service.
 */
#include "controller/evenement/QrCodeCommands.h"

#include "models/ApplicationModel.h"
#include "models/shell/GeolocationManager.h"

namespace kelvaro {

void SaveScannedQrCodeCommand::execute(const SaveScannedQrCodeEvent &event)
{
    const auto &model = inject<ApplicationModel>();
    const GeolocationManager &geo = model.geolocationManager;
    auto &service = inject<IQrCodeScannedService>();
    // Both updates take the same arguments, so a member pointer holds the choice and the call is
    // written once.
    const auto update = model.connectionToServerPossible() ? &IQrCodeScannedService::serverUpdate
                                                           : &IQrCodeScannedService::localUpdate;
    (service.*update)(event.scanned_string, event.deelnemer_id, geo.latitude(), geo.longitude(),
                      model.deviceText());
}

} // namespace kelvaro
