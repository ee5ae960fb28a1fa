#pragma once

#include "framework/Actor.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/sync/StartupState.h"

namespace kelvaro {

class ApplicationModel;

/// Takes the app from launch to a ready catalogue, and again for every refresh. Each step reports
/// a status; each status is recorded and followed by a pass over all rules. A step that answers at
/// once does so in a pass nested in the one that began it.
class ApplicationStarter : public framework::Actor
{
public:
    using Actor::Actor;

    /// Begins a sequence in place of a running one, whose refresh chain is given up.
    void start(bool forceDataRefresh);

    void synchronizeApplicationStatus(const ApplicationStatusChangedEvent &event);
    /// Goes on as if the refresh could not have run.
    void synchronizeAbortedRefresh();
    /// Goes on without the special events, if theirs is the read that failed.
    void synchronizeFailedLoad(const DataLoadFailedEvent &event);

    bool applicationStatusCheckReady() const { return m_state.applicationStatusCheckReady; }
    bool databaseReady() const { return m_state.databaseReady; }

private:
    using Step = StartupState::Step;

    void runRules();
    void runRule(bool condition, Step step, const std::function<void()> &action);
    void openDatabase();
    void decideOnRefresh();
    void loadCatalogue();

    bool isDatabaseOutdated() const;
    bool canRefresh() const;
    void createDatabase();
    void refresh();
    void forgoRefresh();
    void finish();

    void reset();
    void report(ApplicationStatus status) const;
    ApplicationModel &model() const;

    StartupState m_state;
    bool m_creatingDatabase = false;
};

} // namespace kelvaro
