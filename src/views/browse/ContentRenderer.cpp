/*
 * Turns a query about a screen into the name of a row class, that name into a layout and a fill
 * function, and a record into the texts of a row. chooseItemRenderer joins a device prefix to a
 * stem from the choices table; RowRenderer::named takes such a name apart again and looks the stem
 * up in the families table. Only the stems tie the two tables together, so a stem added to choices
 * needs an entry in families, or named throws. The fill functions here start from
 * ContentRenderer::setValues and then replace the fields in which their rows differ.
 */
#include "views/browse/ContentRenderer.h"

#include "framework/WiringError.h"
#include "models/content/MainCategory.h"
#include "models/filter/FilterManager.h"
#include "models/shell/DeviceManager.h"
#include "utils/Text.h"
#include "views/agenda/ContentAgendaRenderer.h"
#include "vo/content/ContentKindVO.h"
#include "vo/filter/PeriodeVO.h"
#include "vo/reference/CategorieVO.h"

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

RowValues hulpdienstenAedValues(const ContentVO &record, const QDateTime &)
{
    RowValues values = ContentRenderer::setValues(record);
    // A record of another class keeps the empty distance that setValues gave it.
    if (const auto *aed = dynamic_cast<const ContentHulpdienstenVO *>(&record))
        values.afstand = aed->afstandLabel();
    return values;
}

/// A taxi company or a bus stop: its name, the three short texts, the next departures that a stop
/// carries, and its distance; no address.
RowValues vervoerValues(const ContentVO &record, const QDateTime &now)
{
    RowValues values = ContentRenderer::setValues(record, now);
    values.adres = u""_s;
    // setValues filled this with the posting date, which these rows do not carry.
    values.datum = u""_s;
    values.vertrektijd = record.specifiekeInformatie.isNull() ? u""_s : record.specifiekeInformatie;
    values.afstand = record.afstandLabel();
    return values;
}

/// A row family: one class per device class, named by the device's prefix and the stem.
struct Family
{
    // What remains of a row class name once the device prefix is off; it must match in full.
    QLatin1String stem;
    SetValues setValues;
    /// The stem of the layout's class name.
    QLatin1String layout = "ContentRenderer"_L1;
};

// Two entries may share a layout and differ in their fill function:
// "TabletContentAgendaVandaagRenderer" is drawn by "TabletContentAgendaRenderer" but filled by
// setValuesVandaag.
const Family families[] = {
    {"ContentRenderer"_L1, &ContentRenderer::setValues},
    {"ContentHulpdienstenAEDRenderer"_L1, &hulpdienstenAedValues},
    {"ContentLastMinuteRenderer"_L1, &ContentRenderer::lastMinuteValues},
    {"ContentAanbiedingEtenEnDrinkenRenderer"_L1, &ContentRenderer::aanbiedingEtenEnDrinkenValues},
    {"ContentAanbiedingBedrijvenRenderer"_L1, &ContentRenderer::aanbiedingValues},
    {"ContentAanbiedingWinkelenRenderer"_L1, &ContentRenderer::aanbiedingValues},
    {"ContentAgendaRenderer"_L1, &ContentAgendaRenderer::setValues, "ContentAgendaRenderer"_L1},
    {"ContentAgendaVandaagRenderer"_L1, &ContentAgendaRenderer::setValuesVandaag,
     "ContentAgendaRenderer"_L1},
    {"TaxiRenderer"_L1, &vervoerValues, "TaxiRenderer"_L1},
    {"BushalteRenderer"_L1, &vervoerValues, "BushalteRenderer"_L1},
};

// The longer prefix first, since it begins with the shorter.
const QLatin1String devicePrefixes[] = {"PhoneHiRes"_L1, "Phone"_L1, "Tablet"_L1};

using Applies = bool (*)(const ItemRendererQuery &, const FilterManager &);

bool special(const ItemRendererQuery &query, const FilterManager &)
{
    return query.showSpecialRenderer;
}

// Holds only where special holds too, so its entry must stand before the special one of the same
// code.
bool taxi(const ItemRendererQuery &query, const FilterManager &)
{
    return query.showSpecialRenderer && query.indeling_code == IndelingVO::CODE_TAXI;
}

