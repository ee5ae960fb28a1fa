/*
 * Extends the general listing with an accommodation's rental, booking and last-minute data. The
 * options live in one macro list that is expanded twice, here into members with accessors and in
 * type() into field entries, so the two cannot drift apart. Yes/no values are kept as strings and
 * read through the generated accessors. The last-minute tests that depend on the day take the
 * current time from the caller.
 */
#pragma once

#include "vo/content/ContentVO.h"

// The accommodation's options. The server may send them; no table holds them, so every record from
// the database carries these defaults.
// clang-format off
#define KELVARO_OVERNACHTEN_OPTIES(X) \
    X(optie_aankomst_maandag, NEE, isAankomstMaandag, setAankomstMaandag) \
    X(optie_aankomst_dinsdag, NEE, isAankomstDinsdag, setAankomstDinsdag) \
    X(optie_aankomst_woensdag, NEE, isAankomstWoensdag, setAankomstWoensdag) \
    X(optie_aankomst_donderdag, NEE, isAankomstDonderdag, setAankomstDonderdag) \
    X(optie_aankomst_vrijdag, JA, isAankomstVrijdag, setAankomstVrijdag) \
    X(optie_aankomst_zaterdag, NEE, isAankomstZaterdag, setAankomstZaterdag) \
    X(optie_aankomst_zondag, NEE, isAankomstZondag, setAankomstZondag) \
    X(optie_1_huisdier, NEE, isHuisdier1, setHuisdier1) \
    X(optie_2_huisdieren, NEE, isHuisdier2, setHuisdier2) \
    X(optie_3_huidieren, NEE, isHuisdier3, setHuisdier3) \
    X(optie_huisdier_niet_toegestaan, JA, isHuisdierNietToegestaan, setHuisdierNietToegestaan) \
    X(optie_prive_ligbad, NEE, isPriveLigbad, setPriveLigbad) \
    X(optie_prive_sauna, NEE, isPriveSauna, setPriveSauna) \
    X(optie_prive_extra_toilet, NEE, isPriveExtraToilet, setPriveExtraToilet) \
    X(optie_prive_stoomcabine, NEE, isPriveStoomcabine, setPriveStoomcabine) \
    X(optie_prive_solarium, NEE, isPriveSolarium, setPriveSolarium) \
    X(optie_prive_whirlpool, NEE, isPriveWhirlpool, setPriveWhirlpool) \
    X(optie_prive_extra_badkamer, NEE, isPriveExtraBadkamer, setPriveExtraBadkamer) \
    X(optie_prive_combi_magnetron, NEE, isPriveCombiMagnetron, setPriveCombiMagnetron) \
    X(optie_prive_wasmachine, NEE, isPriveWasmachine, setPriveWasmachine) \
    X(optie_prive_magnetron, NEE, isPriveMagnetron, setPriveMagnetron) \
    X(optie_prive_wasdroger, NEE, isPriveWasdroger, setPriveWasdroger) \
    X(optie_prive_vaatwasser, NEE, isPriveVaatwasser, setPriveVaatwasser) \
    X(optie_prive_open_haard, NEE, isPriveOpenHaard, setPriveOpenHaard) \
    X(optie_prive_internet, NEE, isPriveInternet, setPriveInternet) \
    X(optie_prive_dvd_speler, NEE, isPriveDvdSpeler, setPriveDvdSpeler) \
    X(optie_prive_schotelantenne, NEE, isPriveSchotelAntenne, setPriveSchotelAntenne) \
    X(optie_prive_kabel_tv, NEE, isPriveKabelTv, setPriveKabelTv) \
    X(optie_prive_afsluitbare_fietsenberging, NEE, isPriveAfsluitbareFietsenberging, setPriveAfsluitbareFietsenberging) \
    X(optie_prive_parkeerruimte, NEE, isPriveParkeerruimte, setPriveParkeerruimte) \
    X(optie_prive_balkon, NEE, isPriveBalkon, setPriveBalkon) \
    X(optie_prive_tuin, NEE, isPriveTuin, setPriveTuin) \
    X(optie_prive_niet_roken_accomodatie, NEE, isPriveNietRokenAccomodatie, setPriveNietRokenAccomodatie) \
    X(optie_prive_minder_valide_aanpassingen, NEE, isPriveMinderValideAanpassingen, setPriveMinderValideAanpassingen) \
    X(optie_prive_slaapkamer_begane_grond, NEE, isPriveSlaapkamerBeganeGrond, setPriveSlaapkamerBeganeGrond) \
    X(optie_gedeeld_zwembad, NEE, isGedeeldZwembad, setGedeeldZwembad) \
    X(optie_gedeeld_overdekt_zwembad, NEE, isGedeeldOverdektZwembad, setGedeeldOverdektZwembad) \
    X(optie_gedeeld_sauna, NEE, isGedeeldSauna, setGedeeldSauna) \
    X(optie_gedeeld_minder_valide_aanpassingen, NEE, isGedeeldMinderValideAanpassingen, setGedeeldMinderValideAanpassingen) \
    X(optie_gedeeld_restaurant, NEE, isGedeeldRestaurant, setGedeeldRestaurant) \
    X(optie_gedeeld_internet, NEE, isGedeeldInternet, setGedeeldInternet) \
    X(optie_gedeeld_tennisbaan, NEE, isGedeeldTennisbaan, setGedeeldTennisbaan) \
    X(optie_gedeeld_parkeerterrein, NEE, isGedeeldParkeerterrein, setGedeeldParkeerterrein) \
    X(optie_gedeeld_recreatieprogramma, NEE, isGedeeldRecreatieprogramma, setGedeeldRecreatieprogramma) \
    X(optie_gedeeld_wasserette, NEE, isGedeeldWasserette, setGedeeldWasserette) \
    X(optie_aantal_personen_2, JA, isAantalPersonen2, setAantalPersonen2) \
    X(optie_aantal_personen_4, NEE, isAantalPersonen4, setAantalPersonen4) \
    X(optie_aantal_personen_6, NEE, isAantalPersonen6, setAantalPersonen6) \
    X(optie_aantal_personen_8, NEE, isAantalPersonen8, setAantalPersonen8) \
    X(optie_aantal_personen_10, NEE, isAantalPersonen10, setAantalPersonen10) \
    X(optie_aantal_personen_10_plus, NEE, isAantalPersonen10Plus, setAantalPersonen10Plus)
