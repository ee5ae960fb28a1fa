#pragma once

#include "framework/Actor.h"
#include "messages/sync/DataEvents.h"
#include "platform/remoting/RemotingClient.h"
#include "services/sync/ISQLRunnerDelegate.h"
#include "services/sync/TableDescriptor.h"

namespace kelvaro {

template<typename R, auto id>
class TableCollection;

enum class FaultText {
    Detail,
    DetailAndText, ///< Joined by " - ".
};

/// What the user and the server's log are told of a fault. A gateway that keeps its error details
/// to itself sends an empty detail; the fault's text then stands in for it, so that no error reads
/// as a bare name.
QString faultText(const QString &detail, const QString &text, FaultText shown);

/// What every table's service does, written once. A service holds one frame per table. Each
/// operation returns at once and is answered later, with events.
class TableFrame : public framework::Actor
{
public:
    TableFrame(framework::Injector &injector, TableDescriptor descriptor);

    /// The usual refresh step: fetch, decode, write in one transaction, report. RefreshStep has
    /// the pieces for a step that differs.
    void refresh();
    /// Answers TableCheckedEvent or, with the error popup, TableCheckFailedEvent.
    void checkTable();
    /// Removes the rows that the deletion feed lists, and answers DataDeleteCheckedEvent.
    void deleteCheck();

    /// A step of the load chain: reads the whole table, hands its rows over if it has any, and
    /// answers DataLoadedEvent or DataLoadFailedEvent.
    template<typename R, typename Handler>
    void load(Handler onRows)
    {
        loadRecords([onRows](const auto &rows) { onRows(platform::record::listOf<R>(rows)); });
    }

    template<typename R, auto id>
    void loadInto(TableCollection<R, id> &collection)
    {
        load<R>([&collection](const auto &rows) { collection.setSource(rows); });
    }

    /// Any other read. `onRows` also gets an empty list; a failure is shown, and answers only
    /// with the ReadFailedEvent of `request`.
    template<typename R, typename Handler>
    void read(const QString &text, const sql::Parameters &parameters, Handler onRows,
              ReadRequest request = 0)
    {
        m_gateway.execute<R>(
            text, parameters, std::move(onRows),
            [this, request](const sql::Error &error) { reportFailedRead(error, request); });
    }

    /// STATUS_DATA_FAILED_TO_LOAD and the error popup, which every failed read sends and which say
    /// nothing of whose read it was; then, for a `request`, its ReadFailedEvent.
    void reportFailedRead(const sql::Error &error, ReadRequest request = 0) const;
    /// The same for a read that the start-up waits for, which DataLoadFailedEvent then sends on.
    void reportFailedLoad(const sql::Error &error) const;
    /// Tells the table check that a read found no rows.
    void reportEmpty() const;
    /// Has a running start-up build the database anew, if the error says that it is damaged.
    void reportIfDamaged(const sql::Error &error) const;

    /// The service's name, the number of the place if it has one, and ": ".
    QString prefix(int place = 0) const;
    /// Opens the error popup with `text` behind that prefix.
    void raise(const QString &text, int place = 0) const;
    /// Raises a server's answer if it is a failure text, and says whether it was.
    bool raiseIfFailureText(const QVariant &answer, int place = 0) const;
    /// Opens the error popup with what a remoting or page fault tells.
    template<typename Fault>
    void raiseFault(const Fault &fault, FaultText shown) const
    {
        raise(faultText(fault.detail, fault.text, shown));
    }

    const TableDescriptor &descriptor() const { return m_descriptor; }
    ISQLRunnerDelegate &gateway() const { return m_gateway; }
    platform::RemoteService remote() const;

private:
    friend class RefreshStep;

    using Records = platform::record::List<platform::record::Record>;
    void loadRecords(std::function<void(const Records &)> onRows);

    const TableDescriptor m_descriptor;
    ISQLRunnerDelegate &m_gateway = inject<ISQLRunnerDelegate>();
    /// The delete check's progress text counts its runs against the length of the last answer.
    /// It tells progress only, also at the last run: the refresh sequencer takes every
    /// DataRefreshedEvent as the answer of the step that it is waiting for.
    qsizetype m_currentUpdate = 0;
    qsizetype m_totalUpdates = 0;
};

} // namespace kelvaro
