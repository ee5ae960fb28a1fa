#pragma once

#include "models/filter/ContentFilter.h"
#include "utils/Datum.h"
#include "vo/Vo.h"
#include "vo/filter/PeriodeVO.h"

#include <QDate>

namespace platform {
class Clock;
}

namespace kelvaro {

/// The agenda's filter, which adds a period: it decides which listings are read, and is the range
/// over which each is shown once per day on which it takes place.
class ContentAgendaFilter final : public ContentFilter
{
public:
    static constexpr QLatin1String PERIODE_VANDAAG{"Vandaag"};
    static constexpr QLatin1String PERIODE_MORGEN{"Morgen"};
    static constexpr QLatin1String PERIODE_OVERMORGEN{"Overmorgen"};
    static constexpr QLatin1String PERIODE_INSTELBAAR{"Ik kies zelf een periode"};
    static constexpr QLatin1String PERIODE_KOMENDE_7_DAGEN{"Komende 7 dagen"};
    static constexpr QLatin1String PERIODE_KOMENDE_14_DAGEN{"Komende 14 dagen"};
    static constexpr QLatin1String PERIODE_KOMENDE_MAAND{"Komende maand"};
    static constexpr QLatin1String PERIODE_KOMENDE_3_MAANDEN{"Komende 3 maanden"};
    static constexpr QLatin1String PERIODE_ALLES{"Alle vermeldingen, ook reeds verstreken"};
    static constexpr QLatin1String LABEL_GEEN_PERIODE{"Geen specifieke periode"};

    using Period = std::shared_ptr<PeriodeVO>;

    using ContentFilter::ContentFilter;

    /// Without a period in force, "Vandaag" becomes the period and the picked one; then reloads.
    void filter() override;
    /// Reloads without giving the filter a period: with none, every listing is read.
    void filterNone() { ContentFilter::filter(); }

    const Period &periode() const { return m_periode; }
    void setPeriode(const Period &value) { m_periode = value; }
    /// The period picked on the selection screens, not yet applied.
    Period tempPeriode;

    /// The four periods that the period screen offers, new each time.
    QList<Period> getFilterPerioden();
    static Period periodeMorgen() { return named(PERIODE_MORGEN); }

    /// The first and the last day of the period, YYYY-MM-DD. Empty without a period, and for a
    /// period that has no bounds: both mean every listing.
    QString periodeVan() const;
    QString periodeTotEnMet() const;
    QString periodeLabel() const;

    /// The label and the period's name.
    QString getCurrentFilterInfoLabel1() const override;
    /// The dates of a self-chosen period; what "Vandaag" carries.
    QString getCurrentFilterInfoLabel3() const override;
    QString getCurrentFilterInfoLabel4() const override;

    /// A copy of each listing for every day of the period on which it takes place, dated that day;
    /// listing after listing, each in date order. Without bounds every listing once, unchanged.
    template<typename R>
    record::List<R> contentPerDatum(const record::List<R> &listings) const;

private:
    struct Bounds
    {
        QDate first;
        QDate last;
    };

    static Period named(QLatin1String benaming);
    std::optional<Bounds> bounds() const;
    /// Whether a listing takes place on that week day.
    template<typename R>
    static bool takesPlaceOn(const R &listing, const QDate &day);

    platform::Clock &m_clock = inject<platform::Clock>();
    Period m_periode;
    QList<Period> m_perioden;
};

template<typename R>
record::List<R> ContentAgendaFilter::contentPerDatum(const record::List<R> &listings) const
{
    const auto range = bounds();
    if (!range)
        return listings;
    record::List<R> rows;
    for (const auto &listing : listings) {
        const QDate start = Datum::parseReversedDate(listing->datum_start).date();
        const QDate einde = Datum::parseReversedDate(listing->datum_einde).date();
        // A missing date gives no day, and so no rows.
        if (!start.isValid() || !einde.isValid())
            continue;
        QDateTime day = std::max(range->first, start).startOfDay();
        const QDate last = std::min(range->last, einde);
        for (; day.date() <= last; day = Datum::nextDay(day)) {
            if (!takesPlaceOn(*listing, day.date()))
                continue;
            auto row = std::make_shared<R>(*listing);
            row->datum_weergave = Datum::dateToStringNoTime(day, false);
            row->datumSortering = day;
            rows.append(std::move(row));
        }
    }
    return rows;
}

template<typename R>
bool ContentAgendaFilter::takesPlaceOn(const R &listing, const QDate &day)
{
    // Monday is 1, as QDate counts.
    const QString *const opties[] = {
        &listing.optie_maandag,   &listing.optie_dinsdag, &listing.optie_woensdag,
        &listing.optie_donderdag, &listing.optie_vrijdag, &listing.optie_zaterdag,
        &listing.optie_zondag,
    };
    return *opties[day.dayOfWeek() - 1] == JA;
}

} // namespace kelvaro
