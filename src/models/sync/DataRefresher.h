#pragma once

#include "framework/Actor.h"
#include "messages/sync/DataEvents.h"

#include <QDateTime>

namespace kelvaro {

/// The refresh chain: asks for every table and feed in a fixed order, one step at a time. It ends
/// with STATUS_DATA_REFRESHED or, at a step that fails, with DataRefreshAbortedEvent.
class DataRefresher : public framework::Actor
{
public:
    using Actor::Actor;

    static constexpr QLatin1String STATUS_UPDATING{"STATUS_UPDATING"};
    static constexpr QLatin1String STATUS_UPDATED{"STATUS_UPDATED"};

    /// Begins at the first step, also while a chain runs.
    void start();
    /// Gives up a running or finished chain without a word.
    void abandon();

    void synchronizeDataRefresh(const DataRefreshedEvent &event);
    void synchronizeDataNotStored(const DataNotStoredEvent &event);
    void synchronizeFailedStep(const DataRefreshFailedEvent &event);

    bool isUpdating() const { return m_state == State::Running; }
    QString currentStatus() const { return isUpdating() ? STATUS_UPDATING : STATUS_UPDATED; }

    /// Changes when a chain starts or is given up. An answer that was asked for under another
    /// number is out of date, and must be neither stored nor reported.
    quint64 chainNumber() const { return m_chainNumber; }

    /// The moment before which the finished chain has stored every change: its beginning. Invalid
    /// when it lost changes, which the old stamp will then ask for again.
    QDateTime upToDateAt() const;

private:
    enum class State { Idle, Running, Finished };
    struct Step;

    static const QList<Step> &steps();
    bool isWaitingFor(Data dataName) const;
    void requestStep();
    void requestTimetable(int direction);
    void reportFinish();

    State m_state = State::Idle;
    qsizetype m_step = 0;
    quint64 m_chainNumber = 0;
    QDateTime m_startedAt;
    bool m_changesLost = false;
    QDateTime m_timetableMoment;
};

} // namespace kelvaro
