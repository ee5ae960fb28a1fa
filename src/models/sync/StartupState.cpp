/*
 * Turns status messages into flags that describe one start-up sequence. A table links each status
 * to the flags it sets or clears, and record() applies the rows that match; some rows count only
 * once the sequence has begun the step they answer. reset() opens a new sequence but carries a few
 * values over.
 */
#include "models/sync/StartupState.h"

#include <optional>

namespace kelvaro {
namespace {

using enum ApplicationStatus;
using enum StartupState::Step;
using S = StartupState;

// One row changes one flag, so a status with several effects has several rows:
// STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING has three, for missing data, a ready database and a
// forced refresh.
struct Effect
{
    ApplicationStatus status;
    // Empty where the status counts at any time.
    std::optional<S::Step> answers;
    bool S::*flag;
    bool value = true;
};

constexpr Effect effects[] = {
    {STATUS_OS_DETERMINED, {}, &S::osDetermined},
    {STATUS_GEOLOCATION_CHECKED, {}, &S::geolocationChecked},
    {STATUS_NETWORK_CHECKED, {}, &S::networkChecked},
    {STATUS_DATABASE_MISSING, {}, &S::databaseExisting, false},
    {STATUS_DATABASE_EXISTING, {}, &S::databaseExisting},
    {STATUS_DATABASE_CREATED, {}, &S::showDataLoading},
    {STATUS_DATABASE_VERSION_UPDATED, {}, &S::databaseVersieUpdated},

    {STATUS_DATABASE_TABLES_MISSING, TableCheck, &S::databaseTablesMissing},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE, TableCheck, &S::databaseTablesMissing, false},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE, TableCheck, &S::databaseDataMissing, false},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_COMPLETE, TableCheck, &S::databaseReady},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING, TableCheck, &S::databaseDataMissing},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING, TableCheck, &S::databaseReady},
    {STATUS_DATABASE_TABLES_COMPLETE_DATA_MISSING, TableCheck, &S::forceDataRefresh},

    {STATUS_SETTINGS_LOADED, Settings, &S::settingsLoaded},
    {STATUS_SETTINGS_FAILED_TO_LOAD, Settings, &S::settingsLoaded, false},
    {STATUS_SETTINGS_FAILED_TO_LOAD, Settings, &S::settingsFailedToLoad},

    {STATUS_DATA_REFRESH_POSTPONED, {}, &S::dataRefreshPostponed},
    {STATUS_DATA_REFRESH_BLOCKED, {}, &S::dataRefreshBlocked},
    {STATUS_DATA_REFRESH_BLOCKED_BUT_DATA_AVAILABLE, {}, &S::dataRefreshBlockedButDataAvailable},
    {STATUS_DATA_REFRESHED, Refresh, &S::dataRefreshed},
    {STATUS_DATA_FAILED_TO_REFRESH_READ, {}, &S::applicationStatusCheckReady},
    {STATUS_DATA_FAILED_TO_REFRESH_WRITE, {}, &S::applicationStatusCheckReady},
    {STATUS_SETTINGS_REFRESH_DATE_UPDATED, LastUpdate, &S::dataRefreshDateHandled},
    {STATUS_SETTINGS_FAILED_TO_UPDATE_REFRESH_DATE, LastUpdate, &S::dataRefreshDateHandled},

    {STATUS_DATA_DELETE_CHECKED, {}, &S::dataDeleteChecked},
    {STATUS_DATA_LOADED, Load, &S::dataLoaded},
    {STATUS_FILTERS_INITIALIZED, Filters, &S::filtersInitialized},
    {STATUS_EVENEMENT_LOADED, Evenementen, &S::evenementLoaded},
};

} // namespace

void StartupState::record(ApplicationStatus status)
{
    // The loop runs on after a match, because later rows can hold further effects of the same
    // status; a status without a row changes nothing.
    for (const Effect &effect : effects) {
        if (effect.status == status && (!effect.answers || hasBegun(*effect.answers)))
            this->*effect.flag = effect.value;
    }
}

// Members not named in the assignment fall back to their defaults, so databaseExisting becomes
// true again; a new flag that must outlast a sequence has to be added here.
void StartupState::reset()
{
    // The database is created at most once per run, so that a failure cannot make a loop.
    const bool created = hasBegun(Creation);
    *this = {
        .forceDataRefresh = forceDataRefresh,
        .osDetermined = osDetermined,
        .geolocationChecked = geolocationChecked,
        .showDataLoading = showDataLoading,
    };
    // The assignment emptied `begun`; with the step put back, begin(Creation) returns false in the
    // next sequence.
    if (created)
        begin(Creation);
}

} // namespace kelvaro
