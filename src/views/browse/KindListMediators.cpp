/*
 * Describes each kind of listing list as a constant ListKind: its record test, its special rows,
 * its sorting, its popups and its category data. The small functions and templates at the top are
 * stored in these constants as plain function pointers, so one list implementation can serve every
 * kind without subclasses. listOf fills in what comes from the category, and the braces state what
 * is particular to the kind. The functions for special rows look at the current filter each time
 * they are called, so their answer follows the user's choices.
 */
#include "views/browse/KindListMediators.h"

#include "models/ApplicationModel.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/content/KindCollections.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/search/ContentSearchCollection.h"
#include "views/agenda/ContentAgendaFilterMediator.h"
#include "views/filter/ContentFilterMediator.h"
#include "vo/filter/PeriodeVO.h"
#include "vo/reference/CategorieVO.h"

namespace kelvaro::lists {
namespace {

using enum Data;
using enum Section;
using enum ListKind::EmptyPopup;

template<typename R>
bool isRecordOf(const ContentVO &record)
{
    // The pointer form of the cast gives null for another class, where the reference form would
    // throw.
    return dynamic_cast<const R *>(&record) != nullptr;
}

template<typename Collection>
void sortOnDistance(ContentCollection &collection)
{
    // The cast is unchecked: the collection passed in must be the one that belongs to the same
    // ListKind.
    static_cast<Collection &>(collection).sortOnDistanceCollection();
}

template<typename Popup>
PopupMediator &filterPopupOf(ContentListMediator &list)
{
    // The popup's type is fixed by the template argument, so that popups of different classes fit
    // one function pointer type.
    return list.ownPopup<Popup>();
}

SpecialRows plain(ContentFilter *)
{
    return {};
}

SpecialRows lastMinutes(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentOvernachtenFilter *>(filter);
    // A null filter, or one of another kind, fails the cast and gives ordinary rows.
    return {.rows = own && own->isLastMinute()};
}

// Serves the kinds whose filters have isAanbieding; Filter must be the filter class of the list
// that uses it, or the cast fails and the special rows never appear.
template<typename Filter>
SpecialRows aanbiedingen(ContentFilter *filter)
{
    const auto *own = dynamic_cast<Filter *>(filter);
    return {.rows = own && own->isAanbieding()};
}

SpecialRows aeds(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentHulpdienstenFilter *>(filter);
    // One condition drives all three settings: choosing the AED subcategory changes the rows,
    // hides the filter button and sorts by distance together.
    const bool aed =
        own && own->subcategorie() && own->subcategorie()->code == SubcategorieVO::CODE_AED;
    return {.rows = aed, .hideButtonFilter = aed, .sortOnDistance = aed};
}

SpecialRows vervoer(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentOverVorlaFilter *>(filter);
    // Without a filter or a chosen indeling the code stays empty, which leads to the ordinary rows
    // at the end.
    const QString code = own && own->indeling() ? own->indeling()->code : QString();
    if (code == IndelingVO::CODE_BUSDIENST)
        return {.rows = true, .hideButtonFilter = true, .sortOnDistance = true};
    // Only this case passes its code on: chooseItemRenderer knows taxi rows by indeling_code and
    // takes special rows with any other code for bus stops, so the bus case above needs none.
    if (code == IndelingVO::CODE_TAXI)
        return {.rows = true, .hideButtonFilter = true, .indeling_code = code, .dials = true};
    return {};
}

/// Today's list, whose rows show how far each happening has run.
bool isVandaag(const ContentAgendaFilter &filter)
{
    // The same test picks the agenda's row class in chooseItemRenderer. Change both together, or
    // the rows and their order would disagree about which list is today's.
    const auto &periode = filter.periode();
    return periode && periode->benaming == ContentAgendaFilter::PERIODE_VANDAAG;
}

SpecialRows vandaag(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentAgendaFilter *>(filter);
    return {.rows = own && isVandaag(*own)};
}

/// By day and start; on today's list what has run 30 % goes first.
void sortOnDateTime(ContentCollection &collection, const FilterManager &filters)
{
    // Only the agenda's collection may come here, since the cast is unchecked. The period is read
    // at the time of sorting, so a change of period takes effect at the next sort.
    static_cast<ContentAgendaCollection &>(collection)
        .sortOnDateTimeCollection(isVandaag(filters.contentAgendaFilter));
}

/// The list's own parts, with the code, screens, load and collection of its category.
ListKind listOf(const MainCategory &category, ListKind own)
{
    // own is a copy, and these five fields are overwritten whatever the braces held. Fields that
    // neither side sets keep the defaults of ListKind.
    own.code = category.code;
    own.list = category.list;
    own.detail = category.detail;
    own.dataName = category.dataName;
    own.collection = category.collection;
    return own;
}

} // namespace

// Naming no sortOnDistance is enough here, since lastMinutes never asks for that order.
const ListKind overnachten = listOf(
    categories::overnachten, {
                                 .isKindRecord = &isRecordOf<ContentOvernachtenVO>,
                                 .special = &lastMinutes,
                                 .emptyPopup = NoLastMinutes,
                                 .filterPopup = &filterPopupOf<ContentOvernachtenFilterMediator>,
                             });
const ListKind etenEnDrinken =
    listOf(categories::etenEnDrinken,
           {
               .isKindRecord = &isRecordOf<ContentEtenEnDrinkenVO>,
               .special = &aanbiedingen<ContentEtenEnDrinkenFilter>,
               .emptyPopup = GeenVoordeel,
               .filterPopup = &filterPopupOf<ContentEtenEnDrinkenFilterMediator>,
           });
const ListKind bedrijven =
    listOf(categories::bedrijven, {
                                      .isKindRecord = &isRecordOf<ContentBedrijvenVO>,
                                      .special = &aanbiedingen<ContentBedrijvenFilter>,
                                      .emptyPopup = GeenVoordeel,
                                      .filterPopup = &filterPopupOf<ContentBedrijvenFilterMediator>,
                                  });
const ListKind winkelen =
    listOf(categories::winkelen, {
                                     .isKindRecord = &isRecordOf<ContentWinkelenVO>,
                                     .special = &aanbiedingen<ContentWinkelenFilter>,
                                     .emptyPopup = GeenVoordeel,
                                     .filterPopup = &filterPopupOf<ContentWinkelenFilterMediator>,
                                 });
// Has no special rows, and so names no popup for an empty special list either.
const ListKind activiteiten = listOf(
    categories::activiteiten, {
                                  .isKindRecord = &isRecordOf<ContentActiviteitenVO>,
                                  .special = &plain,
                                  .filterPopup = &filterPopupOf<ContentActiviteitenFilterMediator>,
                              });
// aeds can ask for sorting by distance, so this kind has to supply the function that does it.
const ListKind hulpdiensten = listOf(
    categories::hulpdiensten, {
                                  .isKindRecord = &isRecordOf<ContentHulpdienstenVO>,
                                  .special = &aeds,
                                  .sortOnDistance = &sortOnDistance<ContentHulpdienstenCollection>,
                                  .filterPopup = &filterPopupOf<ContentHulpdienstenFilterMediator>,
                              });
// Needs sortOnDistance for its bus stops; the taxi rows leave that order off.
const ListKind overVorla =
    listOf(categories::overVorla, {
                                      .isKindRecord = &isRecordOf<ContentOverVorlaVO>,
                                      .special = &vervoer,
                                      .sortOnDistance = &sortOnDistance<ContentOverVorlaCollection>,
                                      .filterPopup = &filterPopupOf<ContentOverVorlaFilterMediator>,
                                  });

namespace {

// Search results mix records of different kinds, so none is turned away.
bool anyRecord(const ContentVO &)
{
    return true;
}

// Finds the kind of a single search result by asking each kind's record test in turn. The first
// match wins, and a cast also accepts derived classes, so a record class derived from another
// kind's would have to be asked before it. A new kind must be added to this list, or its records
// give null.
const ListKind *kindOf(const ContentVO &record)
{
    for (const ListKind *kind : {&overnachten, &etenEnDrinken, &bedrijven, &winkelen, &activiteiten,
                                 &hulpdiensten, &overVorla, &agenda}) {
        if (kind->isKindRecord(record))
            return kind;
    }
    return nullptr;
}

} // namespace

// It has no code of its own: its filter bar reads the current category's filter, and its rows
// are the plain ones, whatever their kind.
const ListKind zoekResultaten{
    QLatin1String(),
    VIEW_ZOEK_RESULTATEN,
    VIEW_ZOEK_RESULTATEN,
    DATA_CONTENT,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentSearchCollection; },
    &anyRecord,
    &plain,
    nullptr,
    None,
    &kindOf,
    &filterPopupOf<ContentZoekResultatenFilterMediator>,
};

// The only category kind with sortRows and a period button. With today chosen, vandaag turns on
// the special rows and sortOnDateTime passes true to the collection; with another period or none,
// both are off and the rows follow day and start.
const ListKind agenda =
    listOf(categories::agenda, {
                                   .isKindRecord = &isRecordOf<ContentAgendaVO>,
                                   .special = &vandaag,
                                   .emptyPopup = GeenAgendaVermeldingen,
                                   .filterPopup = &filterPopupOf<ContentAgendaFilterMediator>,
                                   .sortRows = &sortOnDateTime,
                                   .buttonPeriode = true,
                               });

} // namespace kelvaro::lists
