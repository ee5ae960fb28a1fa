#pragma once

#include "messages/ApplicationStatus.h"

#include <set>

namespace kelvaro {

/// What one start-up sequence has begun, and what its steps have reported.
struct StartupState
{
    enum class Step {
        Geolocation,
        Probe,
        OpenDatabase,
        VersionUpdate,
        TableCheck,
        Creation,
        Settings,
        RefreshDecision,
        Refresh,
        LastUpdate,
        DeleteCheck,
        Load,
        Filters,
        Evenementen,
        Finish,
    };

    /// The answer of a step that this sequence has not begun belongs to an earlier one, or to a
    /// screen, and does not count.
    void record(ApplicationStatus status);
    /// Forgets all but what holds for the run, and whether the refresh is forced.
    void reset();

    /// True only the first time.
    bool begin(Step step) { return begun.insert(step).second; }
    bool hasBegun(Step step) const { return begun.contains(step); }

    std::set<Step> begun;

    bool forceDataRefresh = false;
    bool osDetermined = false;
    bool geolocationChecked = false;
    /// The first-load popup is due.
    bool showDataLoading = false;

    bool networkChecked = false;
    bool databaseExisting = true;
    /// No status sets it: a creation restarts the sequence instead.
    bool databaseCreated = false;
    bool databaseVersieUpdated = false;
    bool databaseTablesMissing = false;
    bool databaseDataMissing = false;
    bool databaseReady = false;
    bool settingsLoaded = false;
    bool settingsFailedToLoad = false;
    bool dataRefreshPostponed = false;
    bool dataRefreshBlocked = false;
    bool dataRefreshBlockedButDataAvailable = false;
    bool dataRefreshed = false;
    /// The write of the stamp is over, whether it succeeded or not.
    bool dataRefreshDateHandled = false;
    bool dataDeleteChecked = false;
    bool dataLoaded = false;
    bool filtersInitialized = false;
    bool evenementLoaded = false;
    bool applicationStatusCheckReady = false;
};

} // namespace kelvaro
