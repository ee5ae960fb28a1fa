/*
 * Reads the rows of one content kind and joins them with the general rows of the same content,
 * then announces the result by events. The general rows are captured when a read is asked for and
 * joined when its answer comes. The descriptor supplies the table, the columns and the variations
 * between kinds, so one set of methods serves them all. Reads by id have two halves: while the
 * general half is under way, the kind's half is asked for ahead, and localSpecifiekGetById
 * attaches itself to that read if it is still pending, or else makes its own.
 */
#include "services/content/ContentKindService.h"

#include "messages/content/ContentEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/bus/Connexxion.h"
#include "models/bus/ConnexxionManager.h"
#include "models/content/ContentCollection.h"
#include "platform/clock/Clock.h"
#include "services/content/FilterKeys.h"
#include "vo/search/FoundContentVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

// The descriptor is moved from, so m_kind is built from the member instead. That needs
// m_descriptor to be declared before m_kind.
ContentKindService::ContentKindService(framework::Injector &injector, KindDescriptor descriptor,
                                       ContentCollection &collection)
    : ContentService(injector)
    , m_descriptor(std::move(descriptor))
    , m_collection(collection)
    , m_kind(injector, m_descriptor.table)
{
}

void ContentKindService::readKindRows(const QString &text, const sql::Parameters &parameters,
                                      std::function<void(const Rows &)> onRows, ReadRequest request)
{
    readKindRows(text, parameters, std::move(onRows), [this, request](const sql::Error &error) {
        m_kind.reportFailedRead(error, request);
    });
}

void ContentKindService::readKindRows(const QString &text, const sql::Parameters &parameters,
                                      std::function<void(const Rows &)> onRows,
                                      sql::FaultHandler onFault)
{
    // Each text that comes here still has its %1 open for the kind's table name. The rows are made
    // as records of the kind's own type and handed on as their common base.
    m_kind.gateway().execute(
        {text.arg(m_descriptor.table.destination.table), parameters}, m_descriptor.table.type,
        [onRows = std::move(onRows)](const sql::Result &result) {
            onRows(record::listOf<ContentVO>(result.records));
        },
        std::move(onFault));
}

void ContentKindService::localSpecifiekGetAll()
{
    readKindRows(statement(u"KindGetAll"_s), {},
                 [this, general = generalRows()](const Rows &rows) mutable {
                     takeFilteredRows(std::move(general), rows);
                 });
}

sql::Parameters ContentKindService::filterParameters(const ContentFilter &filter)
{
    const FilterKeys keys = filterKeys(filter);
    return {
        {u"subcategorie_id"_s, keys.subcategorie},
        {u"lokatie_id"_s, keys.lokatie},
        {u"indeling_id"_s, keys.indeling},
        {u"subindeling_id"_s, keys.subindeling},
    };
}

void ContentKindService::localSpecifiekGetByFilter(ContentFilter *filter)
{
    if (!filter)
        return;
    const FilterKeys keys = filterKeys(*filter);
    sql::Parameters parameters = filterParameters(*filter);
    // True for every row, so a kind without a flag adds no condition.
    QString condition = u"1"_s;
    // The date in UTC, whereas the agenda's search goes by the device's calendar. At 00:30 in a
    // zone one hour ahead of UTC this is still the day before.
    const auto today = [this] {
        return inject<platform::Clock>().now().toUTC().date().toString(Qt::ISODate);
    };
    if (m_descriptor.flag == KindDescriptor::Flag::LastMinute) {
        condition = statement(u"LastMinuteCondition"_s);
        parameters.insert({{u"lastminute"_s, keys.lastMinute}, {u"vandaag"_s, today()}});
    } else if (m_descriptor.flag == KindDescriptor::Flag::Aanbieding) {
        condition = statement(u"AanbiedingCondition"_s);
        parameters.insert({{u"aanbieding"_s, keys.aanbieding}, {u"vandaag"_s, today()}});
    }
    // Fills in two steps: "%1 ... %2" first becomes "%1 ... 1" for a kind without a flag, and
    // readKindRows then puts the table name at %1.
    readKindRows(statement(u"KindGetByFilter"_s).arg(u"%1"_s, condition), parameters,
                 [this, general = generalRows()](const Rows &rows) mutable {
                     takeFilteredRows(std::move(general), rows);
                 });
}

void ContentKindService::takeFilteredRows(Rows general, const Rows &kindRows)
{
    // Kinds without this function keep whatever distance their rows have.
    if (m_descriptor.distanceOf) {
        for (const auto &row : kindRows) {
            row->afstand_vanaf_huidige_positie =
                m_descriptor.distanceOf(m_model.geolocationManager, *row);
        }
    }
    m_collection.join(std::move(general), kindRows, false);
    // Goes through the collection's source, so it has to follow the join, and precedes the events
    // so that listeners see the departure times.
    if (m_descriptor.departures)
        setDepartures();
    dispatch(ContentFilteredEvent{m_descriptor.code, &m_collection});
    dispatch(DataLoadedEvent{m_descriptor.table.dataName});
    if (m_descriptor.announcesFilterInit)
        dispatch(ContentLoadedToInitFilterEvent{});
}