// clang-format on

namespace kelvaro {

/// An accommodation, with its rental and booking data and one last-minute deal.
struct ContentOvernachtenVO : ContentVO
{
    // A record of this type answers false to both isVerhuurtypeParticulier() and
    // isVerhuurtypeBemiddeling().
    static constexpr QLatin1String VERHUURTYPE_NVT{"NVT"};
    static constexpr QLatin1String VERHUURTYPE_PARTICULIER{"PARTICULIER"};
    static constexpr QLatin1String VERHUURTYPE_BEMIDDELING{"BEMIDDELING"};
    // Returned by the override of hoofdcategorie_code(), so the code is known before the link step
    // has filled hoofdcategoriecode.
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"OVERNACHTEN"};
    // Must stay spelled as the first entry of storedFields(), which names the same column.
    static constexpr const char *KEY = "content_overnachten_id";

    // 0 as long as no key has been filled in.
    quint32 content_overnachten_id = 0;
    // This id, appartementencomplex_id and verhuurbemiddeling_id are the ones toParamObject()
    // names separately to paramObject(). A renamed column must be changed there as well as in
    // storedFields().
    quint32 bungalowpark_id = 0;
    quint32 appartementencomplex_id = 0;
    // A new record counts as privately let until another type is filled in.
    QString verhuurtype = VERHUURTYPE_PARTICULIER;
    quint32 verhuurbemiddeling_id = 0;
    // The three booking fields start as null strings. heeftBoekingsInfo() tests them with
    // isEmpty(), which treats null and empty alike.
    QString url_boekingsinfo;
    QString email_boekingsinfo;
    QString telefoon_boekingsinfo;
    /// Kept as the server sends them; no screen shows them.
    QString last_minute_datum_aankomst;
    QString last_minute_datum_vertrek;
    /// YYYY-MM-DD: the deal holds through this day.
    QString last_minute_periode_vrij_van;
    // Plays no part in lastMinuteGeldigeDatum(), which reads last_minute_periode_vrij_van alone.
    QString last_minute_periode_vrij_tot;
    // The three periods start as JA, so a record that was never filled offers all of them. Whoever
    // builds a deal by hand must switch off the periods that do not apply.
    QString last_minute_periode_week = JA;
    QString last_minute_periode_midweek = JA;
    QString last_minute_periode_weekend = JA;
    // Both prices start at 0, not NaN as the coordinates do, so a price that was never filled
    // cannot be told from a price of zero.
    double last_minute_prijs_van = 0;
    double last_minute_prijs_voor = 0;
    // Empty but not null, unlike the plain QString members around it. Code that tests isNull()
    // sees the difference.
    QString last_minute_info = QStringLiteral("");
    // Starts as a null string, neither JA nor NEE, while the periods above start as JA.
    QString last_minute_geactiveerd;
    // Each row of the list becomes a string member with its initial value, a getter and a setter.
    // A new row reaches type() by itself, but not storedFields(), so it adds no parameter.
    KELVARO_OVERNACHTEN_OPTIES(KELVARO_OPTIE_FIELD)

