/*
 * Runs a chain of delete requests in which the answer for one kind of data sets off the steps that
 * wait for it. start() empties m_done and asks for the content; each answer is then added to
 * m_done and looked up in the table of steps, until the end status can be reported.
 */
#include "models/sync/DataDeleteChecker.h"

#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/content/MainCategory.h"
#include "models/sync/StepRequest.h"

namespace kelvaro {
namespace {

using enum Data;

struct Deletion
{
    // The data whose answer starts this step; several steps may share it, as the first four do.
    Data after;
    StepRequest request;
    const char *progress = nullptr;
};

template<const MainCategory &category>
constexpr StepRequest kind = sendCode<ContentSpecifiekDataDeleteCheckSignal, category>;

// Each step waits for the data before it; the four kinds that the server deletes from go first.
constexpr Deletion steps[] = {
    {DATA_CONTENT, kind<categories::overnachten>, "Overnachten"},
    {DATA_CONTENT, kind<categories::etenEnDrinken>, "Eten & Drinken"},
    {DATA_CONTENT, kind<categories::bedrijven>, "Bedrijven"},
    {DATA_CONTENT, kind<categories::winkelen>, "Winkelen"},
    {DATA_CONTENT_OVERNACHTEN, send<IndelingDataDeleteCheckSignal>},
    {DATA_INDELING, send<SubcategorieDataDeleteCheckSignal>},
    {DATA_SUB_CATEGORIE, send<ContentStandaardFilterDataDeleteCheckSignal>},
};

} // namespace

void DataDeleteChecker::start()
{
    m_done.clear();
    request<ContentDataDeleteCheckSignal>();
}

void DataDeleteChecker::synchronizeDataDeleteCheck(const DataDeleteCheckedEvent &event)
{
    // A repeated answer is not new and so starts no step a second time.
    const bool isNew = m_done.insert(event.dataName).second;
    for (const Deletion &step : steps) {
        if (!isNew || step.after != event.dataName)
            continue;
        if (step.progress)
            dispatch(DataRefreshingEvent{DATA_DELETE_HISTORY, QString::fromUtf8(step.progress)});
        step.request(injector());
    }

    const auto reached = [this](const Deletion &step) { return m_done.contains(step.after); };
    // The standard filter is named separately because it is the result of the last step, and no
    // step in the table waits for it.
    if (std::ranges::all_of(steps, reached) && m_done.contains(DATA_CONTENT_STANDAARD_FILTER))
        dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_DELETE_CHECKED});
}

} // namespace kelvaro
