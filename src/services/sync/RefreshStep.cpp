/*
 * Carries one table's refresh from the remote request through the write to the event that moves
 * the chain on or ends it. fetch() gives a usable answer to its handler, which can pass it to
 * storeAnswer() or store(); the step then ends in finish(), finishUnstored() or fail(). The chain
 * number taken at construction is compared with DataRefresher's at the later stages, so a step of
 * an abandoned chain falls silent. Handlers hold copies of the step, but these share one
 * TableFrame, which must outlive them.
 */
#include "services/sync/RefreshStep.h"

#include "messages/shell/ApplicationEvents.h"
#include "models/ApplicationModel.h"
#include "models/sync/DataRefresher.h"
#include "models/sync/TableChecker.h"
#include "platform/remoting/RecordDecoder.h"
#include "vo/sync/SettingVO.h"

namespace kelvaro {

using enum ApplicationStatus;

RefreshStep::RefreshStep(TableFrame &table, std::optional<Data> dataName)
    : m_table(&table)
    , m_dataName(dataName.value_or(table.descriptor().dataName))
    , m_chainNumber(table.inject<DataRefresher>().chainNumber())
{
}

// Changes are enough only with a method to ask for them, a stored stamp, no forced full update and
// a table that has rows; an empty one would miss everything older than the stamp. The null check
// on `setting` must stay ahead of its uses.
bool RefreshStep::changesSuffice() const
{
    const auto &model = m_table->inject<ApplicationModel>();
    const auto &changes = m_table->descriptor().fetchChanges;
    const SettingVO *setting = model.setting.get();
    return !changes.method.isEmpty() && setting && !setting->tijdstip_laatste_update.isEmpty()
           && !setting->forcerenVolledigeDataUpdate()
           && !std::invoke(changes.isEmpty, model.tableChecker);
}

void RefreshStep::fetch(AnswerHandler onAnswer) const
{
    const auto &changes = m_table->descriptor().fetchChanges;
    if (changesSuffice()) {
        // changesSuffice() has established that the setting exists, so it is dereferenced without
        // another check.
        const auto &model = m_table->inject<ApplicationModel>();
        fetch(changes.method, {model.setting->tijdstip_laatste_update}, std::move(onAnswer));
    } else {
        fetch(m_table->descriptor().fetchAll, {}, std::move(onAnswer));
    }
}

void RefreshStep::fetch(const QString &method, const QVariantList &arguments,
                        AnswerHandler onAnswer) const
{
    m_table->m_currentUpdate = 0;
    const auto onResult = [*this, onAnswer = std::move(onAnswer)](const QVariant &answer) {
        if (!isCurrent())
            return;
        // A server failure can arrive as an ordinary result, so the answer is tested before the
        // handler sees it.
        if (m_table->raiseIfFailureText(answer, m_table->descriptor().places.failureText))
            fail();
        else
            onAnswer(answer);
    };
    m_table->remote().call(method, arguments, onResult,
                           [*this](const auto &fault) { reportFault(fault); });
}

void RefreshStep::storeAnswer(const QVariant &answer) const
{
    // Only a list sets the total: 250 records make it 250 and go on to the write, while an empty
    // list finishes at once without a write. Any other answer goes to the decoder.
    if (answer.typeId() == QMetaType::QVariantList) {
        m_table->m_totalUpdates = answer.toList().size();
        if (m_table->m_totalUpdates == 0) {
            finish();
            return;
        }
    }
    // The producer runs off the UI thread, so it captures the answer and the type by value and
    // leaves m_table alone.
    store([answer, type = m_table->descriptor().type]() -> sql::Outcome<TableFrame::Records> {
        try {
            return platform::amf::decodeRecords(answer, *type);
        } catch (const platform::amf::UnfitRecord &unfit) {
            // The exception becomes a returned error, so that it reaches the write's fault
            // handler.
            return sql::Error::unfit(QString::fromUtf8(unfit.what()));
        }
    });
}

// The check covers only the moment of queuing; a write under way is not recalled when the chain
// restarts. finish() checks again for itself, but a caller's own `next` has to do so too.
void RefreshStep::store(sql::BulkWrite::Producer produce, sql::DoneHandler next) const
{
    if (!isCurrent())
        return;
    if (!next)
        next = [*this] { finish(); };
    const TableDescriptor &descriptor = m_table->descriptor();
    m_table->gateway().write({descriptor.destination, descriptor.type, std::move(produce)},
                             std::move(next),
                             [*this](const sql::Error &error) { finishUnstored(error); });
}

// Only the table changes. The data name and chain number are kept, so the copy still reports for
// the original step.
RefreshStep RefreshStep::into(TableFrame &table) const
{
    RefreshStep step = *this;
    step.m_table = &table;
    return step;
}

void RefreshStep::finish() const
{
    if (isCurrent())
        m_table->dispatch(DataRefreshedEvent{m_dataName});
}

void RefreshStep::finishUnstored(const sql::Error &error) const
{
    // Comes before the check because damage concerns the whole file, even when the step is out of
    // date.
    m_table->reportIfDamaged(error);
    if (!isCurrent())
        return;

    using enum TableDescriptor::OnWriteError;
    const TableDescriptor &descriptor = m_table->descriptor();
    const bool unfit = error.cause == sql::Error::Cause::UnfitRecord;
    const QString text = unfit || descriptor.onWriteError == Message ? error.message : error.text();

    // Sent ahead of the DataRefreshedEvent from finish(), so the loss is known before the chain
    // goes on.
    m_table->dispatch(DataNotStoredEvent{m_dataName});
    // An unfit record is logged and leaves the application status alone; other write errors change
    // the status.
    if (unfit) {
        m_table->dispatch(ExceptionLogEvent{m_table->prefix() + text});
    } else {
        m_table->dispatch(ApplicationStatusChangedEvent{STATUS_DATA_FAILED_TO_LOAD});
        if (descriptor.onWriteError == AlwaysShow)
            m_table->raise(text, descriptor.places.write);
    }
    // AlwaysShow raises its message before the chain goes on. The other modes raise it afterwards,
    // and only if the model asks for service exception information.
    finish();
    if (descriptor.onWriteError != AlwaysShow
        && m_table->inject<ApplicationModel>().showServiceExceptionInformation)
        m_table->raise(text, descriptor.places.write);
}

void RefreshStep::fail() const
{
    if (isCurrent())
        m_table->dispatch(DataRefreshFailedEvent{m_dataName});
}

bool RefreshStep::isCurrent() const
{
    return m_chainNumber == m_table->inject<DataRefresher>().chainNumber();
}

// `onFault` decides only what is announced; in each case the step then fails.
void RefreshStep::reportFault(const platform::RemotingFault &fault) const
{
    if (!isCurrent())
        return;
    const auto onFault = m_table->descriptor().onFault;
    if (onFault == TableDescriptor::OnFault::ReportStatus)
        m_table->dispatch(ApplicationStatusChangedEvent{STATUS_DATA_FAILED_TO_REFRESH_READ});
    else if (onFault == TableDescriptor::OnFault::ShowDetail)
        m_table->raiseFault(fault, FaultText::Detail);
    fail();
}

} // namespace kelvaro
