/*
 * Binds the requests of starting, checking, refreshing and loading to single calls on shared
 * objects, mostly without code of its own. Where members are listed, ServiceCommand reads them
 * from the event and passes them on; otherwise the operation gets the whole request, or nothing if
 * it takes nothing. Loaded and failed data both end in DataLoader::synchronizeDataLoading with
 * their dataName, so a failure goes through the same step as a success. The table aliases name
 * their service explicitly, because the operation is declared in an interface that several
 * services share.
 */
#pragma once

#include "controller/sync/TableCommands.h"
#include "models/ApplicationModel.h"
#include "models/sync/ApplicationStarter.h"
#include "models/sync/DataDeleteChecker.h"
#include "models/sync/DataLoader.h"
#include "models/sync/DataRefresher.h"
#include "models/sync/TableChecker.h"
#include "services/sync/ISettingService.h"
#include "services/sync/ITableService.h"

namespace kelvaro {

using framework::ServiceCommand;

using ApplicationStartCommand =
    ServiceCommand<&ApplicationStarter::start, &ApplicationStartEvent::forceDataRefresh>;
using DatabaseRefreshCommand = ServiceCommand<&ApplicationModel::refreshDataFromServer>;

// These hand the services' answers to the sequencers.
using SynchronizeTableCheckingCommand = ServiceCommand<&TableChecker::synchronizeTableCheck>;
using SynchronizeTableCheckFailedCommand = ServiceCommand<&TableChecker::synchronizeFailedCheck>;
using SynchronizeDataRefreshedCommand = ServiceCommand<&DataRefresher::synchronizeDataRefresh>;
using SynchronizeDataNotStoredCommand = ServiceCommand<&DataRefresher::synchronizeDataNotStored>;
using SynchronizeDataRefreshFailedCommand = ServiceCommand<&DataRefresher::synchronizeFailedStep>;
using SynchronizeDataRefreshAbortedCommand =
    ServiceCommand<&ApplicationStarter::synchronizeAbortedRefresh>;
using SynchronizeDataLoadingCommand =
    ServiceCommand<&DataLoader::synchronizeDataLoading, &DataLoadedEvent::dataName>;
using SynchronizeDataLoadFailedCommand =
    ServiceCommand<&DataLoader::synchronizeDataLoading, &DataLoadFailedEvent::dataName>;
using SynchronizeEvenementLoadFailedCommand =
    ServiceCommand<&ApplicationStarter::synchronizeFailedLoad>;
using SynchronizeDataDeleteCheckedCommand =
    ServiceCommand<&DataDeleteChecker::synchronizeDataDeleteCheck>;

using SettingInitCommand = ServiceCommand<&ISettingService::getLocalSettings>;
using SettingCheckTableCommand = CheckTableCommand<ISettingService>;
using SettingSetTijdstipLaatsteUpdateCommand =
    ServiceCommand<&ISettingService::setTijdstipLaatsteUpdate>;
using SettingVersieUpdateCommand = ServiceCommand<&ISettingService::updateVersie>;

/// There is nothing to fetch: the stamp comes with the settings.
class SettingGetTijdstipLaatsteUpdateCommand : public framework::Command
{
public:
    using Command::Command;
    // The empty body lets the request be mapped like the others. Having no parameters, it fits
    // only a signal without values: CommandMap passes an event as an argument, which would not
    // compile here.
    void execute() {}
};

using DeleteHistoryCheckTableCommand = CheckTableCommand<IDeleteHistoryService>;
using DeleteHistoryRefreshCommand = RefreshCommand<IDeleteHistoryService>;

} // namespace kelvaro
