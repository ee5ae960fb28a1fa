/*
 * Fetches the server's data as a chain of requests with one step open at a time. The steps stand
 * in a fixed table, and an index marks the one whose answer is awaited; a DataRefreshedEvent with
 * that step's name moves the index and sends the next request. The index counts only while the
 * state is running. A failed step gives the chain up, and the last answer turns it into a finished
 * one that reports its end.
 */
#include "models/sync/DataRefresher.h"

#include "messages/Constants.h"
#include "messages/bus/ConnexxionGetTimeTableEvent.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/content/MainCategory.h"
#include "models/sync/StepRequest.h"
#include "models/sync/TableChecker.h"
#include "platform/clock/Clock.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

using enum Data;
using namespace Constants;

enum Trait {
    UsesStamp = 1,   ///< May fetch only the changes since the last update.
    Unannounced = 2, ///< The status bar keeps its text.
};

template<const auto &code>
constexpr StepRequest kind = send<ContentSpecifiekRefreshSignal, code>;
template<const MainCategory &category>
constexpr StepRequest kindOf = sendCode<ContentSpecifiekRefreshSignal, category>;

} // namespace

struct DataRefresher::Step
{
    Data dataName;
    StepRequest request;
    int traits = 0;
};

const QList<DataRefresher::Step> &DataRefresher::steps()
{
    // A StepRequest is a plain function pointer, so these lambdas can capture nothing and fetch
    // the refresher from the injector instead.
    constexpr StepRequest outward = [](framework::Injector &injector) {
        injector.get<DataRefresher>().requestTimetable(1);
    };
    constexpr StepRequest homeward = [](framework::Injector &injector) {
        injector.get<DataRefresher>().requestTimetable(2);
    };
    // The order is the server's: each step relies on the tables that the ones before it wrote.
    static const QList<Step> steps{
        {DATA_DELETE_HISTORY, send<DeleteHistoryRefreshSignal>, UsesStamp | Unannounced},
        {DATA_LOKATIE, send<LokatieRefreshSignal>},
        {DATA_DEELNEMER, send<DeelnemerRefreshSignal>, UsesStamp},
        {DATA_BUNGALOWPARK, send<BungalowparkRefreshSignal>},
        {DATA_APPARTEMENTENCOMPLEX, send<AppartementencomplexRefreshSignal>},
        {DATA_HOOFD_CATEGORIE, send<HoofdcategorieRefreshSignal>},
        {DATA_SUB_CATEGORIE, send<SubcategorieRefreshSignal>, UsesStamp},
        {DATA_INDELING, send<IndelingRefreshSignal>, UsesStamp},
        {DATA_SUBINDELING, send<SubindelingRefreshSignal>},
        {DATA_CONTENT_STANDAARD_FILTER, send<ContentStandaardFilterRefreshSignal>},
        {DATA_INFORMATIE_KELVARO, send<InformatieKelvaroRefreshSignal>},
        {DATA_CONTENT, send<ContentRefreshSignal>, UsesStamp},
        {categories::overnachten.dataName, kindOf<categories::overnachten>, UsesStamp},
        {categories::etenEnDrinken.dataName, kindOf<categories::etenEnDrinken>, UsesStamp},
        {categories::bedrijven.dataName, kindOf<categories::bedrijven>, UsesStamp},
        {categories::winkelen.dataName, kindOf<categories::winkelen>, UsesStamp},
        {categories::agenda.dataName, kindOf<categories::agenda>, UsesStamp},
        {categories::activiteiten.dataName, kindOf<categories::activiteiten>, UsesStamp},
        {categories::hulpdiensten.dataName, kindOf<categories::hulpdiensten>, UsesStamp},
        {categories::overVorla.dataName, kindOf<categories::overVorla>, UsesStamp},
        {DATA_CONTENT_COLLAGE_ID, kind<HOOFDCATEGORIE_CONTENT_COLLAGE>, UsesStamp},
        {DATA_CONTENT_COLLAGE, send<CollageGetNextPicturesSignal>},
        {DATA_CONNEXXION_VERTREKTIJDEN_TRUNCATED, send<ConnexxionVertrektijdTruncateTableSignal>,
         Unannounced},
        {DATA_CONNEXXION_029_1, outward, Unannounced},
        {DATA_CONNEXXION_029_2, homeward, Unannounced},
        {DATA_WEERSVOORSPELLING, send<WeersvoorspellingReadLatestForecastSignal>, Unannounced},
        {DATA_VORLAHOPPER, send<VorlaHopperReadBusstopsSignal>, Unannounced},
        {DATA_CONTENT_EVENEMENT, kind<HOOFDCATEGORIE_CONTENT_EVENEMENT>, UsesStamp},
    };
    return steps;
}