// Reads the agenda filter and not the query, so the answer can change between two calls with equal
// queries. Without a chosen period it is false.
bool vandaag(const ItemRendererQuery &, const FilterManager &filters)
{
    const auto &periode = filters.contentAgendaFilter.periode();
    return periode && periode->benaming == ContentAgendaFilter::PERIODE_VANDAAG;
}

// Closes the agenda's entries, so that an agenda for another period still gets agenda rows and not
// the plain ones.
bool always(const ItemRendererQuery &, const FilterManager &)
{
    return true;
}

/// The first that applies to the screen's code decides; without one, the plain row.
struct Choice
{
    QLatin1String code;
    Applies applies;
    QLatin1String stem;
};

// The order decides among entries with the same code. For overVorla with showSpecialRenderer set,
// CODE_TAXI stops at TaxiRenderer and any other indeling_code goes on to BushalteRenderer; with it
// unset neither applies.
const Choice choices[] = {
    {categories::overnachten.code, &special, "ContentLastMinuteRenderer"_L1},
    {categories::etenEnDrinken.code, &special, "ContentAanbiedingEtenEnDrinkenRenderer"_L1},
    {categories::bedrijven.code, &special, "ContentAanbiedingBedrijvenRenderer"_L1},
    {categories::winkelen.code, &special, "ContentAanbiedingWinkelenRenderer"_L1},
    {categories::hulpdiensten.code, &special, "ContentHulpdienstenAEDRenderer"_L1},
    {categories::overVorla.code, &taxi, "TaxiRenderer"_L1},
    {categories::overVorla.code, &special, "BushalteRenderer"_L1},
    {categories::agenda.code, &vandaag, "ContentAgendaVandaagRenderer"_L1},
    {categories::agenda.code, &always, "ContentAgendaRenderer"_L1},
};

QLatin1String devicePrefix(const QString &deviceType)
{
    if (deviceType == DeviceManager::DEVICE_TYPE_TABLET)
        return "Tablet"_L1;
    return deviceType == DeviceManager::DEVICE_TYPE_PHONE_HIRES ? "PhoneHiRes"_L1 : "Phone"_L1;
}

} // namespace

RowRenderer RowRenderer::named(const QString &name)
{
    for (const QLatin1String prefix : devicePrefixes) {
        // A prefix that fits but leaves an unknown stem does not end the search; the throw comes
        // after all prefixes have been tried.
        if (!name.startsWith(prefix))
            continue;
        const QStringView stem = QStringView(name).mid(prefix.size());
        for (const Family &family : families) {
            if (stem == family.stem)
                return {name, prefix + family.layout, family.setValues};
        }
    }
    throw framework::WiringError("No such row class", name.toStdString());
}

RowValues ContentRenderer::setValues(const ContentVO &record, const QDateTime &)
{
    // The initialisers must keep the order in which RowValues declares its fields.
    // omschrijving1Style is left out and stays empty, which means the row's own style.
    return {
        .titel = Text::trim(record.titel),
        .categorie = u""_s,
        .adres = record.adresUitgebreid(),
        .omschrijving1 = Text::trim(record.omschrijving_kort_1),
        .omschrijving2 = Text::trim(record.omschrijving_kort_2),
        .omschrijving3 = Text::trim(record.omschrijving_kort_3),
        .datum = record.datum_geplaatst.isNull() ? u""_s : record.datum_geplaatst,
        .afstand = u""_s,
        .afstandInfo = u""_s,
        .vertrektijd = u""_s,
        .thumbnail = record.afbeelding_hoofd_thumbnail,
        .marked = u""_s,
    };
}

QString chooseItemRenderer(const ItemRendererQuery &query, const FilterManager &filters)
{
    QLatin1String stem = "ContentRenderer"_L1;
    for (const Choice &choice : choices) {
        if (query.hoofdcategorie_code == choice.code && choice.applies(query, filters)) {
            stem = choice.stem;
            break;
        }
    }
    return devicePrefix(query.deviceType) + stem;
}

} // namespace kelvaro
