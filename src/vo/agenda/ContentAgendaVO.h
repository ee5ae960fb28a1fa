#pragma once

#include "vo/content/ContentVO.h"

// The yes/no fields of a happening, in the order of its table's columns.
// clang-format off
#define KELVARO_AGENDA_DAGDELEN(X) \
    X(gebroken_dag, NEE, isGebrokenDag, isGebrokenDag) \
    X(eindigt_na_middernacht, NEE, eindigtNaMiddernacht, eindigtNaMiddernacht) \
    X(dagdeel_1, JA, heeftDagdeel1, heeftDagdeel1) \
    X(dagdeel_2, NEE, heeftDagdeel2, heeftDagdeel2) \
    X(dagdeel_3, NEE, heeftDagdeel3, heeftDagdeel3) \
    X(dagdeel_4, NEE, heeftDagdeel4, heeftDagdeel4)
#define KELVARO_AGENDA_PRIJS_ONBEKEND(X) \
    X(prijs_kinderen_onbekend, NEE, isPrijsKinderenOnbekend, prijsKinderenOnbekend) \
    X(prijs_volwassenen_onbekend, NEE, isPrijsVolwassenenOnbekend, prijsVolwassenenOnbekend) \
    X(prijs_senioren_onbekend, NEE, isPrijsSeniorenOnbekend, prijsSeniorenOnbekend)
#define KELVARO_AGENDA_WEEKDAGEN(X) \
    X(optie_zondag, NEE, isOptieZondag, isOptieZondag) \
    X(optie_maandag, NEE, isOptieMaandag, isOptieMaandag) \
    X(optie_dinsdag, NEE, isOptieDinsdag, isOptieDinsdag) \
    X(optie_woensdag, NEE, isOptieWoensdag, isOptieWoensdag) \
    X(optie_donderdag, NEE, isOptieDonderdag, isOptieDonderdag) \
    X(optie_vrijdag, NEE, isOptieVrijdag, isOptieVrijdag) \
    X(optie_zaterdag, NEE, isOptieZaterdag, isOptieZaterdag)
// clang-format on

namespace kelvaro {

/// A dated happening: its days, up to four day parts with their times, its prices and booking.
/// Times are HH:MM:SS, "00:00:00" when not filled; day part 4 lies after midnight.
///
/// The time rules look at the time of day of `now` only, never at the row's date.
struct ContentAgendaVO : ContentVO
{
    static constexpr QLatin1String HOOFDCATEGORIE_CODE{"AGENDA"};
    static constexpr const char *KEY = "content_agenda_id";
    /// The share of a day part after which today's list counts it as passed.
    static constexpr double FACTOR_VERSTREKEN_TIJD = 0.3;
    static constexpr int DAGDELEN = 4;

    quint32 content_agenda_id = 0;
    /// Marks a row that stands for the present moment; no list holds one.
    bool timeBar = false;
    QString url_boekingsinfo = QStringLiteral("");
    QString email_boekingsinfo = QStringLiteral("");
    QString telefoon_boekingsinfo = QStringLiteral("");
    QString datum_start;
    QString datum_einde;
    /// The day that a row of a period stands for, DD-MM-YYYY, and the same as a date.
    QString datum_weergave;
    QDateTime datumSortering;
    KELVARO_AGENDA_DAGDELEN(KELVARO_OPTIE_FIELD)
    QString tijd_start_1 = QStringLiteral("00:00:00");
    QString tijd_einde_1 = QStringLiteral("00:00:00");
    QString tijd_start_2 = QStringLiteral("00:00:00");
    QString tijd_einde_2 = QStringLiteral("00:00:00");
    QString tijd_start_3 = QStringLiteral("00:00:00");
    QString tijd_einde_3 = QStringLiteral("00:00:00");
    QString tijd_start_4 = QStringLiteral("00:00:00");
    QString tijd_einde_4 = QStringLiteral("00:00:00");
    double prijs_kinderen = std::nan("");
    double prijs_volwassenen = std::nan("");
    double prijs_senioren = std::nan("");
    KELVARO_AGENDA_PRIJS_ONBEKEND(KELVARO_OPTIE_FIELD)
    KELVARO_AGENDA_WEEKDAGEN(KELVARO_OPTIE_FIELD)
    /// 0 where the listing's own position applies.
    double geolokatie_longitude = 0;
    double geolokatie_latitude = 0;

    static const record::Type &type();
    /// The 36 columns of `content_agenda`.
    static const Fields &storedFields();
    QString hoofdcategorie_code() const override { return HOOFDCATEGORIE_CODE; }
    QVariantMap toParamObject() const override { return paramObject(*this, storedFields()); }
    /// An independent copy, pictures shared.
    std::shared_ptr<ContentAgendaVO> clone() const
    {
        return std::make_shared<ContentAgendaVO>(*this);
    }

    /// HH:MM of day part `part`, 1 to 4.
    QString tijdStart(int part) const { return tijdStartText(part).left(5); }
    QString tijdEinde(int part) const { return tijdEindeText(part).left(5); }
    bool tijdStartIngevuld(int part) const;
    bool tijdEindeIngevuld(int part) const;

    bool heeftBoekingsInfo() const;
    bool geolokatieIncluded() const { return geolokatie_longitude > 0 && geolokatie_latitude > 0; }
    /// "ma, wo", "alle dagen", or "".
    QString dagenString() const;
    bool heeftTijdenIngevuld() const;
    /// The counting day parts as "10:00-12:00, 19:00-21:30", in parentheses if asked; with
    /// `nogNietBegonnen` a broken day leaves out the parts that have begun.
    QString tijdenString(bool haakjes, bool nogNietBegonnen, const QDateTime &now) const;

    /// The start minute of the lowest counting day part; with `verstreken`, of the lowest that has
    /// not yet run 30 %. 0 when there is none.
    double startTijdWelkeNogNietIsVerstrekenInMinuten(bool verstreken, const QDateTime &now) const;
    /// The lowest counting day part has run more than 30 % of its time.
    bool reedsVerstrekenVoorBepaaldePeriode(const QDateTime &now) const;
    /// The lowest counting day part has run more than its whole time.
    bool reedsVerstrekenCompleet(const QDateTime &now) const;

private:
    struct Dagdeel
    {
        int nummer;
        double start;
        double duur;
    };

    const QString &tijdStartText(int part) const;
    const QString &tijdEindeText(int part) const;
    /// The day parts that count, lowest first.
    QList<Dagdeel> dagdelen() const;
    static double elapsed(const Dagdeel &part, const QDateTime &now);
};

} // namespace kelvaro
