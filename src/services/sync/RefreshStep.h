#pragma once

#include "services/sync/TableFrame.h"

namespace kelvaro {

/// One request of the refresh chain, from its start to its answer. Make it when the request comes,
/// and copy it into the handlers. Once its chain has been restarted or given up it does nothing
/// more: a late answer is neither stored nor reported.
///
///     const RefreshStep step(m_table);
///     fetchPage([step](const QByteArray &page) { step.store([page] { return parse(page); }); });
class RefreshStep
{
public:
    using AnswerHandler = std::function<void(const QVariant &)>;

    /// `dataName` is for a table that serves several steps.
    explicit RefreshStep(TableFrame &table, std::optional<Data> dataName = {});

    /// Fetches the changes since the stamp where that is enough, else everything.
    void fetch(AnswerHandler onAnswer) const;
    /// Whether fetch() asks for the changes only.
    bool changesSuffice() const;
    /// A fault or a failure text fails the step; every other answer goes to `onAnswer`.
    void fetch(const QString &method, const QVariantList &arguments, AnswerHandler onAnswer) const;

    /// Decodes and writes a list of the table's records, and finishes.
    void storeAnswer(const QVariant &answer) const;
    /// Writes what `produce` makes, off the UI thread, in one transaction. Then it calls `next`,
    /// or finishes; a failure is reported and finishes too.
    void store(sql::BulkWrite::Producer produce, sql::DoneHandler next = {}) const;
    /// The same step, writing into another table.
    RefreshStep into(TableFrame &table) const;

    /// The chain goes on.
    void finish() const;
    /// The chain goes on, and knows that this step's answer is lost.
    void finishUnstored(const sql::Error &error) const;
    /// The chain ends.
    void fail() const;

    bool isCurrent() const;

private:
    void reportFault(const platform::RemotingFault &fault) const;

    TableFrame *m_table;
    Data m_dataName;
    quint64 m_chainNumber;
};

} // namespace kelvaro