void ContentKindService::setDepartures() const
{
    // Taken once, so that all stops are measured against the same moment.
    const QDateTime now = inject<platform::Clock>().now();
    for (const auto &row : m_collection.source()) {
        // The tag names the line, direction and stop; a row without one has no timetable and keeps
        // its text.
        if (row->tag.isEmpty())
            continue;
        const auto &timetable = m_model.connexxionDienstregelingCollection(
            ConnexxionManager::getBuslijnFromTag(row->tag),
            ConnexxionManager::getRichtingFromTag(row->tag));
        row->specifiekeInformatie =
            timetable.getVertrektijd(ConnexxionManager::getBushalteIdFromTag(row->tag), now);
    }
    // The rows were changed in place, without the collection taking part, hence the refresh.
    m_collection.refresh();
}

void ContentKindService::localAlgemeenGetById(const QString &idString, ReadRequest request,
                                              bool withThumbnails)
{
    // localSpecifiekGetById passes its ids through the same function, which matters because
    // takeAhead compares the two texts.
    const QString ids = validIdString(idString);
    readGeneralById(ids, request, withThumbnails);
    if (!readsKindRowsById())
        return;
    // Once the reads asked for together, such as the search's of every kind, have all left: the
    // readers then take the larger general halves first.
    QMetaObject::invokeMethod(
        &m_aheadCalls, [this, ids, request] { readAhead(ids, request); }, Qt::QueuedConnection);
}

QString ContentKindService::kindRowsById(const QString &ids)
{
    // The ids become part of the SQL text and are not bound as a parameter, so callers pass what
    // validIdString returned.
    return statement(u"KindGetById"_s) + u' ' + ids;
}

void ContentKindService::readAhead(const QString &ids, ReadRequest request)
{
    // Starts without onRows, which marks it as not yet taken. The list and both handlers share it,
    // so it outlives its removal from the list by done().
    const auto ahead = std::make_shared<KindRowsAhead>(KindRowsAhead{ids, request, {}});
    m_ahead.push_back(ahead);
    // Reads are answered in the order asked: a general half asked for before answers before these
    // rows come, and has by then asked for its kind's half, or failed and asked for nothing. A
    // general half that answered before these rows were asked for has read its kind's rows itself.
    const auto done = [this, ahead] { std::erase(m_ahead, ahead); };
    readKindRows(
        kindRowsById(ids), {},
        [ahead, done](const Rows &rows) {
            done();
            // Without a taker the rows are dropped.
            if (ahead->onRows)
                ahead->onRows(rows);
        },
        [this, ahead, done](const sql::Error &error) {
            done();
            // A failure that nobody waits for is not reported; a later localSpecifiekGetById finds
            // no entry, reads for itself and reports its own.
            if (ahead->onRows)
                m_kind.reportFailedRead(error, ahead->request);
        });
}

std::shared_ptr<ContentKindService::KindRowsAhead>
ContentKindService::takeAhead(const QString &ids, ReadRequest request)
{
    const auto found = std::ranges::find_if(m_ahead, [&](const auto &ahead) {
        // An entry that has its handler is passed over, so two equal requests take two entries,
        // the older one first.
        return !ahead->onRows && ahead->ids == ids && ahead->request == request;
    });
    return found == m_ahead.end() ? nullptr : *found;
}

void ContentKindService::localSpecifiekGetById(const QString &idString, ReadRequest request)
{
    const QString ids = validIdString(idString);
    auto join = [this, request, general = generalRows()](const Rows &rows) mutable {
        m_collection.join(std::move(general), rows, false);
        // A collected answer is sent even when no row was found; otherwise the first row is sent
        // by itself, and an empty collection sends nothing. The model's switch is looked at when
        // the rows arrive, not when they are asked for.
        const bool collected = m_descriptor.byIdAnswer == KindDescriptor::ByIdAnswer::Collected
                               || m_model.activateSearchManagerAfterContentCollected;
        if (collected)
            dispatch(ContentCollectedEvent{m_descriptor.code, request});
        else if (!m_collection.source().isEmpty())
            dispatch(ContentEvenementCollectedEvent{m_collection.source().first()});
    };
    // Attaching to the pending read saves a second one. Its failure is still reported, under a
    // request equal to this one.
    if (const auto ahead = takeAhead(ids, request))
        ahead->onRows = std::move(join);
    else
        readKindRows(kindRowsById(ids), {}, std::move(join), request);
}

void ContentKindService::localSpecifiekGetBySearchArgument(const QString &argument,
                                                           ReadRequest request)
{
    search(argument, request);
}

void ContentKindService::search(const QString &argument, ReadRequest request,
                                const QString &condition, sql::Parameters parameters)
{
    // All three places are filled in one call, the table name included, so this goes to the
    // gateway directly and not through readKindRows. An empty condition adds nothing.
    const QString text =
        statement(u"KindGetBySearchArgument"_s)
            .arg(m_descriptor.table.destination.table, m_descriptor.searchColumns, condition);
    // No argument finds nothing, not every row with an empty text.
    parameters.insert(u"search_argument"_s, argument.isEmpty() ? QVariant() : argument);
    m_kind.gateway().execute<FoundContentVO>(
        text, parameters,
        [this, argument, request](const record::List<FoundContentVO> &hits) {
            // Sent also without hits, with an empty list, so that whoever asked learns that this
            // kind has answered.
            ContentSearchedEvent event{m_descriptor.code, {}, argument, request};
            if (!hits.isEmpty())
                event.arrayOfIds = hits;
            dispatch(event);
        },
        [this, request](const sql::Error &error) { m_kind.reportFailedRead(error, request); });
}

} // namespace kelvaro
