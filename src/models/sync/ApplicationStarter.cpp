/*
 * Runs the start-up as a set of rules over m_state. start() maps the status command and asks for
 * the operating system; the statuses that come back open the conditions of further rules, through
 * the database, the settings and the refresh to the loaded catalogue. A rule acts when its
 * condition holds and its step can still begin, so the conditions set the order, not the place in
 * a pass. Creating a database suspends the rules and then starts the sequence over, and finish()
 * unmaps the command.
 */
#include "models/sync/ApplicationStarter.h"

#include "framework/Command.h"
#include "framework/CommandMap.h"
#include "messages/content/ContentEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/ApplicationModel.h"
#include "models/shell/GeolocationManager.h"
#include "models/shell/OperatingSystemChecker.h"
#include "models/sync/DataLoader.h"
#include "models/sync/DataRefresher.h"
#include "models/sync/NetworkChecker.h"
#include "models/sync/TableChecker.h"
#include "vo/sync/SettingVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum ApplicationStatus;
using framework::CommandMap;

/// Mapped only while a sequence runs.
using SynchronizeApplicationStatusCheckCommand =
    framework::ServiceCommand<&ApplicationStarter::synchronizeApplicationStatus>;

constexpr QLatin1String NO_DATA{
    "Er zijn geen gegevens voor de App beschikbaar en er kan geen verbinding worden gemaakt.\n\n"
    "Controleer uw instellingen of probeer binnen bereik van een WiFi-netwerk te komen."};

} // namespace

void ApplicationStarter::start(bool forceDataRefresh)
{
    auto &commands = inject<CommandMap>();
    // Unmapping first keeps a restart in the middle of a sequence from mapping the command on top
    // of the earlier mapping.
    commands.unmapEvent<ApplicationStatusChangedEvent, SynchronizeApplicationStatusCheckCommand>();
    commands.mapEvent<ApplicationStatusChangedEvent, SynchronizeApplicationStatusCheckCommand>();

    reset();
    // Set after the reset and before checkOS(), whose status sets off the first pass and may do so
    // at once.
    m_state.forceDataRefresh = forceDataRefresh;
    request<DatabaseDropPreviousSignal>();
    model().operatingSystemChecker.checkOS();
}

void ApplicationStarter::synchronizeApplicationStatus(const ApplicationStatusChangedEvent &event)
{
    // Both outcomes lift the block. Other statuses that arrive during the creation are dropped
    // without being recorded.
    if (event.status == STATUS_DATABASE_CREATED || event.status == STATUS_DATABASE_ERROR)
        m_creatingDatabase = false;
    // Nothing may touch a database that is being built; every step is repeated afterwards.
    if (m_creatingDatabase)
        return;

    m_state.record(event.status);
    // A new database has yet to be filled, so the sequence begins again with a forced refresh.
    if (event.status == STATUS_DATABASE_CREATED)
        start(true);
    runRules();
}

void ApplicationStarter::synchronizeAbortedRefresh()
{
    // An abort counts only between the start of the refresh and its completion; at other times
    // there is nothing to give up.
    if (m_state.hasBegun(Step::Refresh) && !m_state.dataRefreshed)
        forgoRefresh();
}

void ApplicationStarter::synchronizeFailedLoad(const DataLoadFailedEvent &event)
{
    // The failure is passed off as a finished load, because the last rule waits for this status
    // and the start-up would otherwise stop there.
    if (event.dataName == Data::DATA_CONTENT_EVENEMENT && !m_state.evenementLoaded)
        synchronizeApplicationStatus({STATUS_EVENEMENT_LOADED});
}

void ApplicationStarter::runRules()
{
    openDatabase();
    decideOnRefresh();
    loadCatalogue();
    if (m_state.databaseDataMissing && m_state.dataRefreshBlocked)
        dispatch(ApplicationExceptionEvent{NO_DATA, true});
}

void ApplicationStarter::runRule(bool condition, Step step, const std::function<void()> &action)
{
    // createDatabase() can set the flag in the middle of a pass, which also holds back the rules
    // below it. begin() comes last, so a step is not marked as begun before it may run.
    if (condition && !m_creatingDatabase && m_state.begin(step))
        action();
}

void ApplicationStarter::openDatabase()
{
    StartupState &s = m_state;
    runRule(s.osDetermined, Step::Geolocation, [&] { model().geolocationManager.start(); });
    runRule(s.geolocationChecked, Step::Probe, [&] { model().networkChecker.checkNetwork(); });
    runRule(s.networkChecked, Step::OpenDatabase, [&] { request<DatabaseInitSignal>(); });
    runRule(s.databaseCreated, Step::VersionUpdate, [&] {
        model().askForDatabaseRefresh = false;
        request<SettingVersieUpdateSignal>();
    });
    // Once databaseCreated is set, the table check waits for the version update; a database that
    // was already there needs only the network check.
    runRule(s.databaseVersieUpdated
                || (s.networkChecked && s.databaseExisting && !s.databaseCreated),
            Step::TableCheck, [&] { model().tableChecker.start(); });
    runRule(!s.databaseExisting || s.databaseTablesMissing
                || ApplicationModel::CREATE_NEW_DATABASE_STRUCTURE,
            Step::Creation, [&] {
                s.forceDataRefresh = true;
                createDatabase();
            });
}

