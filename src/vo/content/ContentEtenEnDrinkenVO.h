/*
 * Declares a place to eat or drink as a listing that also carries an offer. Its options come from
 * one macro list, where a row gives the field, its default and the names of the reading and the
 * writing accessor. The struct expands that list into members and the record type expands it into
 * field entries, so a new row reaches both. storedFields() does not expand it, which keeps the
 * options out of the map that toParamObject() makes. Two options start as "JA", the middle price
 * class and the kitchen open until 19:00; the others start as "NEE".
 */
#pragma once

#include "vo/content/AanbiedingVO.h"
#include "vo/content/ContentVO.h"

// The options of a place to eat. No table holds them.
// clang-format off
#define KELVARO_ETEN_EN_DRINKEN_OPTIES(X) \
    X(optie_lunchgerechten, NEE, isOptieLunchgerechten, setOptieLunchgerechten) \
    X(optie_kindergerechten, NEE, isOptieKindergerechten, setOptieKindergerechten) \
    X(optie_seniorenporties, NEE, isOptieSeniorenporties, setOptieSeniorenporties) \
    X(optie_vegetarisch, NEE, isOptieVegetarisch, setOptieVegetarisch) \
    X(optie_vis, NEE, isOptieVis, setOptieVis) \
    X(optie_vorlas_lamsvlees, NEE, isOptieVorlasLamsvlees, setOptieVorlasLamsvlees) \
    X(optie_after_dinner_entertainment, NEE, isOptieAfterDinnerEntertainment, setOptieAfterDinnerEntertainment) \
    X(optie_rolstoel_toegankelijk, NEE, isOptieRolstoelToegankelijk, setOptieRolstoelToegankelijk) \
    X(optie_invalidetoilet, NEE, isOptieInvalideToilet, setOptieInvalideToilet) \
    X(optie_fiets_oplaad_mogelijkheid, NEE, isOptieFietsOplaadMogelijkheid, setOptieFietsOplaadMogelijkheid) \
    X(optie_bar, NEE, isOptieBar, setOptieBar) \
    X(optie_buitenterras, NEE, isOptieBuitenterras, setOptieBuitenterras) \
    X(optie_kindvriendelijk, NEE, isOptieKindvriendelijk, setOptieKindvriendelijk) \
    X(optie_speelhoek, NEE, isOptieSpeelhoek, setOptieSpeelhoek) \
    X(optie_speeltuin, NEE, isOptieSpeeltuin, setOptieSpeeltuin) \
    X(optie_wifi, NEE, isOptieWifi, setOptieWifi) \
    X(optie_groep_tot_10_personen, NEE, isOptieGroepTot10Personen, setOptieGroepTot10Personen) \
    X(optie_groep_tot_20_personen, NEE, isOptieGroepTot20Personen, setOptieGroepTot20Personen) \
    X(optie_groep_20_plus_personen, NEE, isOptieGroepVanaf20Personen, setOptieGroepVanaf20Personen) \
    X(optie_roken_toegestaan, NEE, isOptieRokenToegestaan, setOptieRokenToegestaan) \
    X(optie_honden_toegestaan, NEE, isOptieHondenToegestaan, setOptieHondenToegestaan) \
    X(optie_prijsklasse_tot_15_euro, NEE, isOptiePrijsklasseTot15Euro, setOptiePrijsklasseTot15Euro) \
    X(optie_prijsklasse_van_15_tot_20_euro, JA, isOptiePrijsklasseVan15Tot20Euro, setOptiePrijsklasseVan15Tot20Euro) \
    X(optie_prijsklasse_vanaf_20_euro, NEE, isOptiePrijsklasseVanaf20Euro, setOptiePrijsklasseVanaf20Euro) \
    X(optie_vergadercapaciteit_geen, NEE, isOptieVergaderCapaciteitGeen, setOptieVergaderCapaciteitGeen) \
    X(optie_vergadercapaciteit_tot_100, NEE, isOptieVergaderCapaciteitTot100, setOptieVergaderCapaciteitTot100) \
    X(optie_vergadercapaciteit_tot_150, NEE, isOptieVergaderCapaciteitTot150, setOptieVergaderCapaciteitTot150) \
    X(optie_vergadercapaciteit_tot_200, NEE, isOptieVergaderCapaciteitTot200, setOptieVergaderCapaciteitTot200) \
    X(optie_vergadercapaciteit_over_200, NEE, isOptieVergaderCapaciteitOver200, setOptieVergaderCapaciteitOver200) \
    X(optie_terrascapaciteit_geen, NEE, isOptieTerrasCapaciteitGeen, setOptieTerrasCapaciteitGeen) \
    X(optie_terrascapaciteit_tot_25, NEE, isOptieTerrasCapaciteitTot25, setOptieTerrasCapaciteitTot25) \
    X(optie_terrascapaciteit_tot_50, NEE, isOptieTerrasCapaciteitTot50, setOptieTerrasCapaciteitTot50) \
    X(optie_terrascapaciteit_tot_75, NEE, isOptieTerrasCapaciteitTot75, setOptieTerrasCapaciteitTot75) \
    X(optie_terrascapaciteit_tot_100, NEE, isOptieTerrasCapaciteitTot100, setOptieTerrasCapaciteitTot100) \
    X(optie_terrascapaciteit_over_100, NEE, isOptieTerrasCapaciteitOver100, setOptieTerrasCapaciteitOver100) \
    X(optie_keuken_open_tot_1900, JA, isOptieKeukenOpenTot1900, setOptieKeukenOpenTot1900) \
    X(optie_keuken_open_tot_2000, NEE, isOptieKeukenOpenTot2000, setOptieKeukenOpenTot2000) \
    X(optie_keuken_open_tot_2100, NEE, isOptieKeukenOpenTot2100, setOptieKeukenOpenTot2100) \
    X(optie_keuken_open_tot_2200, NEE, isOptieKeukenOpenTot2200, setOptieKeukenOpenTot2200) \
    X(optie_keuken_open_tot_2300, NEE, isOptieKeukenOpenTot2300, setOptieKeukenOpenTot2300)
// clang-format on

namespace kelvaro {

/// A place to eat or drink, with its reservation contacts and one offer.
struct ContentEtenEnDrinkenVO : ContentVO, AanbiedingVO
{
    // The category that hoofdcategorie_code() reports for this kind of listing.
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"ETEN_EN_DRINKEN"};
    // Must stay the same text as the name of the first entry in storedFields(), which is the key
    // column.
    static constexpr const char *KEY = "content_eten_en_drinken_id";

    // Stays 0 until an id is set. toParamObject() names no optional ids, so a 0 goes into the map
    // as 0 and not as a missing value.
    quint32 content_eten_en_drinken_id = 0;
    // The three reservation contacts are stored columns of this kind, apart from the offer.
    QString reserveren_email = QStringLiteral("");
    QString reserveren_url = QStringLiteral("");
    QString reserveren_telefoon = QStringLiteral("");
    // The rows of a group, such as the price classes or the closing times of the kitchen, are
    // separate yes/no texts. Nothing here makes them exclude each other: a caller that sets
    // another price class must also clear the one that starts as "JA".
    KELVARO_ETEN_EN_DRINKEN_OPTIES(KELVARO_OPTIE_FIELD)

    static const record::Type &type();
    // The table's own columns: the key, content_id, the contacts and the stored part of the offer.
    // The order counts, since type() drops the second entry.
    static const Fields &storedFields();

    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    // Covers only the columns of this kind's own table. Of the fields from ContentVO just
    // content_id is in it, and the large offer picture is left out.
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
};

} // namespace kelvaro