void DataRefresher::start()
{
    ++m_chainNumber;
    m_state = State::Running;
    m_step = 0;
    // Taken before the first request: if the chain runs from 10:00 to 10:04, a change made at
    // 10:02 may have missed its table, but it still lies after the stamp of 10:00.
    m_startedAt = inject<platform::Clock>().now();
    m_changesLost = false;

    requestStep();
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_REFRESHING});
    dispatch(AnalyticsInfoSaveEvent{AnalyticsInfoSaveEvent::ANALYTICS_INFO_APP_REFRESHED});
}

void DataRefresher::abandon()
{
    // A running chain still has a request open, and the new number makes its answer out of date.
    if (isUpdating())
        ++m_chainNumber;
    // A finished chain is given up too: its repeated end would finish a sequence that never
    // refreshed, such as one that the server's settings block.
    m_state = State::Idle;
}

void DataRefresher::synchronizeDataRefresh(const DataRefreshedEvent &event)
{
    // Events for other data change nothing while the chain runs, and neither does a repeated
    // answer once the index has moved on.
    if (isWaitingFor(event.dataName)) {
        if (++m_step < steps().size()) {
            requestStep();
            return;
        }
        m_state = State::Finished;
    }
    // Once finished, each further DataRefreshedEvent, whatever its data, reports the end again,
    // until start() or abandon() changes the state.
    if (m_state == State::Finished)
        reportFinish();
}

void DataRefresher::synchronizeDataNotStored(const DataNotStoredEvent &event)
{
    // A step without UsesStamp is not limited to changes since the stamp, so a failed store there
    // hides nothing from the next refresh.
    if (isWaitingFor(event.dataName) && (steps().at(m_step).traits & UsesStamp))
        m_changesLost = true;
}

void DataRefresher::synchronizeFailedStep(const DataRefreshFailedEvent &event)
{
    if (!isWaitingFor(event.dataName))
        return;
    // Comes before the event, so that a chain started by a listener is not given up here.
    abandon();
    dispatch(DataRefreshAbortedEvent{});
}

QDateTime DataRefresher::upToDateAt() const
{
    return m_state == State::Finished && !m_changesLost ? m_startedAt : QDateTime();
}

bool DataRefresher::isWaitingFor(Data dataName) const
{
    // The state is tested first because the index equals steps().size() after the last step, where
    // at() would be out of range.
    return isUpdating() && steps().at(m_step).dataName == dataName;
}

void DataRefresher::requestStep()
{
    // The main categories are fetched once only.
    if (isWaitingFor(DATA_HOOFD_CATEGORIE) && !inject<TableChecker>().isHoofdcategorieEmpty())
        ++m_step;

    const Step &step = steps().at(m_step);
    if (!(step.traits & Unannounced))
        dispatch(DataRefreshingEvent{step.dataName, u""_s});
    // Comes last: an answer during the call would move the index and announce the next step ahead
    // of this one.
    step.request(injector());
}

// Direction 1 must be asked for first, as it alone sets the moment that both use. At 8:07 the time
// goes out as "tijd=0807".
void DataRefresher::requestTimetable(int direction)
{
    // Both directions are of one day, also when midnight falls between them.
    if (direction == 1)
        m_timetableMoment = inject<platform::Clock>().now();
    dispatch(ConnexxionGetTimeTableEvent{
        .buslijn = u"id=M029"_s,
        .datum = u"datum="_s + m_timetableMoment.toString(u"ddMMyyyy"),
        .tijd = u"tijd="_s + m_timetableMoment.toString(u"hhmm"),
        .richting = u"richting=%1"_s.arg(direction),
    });
}

void DataRefresher::reportFinish()
{
    request<ContentEvenementCheckSignal>();
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_DATA_REFRESHED});
}

} // namespace kelvaro
