/*
 * Registers the start-up and synchronisation part: the objects that check, refresh, load and
 * delete data, the database services, and the commands that react to them. Events carry the
 * outcome of a step, with separate commands for success, failure and, for a refresh, for data not
 * stored or an abort. Signals ask for a single step on the database, the settings or the delete
 * history. The popups for updates and for permission to refresh are mapped last.
 */
#include "app/ContextMain.h"
#include "controller/sync/DatabaseCommands.h"
#include "controller/sync/SyncCommands.h"
#include "messages/sync/SyncSignals.h"
#include "models/sync/NetworkChecker.h"
#include "services/sync/DatabaseCreator.h"
#include "services/sync/DatabaseFile.h"
#include "services/sync/DeleteHistoryService.h"
#include "services/sync/SQLRunnerDelegate.h"
#include "services/sync/SettingService.h"
#include "views/sync/RefreshPopupMediators.h"

namespace kelvaro {

void ContextMain::wireSync()
{
    m_injector.mapSingleton<NetworkChecker>();
    m_injector.mapSingleton<ApplicationStarter>();
    m_injector.mapSingleton<TableChecker>();
    m_injector.mapSingleton<DataRefresher>();
    m_injector.mapSingleton<DataLoader>();
    m_injector.mapSingleton<DataDeleteChecker>();

    // The runner is keyed by its interface but needs a database file, which the injector cannot
    // supply by type. The lambda therefore resolves the file from the Device and the model's file
    // name, and does so only when the runner is built.
    m_injector.mapSingleton<ISQLRunnerDelegate>([this] {
        return std::make_unique<SQLRunnerDelegate>(DatabaseFile::resolve(
            m_injector.get<platform::Device>(), ApplicationModel::DB_FILE_NAME));
    });
    m_injector.mapSingleton<DatabaseCreator>();
    // The interface is the key to inject by and the second type is the class behind it, so code
    // that asks for the interface does not depend on the implementation.
    m_injector.mapSingleton<ISettingService, SettingService>();
    m_injector.mapSingleton<IDeleteHistoryService, DeleteHistoryService>();

    m_commands.mapEvent<ApplicationStartEvent, ApplicationStartCommand>();
    m_commands.mapEvent<TableCheckedEvent, SynchronizeTableCheckingCommand>();
    m_commands.mapEvent<TableCheckFailedEvent, SynchronizeTableCheckFailedCommand>();
    m_commands.mapEvent<DataRefreshedEvent, SynchronizeDataRefreshedCommand>();
    m_commands.mapEvent<DataNotStoredEvent, SynchronizeDataNotStoredCommand>();
    m_commands.mapEvent<DataRefreshFailedEvent, SynchronizeDataRefreshFailedCommand>();
    m_commands.mapEvent<DataRefreshAbortedEvent, SynchronizeDataRefreshAbortedCommand>();
    m_commands.mapEvent<DataLoadedEvent, SynchronizeDataLoadingCommand>();
    // DataLoadFailedEvent stands in two mappings, here and on the next line, with different
    // commands. A change to the event must suit both of them, and removing one line drops only
    // that command's mapping.
    m_commands.mapEvent<DataLoadFailedEvent, SynchronizeDataLoadFailedCommand>();
    m_commands.mapEvent<DataLoadFailedEvent, SynchronizeEvenementLoadFailedCommand>();
    m_commands.mapEvent<DataDeleteCheckedEvent, SynchronizeDataDeleteCheckedCommand>();

    // These are requests rather than outcomes: each signal has one command of its own in this
    // list.
    m_commands.mapSignal<DatabaseDropPreviousSignal, DatabaseDropPreviousCommand>();
    m_commands.mapSignal<DatabaseInitSignal, DatabaseInitCommand>();
    m_commands.mapSignal<DatabaseCreateSignal, DatabaseCreateCommand>();
    m_commands.mapSignal<DatabaseRefreshStartSignal, DatabaseRefreshCommand>();
    m_commands.mapSignal<SettingInitSignal, SettingInitCommand>();
    m_commands.mapSignal<SettingCheckTableSignal, SettingCheckTableCommand>();
    m_commands
        .mapSignal<SettingSetTijdstipLaatsteUpdateSignal, SettingSetTijdstipLaatsteUpdateCommand>();
    m_commands
        .mapSignal<SettingGetTijdstipLaatsteUpdateSignal, SettingGetTijdstipLaatsteUpdateCommand>();
    m_commands.mapSignal<SettingVersieUpdateSignal, SettingVersieUpdateCommand>();
    m_commands.mapSignal<DeleteHistoryCheckTableSignal, DeleteHistoryCheckTableCommand>();
    m_commands.mapSignal<DeleteHistoryRefreshSignal, DeleteHistoryRefreshCommand>();

    mapPopup<PopupDatabaseUpdateInfoMediator>("PopupDatabaseUpdateInfoView");
    mapPopup<PopupUpdateMediator>("PopupUpdateComponent");
    mapPopup<PopupAskPermissionDatabaseRefreshMediator>("PopupAskPermissionDatabaseRefreshView");
}

} // namespace kelvaro