void ApplicationStarter::decideOnRefresh()
{
    StartupState &s = m_state;
    runRule(s.databaseReady, Step::Settings, [&] { request<SettingInitSignal>(); });
    // settingsLoaded is tested first because isDatabaseOutdated() reads the setting object.
    runRule(s.settingsLoaded && isDatabaseOutdated(), Step::Creation, [&] { createDatabase(); });
    // A blank setting takes the place of the one that failed to load, so the sequence can go on.
    // canRefresh() still asks for settingsLoaded, so this alone does not allow a refresh.
    if (s.settingsFailedToLoad)
        model().setting = std::make_shared<SettingVO>();
    runRule(s.settingsLoaded || s.settingsFailedToLoad, Step::RefreshDecision, [&] { refresh(); });
    runRule(s.dataRefreshed, Step::LastUpdate, [&] {
        s.databaseDataMissing = false;
        model().askForDatabaseRefresh = false;
        request<SettingSetTijdstipLaatsteUpdateSignal>();
    });
}

void ApplicationStarter::loadCatalogue()
{
    StartupState &s = m_state;
    const auto refreshIsOver = [&] {
        return s.dataRefreshDateHandled || s.dataRefreshBlockedButDataAvailable;
    };
    // Reported as done without running the delete pass.
    runRule(refreshIsOver(), Step::DeleteCheck, [&] { report(STATUS_DATA_DELETE_CHECKED); });
    // A postponed refresh lets the load begin at once; otherwise the load waits until the refresh
    // is over and the delete check is reported.
    runRule(s.dataRefreshPostponed || (s.databaseReady && s.dataDeleteChecked && refreshIsOver()),
            Step::Load, [&] { model().dataLoader.start(); });
    runRule(s.dataLoaded, Step::Filters, [&] { request<FilterInitializeSignal>(); });
    runRule(s.filtersInitialized, Step::Evenementen, [&] {
        // Set before the dispatch, so that whatever handles the event already finds
        // applicationStatusCheckReady() true.
        s.applicationStatusCheckReady = true;
        dispatch(ContentSpecifiekGetByIDEvent{Constants::HOOFDCATEGORIE_CONTENT_EVENEMENT});
    });
    runRule(s.evenementLoaded, Step::Finish, [&] { finish(); });
}

bool ApplicationStarter::isDatabaseOutdated() const
{
    // Any difference in version counts, so an older app rebuilds the database just as a newer one
    // does.
    return ApplicationModel::CREATE_NEW_DATABASE_STRUCTURE_AT_NEW_APP_VERSION
           && model().setting->versie_database != model().appVersion();
}

bool ApplicationStarter::canRefresh() const
{
    const NetworkChecker &network = model().networkChecker;
    // An enabled connection is not enough: it has to be WiFi or LAN.
    return m_state.settingsLoaded && model().serverSettingsLoaded && network.isEnabledConnection()
           && (network.availableWIFI() || network.availableLAN());
}

void ApplicationStarter::createDatabase()
{
    reset();
    // Set before the request, since an answer that comes at once clears the flag; setting it
    // afterwards would leave the rules blocked.
    m_creatingDatabase = true;
    request<DatabaseCreateSignal>();
}

void ApplicationStarter::refresh()
{
    if (!m_state.forceDataRefresh) {
        report(STATUS_DATA_REFRESH_POSTPONED);
    } else if (!canRefresh()) {
        forgoRefresh();
    } else {
        // The exchange clears the flag as it reads it, so the alert is not repeated for the same
        // state.
        if (std::exchange(m_state.showDataLoading, false))
            dispatch(ShowDatabaseUpdateAlertEvent{});
        // This step does not pass through runRule(), so it is marked here, before the request, for
        // synchronizeAbortedRefresh() to recognise an abort.
        m_state.begin(Step::Refresh);
        request<DatabaseRefreshStartSignal>();
    }
}

void ApplicationStarter::forgoRefresh()
{
    // Only the first status, together with the missing data, leads to the error message in
    // runRules(); the second lets the catalogue load from what is there.
    report(m_state.databaseDataMissing ? STATUS_DATA_REFRESH_BLOCKED
                                       : STATUS_DATA_REFRESH_BLOCKED_BUT_DATA_AVAILABLE);
}

void ApplicationStarter::finish()
{
    // From here on, status events no longer run the rules, until start() maps the command again.
    inject<CommandMap>()
        .unmapEvent<ApplicationStatusChangedEvent, SynchronizeApplicationStatusCheckCommand>();
    dispatch(ApplicationInitializedEvent{});
    request<ContentEvenementCheckSignal>();
}

void ApplicationStarter::reset()
{
    m_state.reset();
    // Its steps choose what to fetch from the table check and the settings, which now begin anew.
    model().dataRefresher.abandon();
}

void ApplicationStarter::report(ApplicationStatus status) const
{
    dispatch(ApplicationStatusChangedEvent{status});
}

ApplicationModel &ApplicationStarter::model() const
{
    return inject<ApplicationModel>();
}

} // namespace kelvaro