    static const record::Type &type();
    // The columns of the accommodation's own table, content_id included. It hides the function of
    // the same name in ContentVO, whose columns must be asked for as ContentVO::storedFields().
    static const Fields &storedFields();

    QString hoofdcategorie_code() const override;
    // Covers the accommodation's own row only. It replaces the general version, so the columns of
    // `content` are not in the result, apart from the shared content_id.
    QVariantMap toParamObject() const override;

    // One filled field out of the address, the e-mail and the telephone number is enough;
    // verhuurtype is not looked at.
    bool heeftBoekingsInfo() const;
    bool isVerhuurtypeParticulier() const { return verhuurtype == VERHUURTYPE_PARTICULIER; }
    bool isVerhuurtypeBemiddeling() const { return verhuurtype == VERHUURTYPE_BEMIDDELING; }
    // These accessors work on the string members above, so the names given here must match those
    // members exactly.
    KELVARO_JA_NEE(last_minute_geactiveerd, isLastMinuteGeactiveerd, setLastMinuteGeactiveerd)
    KELVARO_JA_NEE(last_minute_periode_weekend, isLastMinuteBeschikbaarWeekend,
                   setLastMinuteBeschikbaarWeekend)
    KELVARO_JA_NEE(last_minute_periode_midweek, isLastMinuteBeschikbaarMidweek,
                   setLastMinuteBeschikbaarMidweek)
    KELVARO_JA_NEE(last_minute_periode_week, isLastMinuteBeschikbaarWeek,
                   setLastMinuteBeschikbaarWeek)
    /// "Weekend of Midweek of Week", for the periods that are offered.
    QString lastMinuteBeschikbaarheid() const;
    /// A price then reads as a starting price.
    bool lastMinuteMeerderePeriodesBeschikbaar() const;
    // The day itself still counts: a deal dated the tenth is valid on the tenth and no longer on
    // the eleventh.
    bool lastMinuteGeldigeDatum(const QDateTime &now) const;
    // The exact opposite of lastMinuteGeldigeDatum(), so a deal without a readable date is
    // reported as expired.
    bool isLastMinuteVerlopen(const QDateTime &now) const { return !lastMinuteGeldigeDatum(now); }
};

} // namespace kelvaro
