/*
 * Reads the agenda's own rows and joins them onto the general rows held at the moment of asking.
 * Both list reads end in takeRows, which joins, splits by day, measures and sorts before it
 * announces anything, so that listeners find the collection complete. The filter of the last
 * filtered read is remembered and shapes later reads of all rows. Searching goes through the base
 * class, with a date condition added.
 */
#include "services/agenda/ContentAgendaService.h"

#include "messages/content/ContentEvents.h"
#include "messages/filter/FilterEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/ApplicationModel.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/filter/ContentAgendaFilter.h"
#include "models/shell/GeolocationManager.h"
#include "platform/clock/Clock.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

ContentAgendaService::ContentAgendaService(framework::Injector &injector)
    : ContentKindService(
        injector,
        [] {
            auto d = kindDescriptor<ContentAgendaVO>("ContentAgendaService", "content_agenda",
                                                     Data::DATA_CONTENT_AGENDA,
                                                     TableName::TABLE_NAME_CONTENT_AGENDA);
            // With Collected, localSpecifiekGetById answers with ContentCollectedEvent even when
            // no row was found.
            d.byIdAnswer = KindDescriptor::ByIdAnswer::Collected;
            d.announcesFilterInit = true;
            return d;
        }(),
        injector.get<ContentAgendaCollection>())
    , m_agenda(injector.get<ContentAgendaCollection>())
{
}

void ContentAgendaService::prepareGeneralRows(const Rows &rows)
{
    for (const auto &row : rows) {
        row->afstand_vanaf_huidige_positie =
            m_model.geolocationManager.distanceBetweenCoordinates(row->geo_lat, row->geo_lon);
        // The negated distance, so that the nearest ranks highest: distances 2 and 5 give -2 and
        // -5.
        row->ranking = -row->afstand_vanaf_huidige_positie;
    }
}

void ContentAgendaService::localSpecifiekGetAll()
{
    // The general rows and the filter are captured now, so a filter chosen before the answer comes
    // does not alter this read. The filter is a plain pointer and must outlive the read.
    readKindRows(statement(u"KindGetAll"_s), {},
                 [this, general = generalRows(), filter = m_filter](const Rows &rows) mutable {
                     takeRows(std::move(general), rows, filter);
                 });
}

void ContentAgendaService::localSpecifiekGetByFilter(ContentFilter *filter)
{
    // The cast also gives null for a null filter. Either way nothing is read or announced, and the
    // remembered filter stays.
    auto *agenda = dynamic_cast<ContentAgendaFilter *>(filter);
    if (!agenda)
        return;
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_BUSY});
    m_filter = agenda;
    sql::Parameters parameters = filterParameters(*agenda);
    // The period matches by overlap: for the 10th to the 12th, a happening from the 12th to the
    // 20th is found, one from the 13th is not.
    parameters.insert(u"periodeVan"_s, agenda->periodeVan());
    parameters.insert(u"periodeTotEnMet"_s, agenda->periodeTotEnMet());
    // Both ends inclusive; without a period every happening, also one that has ended.
    const QString condition = u"(:periodeVan = '' OR (:periodeVan <= k.datum_einde "
                              u"AND :periodeTotEnMet >= k.datum_start))"_s;
    // Putting %1 in place of itself fills in the condition at %2 and leaves %1 for readKindRows,
    // which sets the table name there.
    readKindRows(statement(u"KindGetByFilter"_s).arg(u"%1"_s, condition), parameters,
                 [this, general = generalRows(), agenda](const Rows &rows) mutable {
                     takeRows(std::move(general), rows, agenda);
                 });
}

void ContentAgendaService::takeRows(Rows general, const Rows &agendaRows,
                                    ContentAgendaFilter *filter)
{
    m_agenda.join(std::move(general), agendaRows, false);
    if (filter) {
        // Works on the joined rows, so it must follow the join; its result then replaces them as
        // the source.
        const auto days =
            filter->contentPerDatum(record::listOf<ContentAgendaVO>(m_agenda.source()));
        m_agenda.setSource(Rows(days.begin(), days.end()));
    }
    const GeolocationManager &geo = m_model.geolocationManager;
    // The source is read again because the rows per day may have taken the place of the joined
    // ones.
    for (const auto &row : record::listOf<ContentAgendaVO>(m_agenda.source())) {
        row->afstand_vanaf_huidige_positie =
            row->geolokatieIncluded() ? geo.distanceBetweenCoordinates(row->geolokatie_latitude,
                                                                       row->geolokatie_longitude)
                                      : geo.distanceBetweenCoordinates(row->geo_lat, row->geo_lon);
        row->ranking = -row->afstand_vanaf_huidige_positie;
    }
    // Sorting comes after measuring, since both the ranking and the distance are set by then.
    if (filter && filter->periode())
        m_agenda.sortOnDateTimeCollection(filter->periode()->benaming
                                          == ContentAgendaFilter::PERIODE_VANDAAG);
    else
        m_agenda.refresh();
    dispatch(ApplicationStatusChangedEvent{ApplicationStatus::STATUS_READY});
    dispatch(ContentFilteredEvent{code(), &m_agenda});
    dispatch(DataLoadedEvent{Data::DATA_CONTENT_AGENDA});
    dispatch(ContentLoadedToInitFilterEvent{});
}

void ContentAgendaService::localSpecifiekGetBySearchArgument(const QString &argument,
                                                             ReadRequest request)
{
    // By the device's calendar, so that a happening is found through its last day.
    const QString today = inject<platform::Clock>().now().date().toString(Qt::ISODate);
    // SQLite's date() drops the time of day, so both sides are yyyy-MM-dd texts and compare as
    // days. The condition ends in AND because the statement goes on with its own.
    search(argument, request, u"date(k.datum_einde) >= :vandaag AND"_s, {{u"vandaag"_s, today}});
}

} // namespace kelvaro
