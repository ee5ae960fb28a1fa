#pragma once

#include "framework/Command.h"
#include "messages/evenement/EvenementEvents.h"
#include "services/evenement/IQrCodeScannedService.h"

namespace kelvaro {

/// Records a recognised scan: on the server when the last probe reached it, else on the device.
class SaveScannedQrCodeCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const SaveScannedQrCodeEvent &event);
};

/// Nothing sends its signal.
using QrCodeScannedRefreshCommand =
    framework::ServiceCommand<&IQrCodeScannedTotalService::serverGetAll>;

} // namespace kelvaro
