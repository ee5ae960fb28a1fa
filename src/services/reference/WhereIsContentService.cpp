/*
 * Fills the model's filtered collections with the rows of a category level or of the locations,
 * selected through a nested statement of listings. Each public method picks the listings, the
 * level's frame and the event type; answer() joins the two SQL texts, starts the read and, when
 * the rows arrive, replaces the collection's content and dispatches the event. The variants of a
 * level share one collection, so a later answer replaces an earlier one. The event carries the
 * request, by which a receiver can tell the answers apart.
 */
#include "services/reference/WhereIsContentService.h"

#include "messages/reference/WhereIsContentEvents.h"
#include "models/ApplicationModel.h"
#include "models/filter/ContentAgendaFilter.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"

using namespace Qt::StringLiterals;

namespace kelvaro {

namespace {

// Takes a bare file name and reads it from the app's Qt resources, so a new statement must also be
// added to those resources under this directory.
QString statement(const char *name)
{
    return sql::statementIn(":/services/reference/"_L1 + QLatin1String(name));
}

} // namespace

// The listings' text takes the place of the %1 in the level's statement, so the two run as one
// query and every parameter that either names must be supplied. `Answer` can't be deduced and is
// given by the caller; `Collection` follows from the argument.
template<typename Answer, typename Collection>
void WhereIsContentService::answer(TableFrame &level, const char *name, Listings listings,
                                   const sql::Parameters &parameters, Collection &collection,
                                   ReadRequest request)
{
    using R = typename Collection::Row::element_type;
    // Both texts are the app's own.
    const QString text = statement(name).arg(statement(listings.statement));
    // `listings` came by value, so the merge changes this call's copy only. For an indeling in a
    // period the result holds periodeVan, periodeTotEnMet and subcategorie_id.
    listings.parameters.insert(parameters);
    // The handler keeps `this` and a reference to the collection, so both must still exist when
    // the rows come.
    level.read<R>(
        text, listings.parameters,
        [this, &collection, request](const record::List<R> &rows) {
            // The order matters: the rows are set first, opnemenOptieAlle() then works on the new
            // content, and the event goes last so that its receivers find the collection finished.
            collection.setSource(rows);
            collection.opnemenOptieAlle();
            dispatch(Answer{request});
        },
        request);
}

// This level has no parent id to narrow by, hence the empty parameters.
void WhereIsContentService::localGetSubcategorieWhereIsContent(const QString &hoofdcategorie_code,
                                                               ReadRequest request)
{
    answer<SubcategorieFilteredLoadedEvent>(m_subcategorie, "SubcategorieGetWhereIsContent.sql",
                                            ofHoofdcategorie(hoofdcategorie_code), {},
                                            m_model.subcategorieFilteredCollection, request);
}

// A null filter, or one that is not a ContentAgendaFilter, makes the cast yield null. Nothing is
// read then and no event follows, so a caller can't count on an answer.
void WhereIsContentService::localGetSubcategorieWhereIsContentInPeriode(ContentFilter *filter,
                                                                        ReadRequest request)
{
    if (auto *agenda = dynamic_cast<ContentAgendaFilter *>(filter))
        answer<SubcategorieFilteredLoadedEvent>(m_subcategorie, "SubcategorieGetWhereIsContent.sql",
                                                inPeriode(*agenda), {},
                                                m_model.subcategorieFilteredCollection, request);
}

// The code goes to the nested listings and the id to the level's own statement, though both end up
// in one set of parameters.
void WhereIsContentService::localGetIndelingWhereIsContent(const QString &hoofdcategorie_code,
                                                           quint32 subcategorie_id,
                                                           ReadRequest request)
{
    answer<IndelingFilteredLoadedEvent>(
        m_indeling, "IndelingGetWhereIsContent.sql", ofHoofdcategorie(hoofdcategorie_code),
        {{u"subcategorie_id"_s, subcategorie_id}}, m_model.indelingFilteredCollection, request);
}

// Runs the same level statement as localGetIndelingWhereIsContent(); only the nested listings
// differ. Without an agenda filter it does nothing.
void WhereIsContentService::localGetIndelingWhereIsContentInPeriode(ContentFilter *filter,
                                                                    quint32 subcategorie_id,
                                                                    ReadRequest request)
{
    if (auto *agenda = dynamic_cast<ContentAgendaFilter *>(filter))
        answer<IndelingFilteredLoadedEvent>(
            m_indeling, "IndelingGetWhereIsContent.sql", inPeriode(*agenda),
            {{u"subcategorie_id"_s, subcategorie_id}}, m_model.indelingFilteredCollection, request);
}

void WhereIsContentService::localGetSubindelingWhereIsContent(const QString &hoofdcategorie_code,
                                                              quint32 indeling_id,
                                                              ReadRequest request)
{
    answer<SubindelingFilteredLoadedEvent>(
        m_subindeling, "SubindelingGetWhereIsContent.sql", ofHoofdcategorie(hoofdcategorie_code),
        {{u"indeling_id"_s, indeling_id}}, m_model.subindelingFilteredCollection, request);
}

void WhereIsContentService::localGetLokatieWhereIsContent(const QString &hoofdcategorie_code,
                                                          ContentFilter *filter,
                                                          ReadRequest request)
{
    // Without a filter there are no ids to read: the collection stays as it was and no event is
    // dispatched.
    if (!filter)
        return;
    answer<LokatieFilteredLoadedEvent>(m_lokatie, "LokatieGetWhereIsContent.sql",
                                       ofHoofdcategorie(hoofdcategorie_code),
                                       {{u"subcategorie_id"_s, filter->tempSubcategorieID()},
                                        {u"indeling_id"_s, filter->tempIndelingID()},
                                        {u"subindeling_id"_s, filter->tempSubindelingID()}},
                                       m_model.lokatieFilteredCollection, request);
}

// The key must match the parameter name used in the SQL file, and the same holds for the keys in
// inPeriode().
WhereIsContentService::Listings
WhereIsContentService::ofHoofdcategorie(const QString &hoofdcategorie_code)
{
    return {"ListingsOfHoofdcategorie.sql", {{u"hoofdcategorie_code"_s, hoofdcategorie_code}}};
}

WhereIsContentService::Listings WhereIsContentService::inPeriode(ContentAgendaFilter &filter)
{
    // This changes the caller's filter, and must come before the two bounds are read below, or the
    // query would use the period that was in force earlier.
    filter.setPeriode(filter.tempPeriode);
    return {
        "ListingsInPeriode.sql",
        {{u"periodeVan"_s, filter.periodeVan()}, {u"periodeTotEnMet"_s, filter.periodeTotEnMet()}}};
}

} // namespace kelvaro
