#include "views/browse/KindListMediators.h"

#include "models/ApplicationModel.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/content/KindCollections.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/search/ContentSearchCollection.h"
#include "views/agenda/ContentAgendaFilterMediator.h"
#include "views/filter/ContentFilterMediator.h"
#include "vo/filter/PeriodeVO.h"
#include "vo/reference/CategorieVO.h"

namespace kelvaro::lists {
namespace {

namespace C = Constants;
using enum Data;
using enum Section;
using enum ListKind::EmptyPopup;

template<typename R>
bool isRecordOf(const ContentVO &record)
{
    return dynamic_cast<const R *>(&record) != nullptr;
}

template<typename Collection>
void sortOnDistance(ContentCollection &collection)
{
    static_cast<Collection &>(collection).sortOnDistanceCollection();
}

template<typename Popup>
PopupMediator &filterPopupOf(ContentListMediator &list)
{
    return list.ownPopup<Popup>();
}

SpecialRows plain(ContentFilter *)
{
    return {};
}

SpecialRows lastMinutes(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentOvernachtenFilter *>(filter);
    return {.rows = own && own->isLastMinute()};
}

template<typename Filter>
SpecialRows aanbiedingen(ContentFilter *filter)
{
    const auto *own = dynamic_cast<Filter *>(filter);
    return {.rows = own && own->isAanbieding()};
}

SpecialRows aeds(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentHulpdienstenFilter *>(filter);
    const bool aed =
        own && own->subcategorie() && own->subcategorie()->code == SubcategorieVO::CODE_AED;
    return {.rows = aed, .hideButtonFilter = aed, .sortOnDistance = aed};
}

SpecialRows vervoer(ContentFilter *filter)
{
    const auto *own = dynamic_cast<ContentOverVorlaFilter *>(filter);
    const QString code = own && own->indeling() ? own->indeling()->code : QString();
    if (code == IndelingVO::CODE_BUSDIENST)
        return {.rows = true, .hideButtonFilter = true, .sortOnDistance = true};
    if (code == IndelingVO::CODE_TAXI)
        return {.rows = true, .hideButtonFilter = true, .indeling_code = code, .dials = true};
    return {};
}

/// Today's list, whose rows show how far each happening has run.
bool isVandaag(const ContentAgendaFilter &filter)
{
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
    static_cast<ContentAgendaCollection &>(collection)
        .sortOnDateTimeCollection(isVandaag(filters.contentAgendaFilter));
}

} // namespace

const ListKind overnachten{
    C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN,
    VIEW_OVERNACHTEN,
    VIEW_DETAIL_CONTENT_OVERNACHTEN,
    DATA_CONTENT_OVERNACHTEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentOvernachtenCollection; },
    &isRecordOf<ContentOvernachtenVO>,
    &lastMinutes,
    nullptr,
    NoLastMinutes,
    nullptr,
    &filterPopupOf<ContentOvernachtenFilterMediator>,
};
const ListKind etenEnDrinken{
    C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN,
    VIEW_ETEN_EN_DRINKEN,
    VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN,
    DATA_CONTENT_ETEN_EN_DRINKEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentEtenEnDrinkenCollection; },
    &isRecordOf<ContentEtenEnDrinkenVO>,
    &aanbiedingen<ContentEtenEnDrinkenFilter>,
    nullptr,
    GeenVoordeel,
    nullptr,
    &filterPopupOf<ContentEtenEnDrinkenFilterMediator>,
};
const ListKind bedrijven{
    C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN,
    VIEW_BEDRIJVEN,
    VIEW_DETAIL_CONTENT_BEDRIJVEN,
    DATA_CONTENT_BEDRIJVEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentBedrijvenCollection; },
    &isRecordOf<ContentBedrijvenVO>,
    &aanbiedingen<ContentBedrijvenFilter>,
    nullptr,
    GeenVoordeel,
    nullptr,
    &filterPopupOf<ContentBedrijvenFilterMediator>,
};
const ListKind winkelen{
    C::HOOFDCATEGORIE_CONTENT_WINKELEN,
    VIEW_WINKELEN,
    VIEW_DETAIL_CONTENT_WINKELEN,
    DATA_CONTENT_WINKELEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentWinkelenCollection; },
    &isRecordOf<ContentWinkelenVO>,
    &aanbiedingen<ContentWinkelenFilter>,
    nullptr,
    GeenVoordeel,
    nullptr,
    &filterPopupOf<ContentWinkelenFilterMediator>,
};
const ListKind activiteiten{
    C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN,
    VIEW_ACTIVITEITEN,
    VIEW_DETAIL_CONTENT_ACTIVITEITEN,
    DATA_CONTENT_ACTIVITEITEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentActiviteitenCollection; },
    &isRecordOf<ContentActiviteitenVO>,
    &plain,
    nullptr,
    None,
    nullptr,
    &filterPopupOf<ContentActiviteitenFilterMediator>,
};
const ListKind hulpdiensten{
    C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN,
    VIEW_HULPDIENSTEN,
    VIEW_DETAIL_CONTENT_HULPDIENSTEN,
    DATA_CONTENT_HULPDIENSTEN,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentHulpdienstenCollection; },
    &isRecordOf<ContentHulpdienstenVO>,
    &aeds,
    &sortOnDistance<ContentHulpdienstenCollection>,
    None,
    nullptr,
    &filterPopupOf<ContentHulpdienstenFilterMediator>,
};
const ListKind overVorla{
    C::HOOFDCATEGORIE_CONTENT_OVER_VORLA,
    VIEW_OVER_VORLA,
    VIEW_DETAIL_CONTENT_OVER_VORLA,
    DATA_CONTENT_OVER_VORLA,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentOverVorlaCollection; },
    &isRecordOf<ContentOverVorlaVO>,
    &vervoer,
    &sortOnDistance<ContentOverVorlaCollection>,
    None,
    nullptr,
    &filterPopupOf<ContentOverVorlaFilterMediator>,
};

namespace {

bool anyRecord(const ContentVO &)
{
    return true;
}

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
    [](ApplicationModel &m) -> ContentCollection & { return m.contentSearchCollection; },
    &anyRecord,
    &plain,
    nullptr,
    None,
    &kindOf,
    &filterPopupOf<ContentZoekResultatenFilterMediator>,
};

const ListKind agenda{
    C::HOOFDCATEGORIE_CONTENT_AGENDA,
    VIEW_AGENDA,
    VIEW_DETAIL_CONTENT_AGENDA,
    DATA_CONTENT_AGENDA,
    [](ApplicationModel &m) -> ContentCollection & { return m.contentAgendaCollection; },
    &isRecordOf<ContentAgendaVO>,
    &vandaag,
    nullptr,
    GeenAgendaVermeldingen,
    nullptr,
    &filterPopupOf<ContentAgendaFilterMediator>,
    &sortOnDateTime,
    true,
};

} // namespace kelvaro::lists
