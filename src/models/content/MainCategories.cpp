/*
 * Describes the eight main categories as compile-time constants and looks them up by code. Each
 * record ties a code to its data, table, screens, filter label, tile and deal, and ends in two
 * captureless lambdas that pick the kind's collection and filter out of the ApplicationModel or
 * FilterManager passed in, so no model is needed until a caller asks. The arrays hold pointers to
 * these same records, which makes a record's address its identity. Being constinit, records and
 * arrays are ready before any dynamic initialisation in other sources.
 */
#include "models/ApplicationModel.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/content/KindCollections.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelvaro::categories {
namespace {

namespace C = Constants;
using enum Data;
using enum Section;
using enum TableName;
using enum MainCategory::Deal;

} // namespace

// clang-format off
constinit const MainCategory overnachten{
    C::HOOFDCATEGORIE_CONTENT_OVERNACHTEN, DATA_CONTENT_OVERNACHTEN, TABLE_NAME_CONTENT_OVERNACHTEN,
    VIEW_OVERNACHTEN, VIEW_DETAIL_CONTENT_OVERNACHTEN, "OVERNACHTEN"_L1,
    "btnOvernachten"_L1, "IMG_OVERNACHTEN"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, LastMinute,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentOvernachtenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentOvernachtenFilter; },
};
// The values are positional, in the field order of MainCategory. Neighbours of one type, such as
// the list and detail screens or the tile and its picture, can be swapped without the compiler
// noticing.
constinit const MainCategory etenEnDrinken{
    C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN, DATA_CONTENT_ETEN_EN_DRINKEN, TABLE_NAME_CONTENT_ETEN_EN_DRINKEN,
    VIEW_ETEN_EN_DRINKEN, VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN, "ETEN & DRINKEN"_L1,
    "btnEtenEnDrinken"_L1, "IMG_ETEN_EN_DRINKEN"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, Aanbieding,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentEtenEnDrinkenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentEtenEnDrinkenFilter; },
};
// The label DIENSTEN and the picture IMG_BEDRIJVEN_OVERIG do not follow the code's name, so
// neither can be derived from it.
constinit const MainCategory bedrijven{
    C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN, DATA_CONTENT_BEDRIJVEN, TABLE_NAME_CONTENT_BEDRIJVEN,
    VIEW_BEDRIJVEN, VIEW_DETAIL_CONTENT_BEDRIJVEN, "DIENSTEN"_L1,
    "btnBedrijven"_L1, "IMG_BEDRIJVEN_OVERIG"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, Aanbieding,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentBedrijvenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentBedrijvenFilter; },
};
// One of the three categories whose tile switches off Aanbieding; LastMinute belongs to
// overnachten alone.
constinit const MainCategory winkelen{
    C::HOOFDCATEGORIE_CONTENT_WINKELEN, DATA_CONTENT_WINKELEN, TABLE_NAME_CONTENT_WINKELEN,
    VIEW_WINKELEN, VIEW_DETAIL_CONTENT_WINKELEN, "WINKELEN"_L1,
    "btnWinkelen"_L1, "IMG_WINKELEN"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, Aanbieding,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentWinkelenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentWinkelenFilter; },
};
// The one tile that opens its list at once: tileOpens equals list, where the other seven go to
// VIEW_CONTENT_SELECTIE_CATEGORIE first.
constinit const MainCategory agenda{
    C::HOOFDCATEGORIE_CONTENT_AGENDA, DATA_CONTENT_AGENDA, TABLE_NAME_CONTENT_AGENDA,
    VIEW_AGENDA, VIEW_DETAIL_CONTENT_AGENDA, "AGENDA"_L1,
    "btnAgenda"_L1, "IMG_AGENDA"_L1, VIEW_AGENDA, None,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentAgendaCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentAgendaFilter; },
};
// Label, tile and picture all say "wat te doen", while the code, data, table and screens say
// activiteiten.
constinit const MainCategory activiteiten{
    C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN, DATA_CONTENT_ACTIVITEITEN, TABLE_NAME_CONTENT_ACTIVITEITEN,
    VIEW_ACTIVITEITEN, VIEW_DETAIL_CONTENT_ACTIVITEITEN, "WAT TE DOEN"_L1,
    "btnWatTeDoen"_L1, "IMG_WAT_TE_DOEN"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, None,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentActiviteitenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentActiviteitenFilter; },
};
// The collection can sort by distance, but comes back as a plain ContentCollection, so
// sortOnDistanceCollection() is out of reach through this record.
constinit const MainCategory hulpdiensten{
    C::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN, DATA_CONTENT_HULPDIENSTEN, TABLE_NAME_CONTENT_HULPDIENSTEN,
    VIEW_HULPDIENSTEN, VIEW_DETAIL_CONTENT_HULPDIENSTEN, "HULPDIENSTEN"_L1,
    "btnHulpdiensten"_L1, "IMG_HULPDIENSTEN"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, None,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentHulpdienstenCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentHulpdienstenFilter; },
};
// With None as its deal, a tap on the tile has no deal to switch off, as for agenda, activiteiten
// and hulpdiensten.
constinit const MainCategory overVorla{
    C::HOOFDCATEGORIE_CONTENT_OVER_VORLA, DATA_CONTENT_OVER_VORLA, TABLE_NAME_CONTENT_OVER_VORLA,
    VIEW_OVER_VORLA, VIEW_DETAIL_CONTENT_OVER_VORLA, "OVER VORLA"_L1,
    "btnOverVorla"_L1, "IMG_OVER_VORLA"_L1, VIEW_CONTENT_SELECTIE_CATEGORIE, None,
    [](const ApplicationModel &m) -> ContentCollection & { return m.contentOverVorlaCollection; },
    [](const FilterManager &f) -> ContentFilter & { return f.contentOverVorlaFilter; },
};
// clang-format on

constinit const std::array<const MainCategory *, 8> all{
    &overnachten, &etenEnDrinken, &bedrijven,    &winkelen,
    &agenda,      &activiteiten,  &hulpdiensten, &overVorla,
};

// The same records as in `all` in an order of their own: agenda is first here and fifth there. A
// new category needs a place in both arrays and a larger size; a size raised without its entry
// leaves a null pointer at the end, which byCode() would dereference in `all`.
constinit const std::array<const MainCategory *, 8> tiles{
    &agenda,       &overnachten, &etenEnDrinken, &overVorla,
    &activiteiten, &winkelen,    &bedrijven,     &hulpdiensten,
};

// The result points at one of the constants above, so it stays valid for the whole run and callers
// may compare it with, say, &agenda.
const MainCategory *byCode(QStringView code)
{
    // The comparison is exact, case included.
    const auto found = std::ranges::find_if(all, [code](const auto *c) { return c->code == code; });
    return found == all.end() ? nullptr : *found;
}

} // namespace kelvaro::categories
