/*
 * Does the database work and the error reporting of one table, steered by its descriptor.
 * Refreshing is left to RefreshStep, while checks, deletions and whole-table loads go through the
 * gateway and end in an event or an error popup. The callbacks hold a bare pointer to the frame,
 * so it has to exist until the last of them has run. Failed reads come together in
 * reportFailedRead(), other errors in raise().
 */
#include "services/sync/TableFrame.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "services/Publisher.h"
#include "services/sync/RefreshStep.h"
#include "utils/Utils.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

bool isDamage(const sql::Error &error)
{
    return error.cause == sql::Error::Cause::DamagedFile;
}

} // namespace

QString faultText(const QString &detail, const QString &text, FaultText shown)
{
    if (detail.isEmpty())
        return text;
    // With detail "timeout" and text "Call failed", DetailAndText gives "timeout - Call failed"
    // and Detail gives "timeout".
    return shown == FaultText::DetailAndText ? detail + u" - "_s + text : detail;
}

TableFrame::TableFrame(framework::Injector &injector, TableDescriptor descriptor)
    : Actor(injector)
    , m_descriptor(std::move(descriptor))
{
}

void TableFrame::refresh()
{
    // The callback takes a copy of the step, as this local one is gone by the time the answer
    // arrives.
    const RefreshStep step(*this);
    step.fetch([step](const QVariant &answer) { step.storeAnswer(answer); });
}

void TableFrame::checkTable()
{
    // Throws std::bad_optional_access for a descriptor without a table name, so call this only for
    // a table that has one.
    const TableName table = m_descriptor.tableName.value();
    // Only none or some matters, and unlike a count this takes no longer as the table grows.
    const QString text =
        u"SELECT EXISTS (SELECT 1 FROM %1) AS aantal"_s.arg(m_descriptor.destination.table);
    const auto onCount = [=, this](const QList<sql::Result> &results) {
        // EXISTS yields exactly one row with 0 or 1, so first() finds a row for an empty table
        // too.
        const bool empty = results.first().rows.first().value(u"aantal"_s).toInt() == 0;
        dispatch(TableCheckedEvent{table, true, empty});
    };
    const auto onFault = [=, this](const sql::Error &error) {
        // A missing table or a damaged file is itself an answer to the check and opens no popup.
        // Any other error says nothing about the table, so it is shown and the check counts as
        // failed.
        if (error.isMissingTable() || isDamage(error)) {
            dispatch(TableCheckedEvent{table, false, true});
        } else {
            raise(error.text(), m_descriptor.places.count);
            dispatch(TableCheckFailedEvent{table});
        }
    };
    // As a batch, so that it sees every write that was asked for before it.
    m_gateway.executeModify({{text}}, onCount, onFault);
}

void TableFrame::deleteCheck()
{
    // Table and column names are put into the text because SQL parameters can stand only for
    // values; the listed name is a value and is bound.
    const QString text = sql::statementIn(u":/services/sync/DeleteCheck.sql"_s)
                             .arg(m_descriptor.destination.table, m_descriptor.deletions.column);
    m_gateway.executeModify(
        {{text, {{u"tablename"_s, m_descriptor.deletions.listedAs}}}},
        [this](const auto &) { dispatch(DataDeleteCheckedEvent{m_descriptor.dataName}); },
        [this](const sql::Error &error) { raise(error.text(), m_descriptor.places.deleteCheck); },
        [this](int, int) {
            // The callback's own numbers are ignored in favour of the frame's counters: with a
            // total of 5, the third run shows "3/5".
            const QString progress = u"%1/%2"_s.arg(++m_currentUpdate).arg(m_totalUpdates);
            dispatch(DataRefreshingEvent{m_descriptor.dataName, progress});
        });
}

void TableFrame::loadRecords(std::function<void(const Records &)> onRows)
{
    const auto onResult = [this, onRows = std::move(onRows)](const sql::Result &result) {
        // The rows are handed over before DataLoadedEvent, so its listeners find them in place. An
        // empty table skips the handler, but the event still goes out and the load chain moves on.
        if (!result.records.isEmpty())
            onRows(result.records);
        else if (m_descriptor.reportsEmptyLoad)
            reportEmpty();
        dispatch(DataLoadedEvent{m_descriptor.dataName});
    };
    m_gateway.execute({u"SELECT * FROM "_s + m_descriptor.destination.table}, m_descriptor.type,
                      onResult, [this](const sql::Error &error) { reportFailedLoad(error); });
}

void TableFrame::reportFailedRead(const sql::Error &error, ReadRequest request) const
{
    reportIfDamaged(error);
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD});
    const QString &own = m_descriptor.readErrorPrefix;
    dispatch(ApplicationExceptionEvent{(own.isEmpty() ? prefix() : own) + error.text()});
    if (request != 0)
        dispatch(ReadFailedEvent{request});
}

void TableFrame::reportFailedLoad(const sql::Error &error) const
{
    reportFailedRead(error);
    dispatch(DataLoadFailedEvent{m_descriptor.dataName});
}

void TableFrame::reportEmpty() const
{
    if (m_descriptor.tableName)
        dispatch(TableCheckedEvent{*m_descriptor.tableName, true, true});
}

void TableFrame::reportIfDamaged(const sql::Error &error) const
{
    if (isDamage(error))
        dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATABASE_TABLES_MISSING});
}

QString TableFrame::prefix(int place) const
{
    return m_descriptor.service + (place > 0 ? u"-%1: "_s.arg(place) : u": "_s);
}

void TableFrame::raise(const QString &text, int place) const
{
    dispatch(ApplicationExceptionEvent{prefix(place) + text});
}

bool TableFrame::raiseIfFailureText(const QVariant &answer, int place) const
{
    // Only a string can be a failure text, and one that Utils::properResult() accepts is not.
    // Records and empty answers therefore return false without a popup.
    if (answer.typeId() != QMetaType::QString || Utils::properResult(answer.toString()))
        return false;
    raise(answer.toString(), place);
    return true;
}

platform::RemoteService TableFrame::remote() const
{
    return publisherService(injector(), m_descriptor.service);
}

} // namespace kelvaro
