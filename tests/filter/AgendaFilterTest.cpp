/*
 * Checks how the agenda filter turns a chosen period into date bounds, label lines and one row per
 * day. The bounds are year-month-day text, worked out from the test clock whenever they are read;
 * the dates a visitor enters or sees are day-month-year. Listings pass through contentPerDatum,
 * which cuts each one to the period and tests the weekday options day by day. The helpers set a
 * period and flatten the resulting rows to text, so a test can compare whole lists.
 */
#include "messages/content/ContentEvents.h"
#include "models/filter/FilterManager.h"
#include "support/AppTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

/// The fields of an agenda listing that the expansion reads and writes.
struct Happening
{
    QString titel;
    QString datum_start;
    QString datum_einde;
    // The seven weekday options start at JA, so a listing takes place on each day of its range
    // until a test sets a day to NEE.
    QString optie_maandag = JA;
    QString optie_dinsdag = JA;
    QString optie_woensdag = JA;
    QString optie_donderdag = JA;
    QString optie_vrijdag = JA;
    QString optie_zaterdag = JA;
    QString optie_zondag = JA;
    // Written by the expansion: the day as shown, such as 08-06-2024, and next to it the same day
    // at midnight as the moment to sort on.
    QString datum_weergave;
    QDateTime datumSortering;
};

std::shared_ptr<Happening> happening(const QString &start, const QString &einde)
{
    // Only the first three members are given; the others keep their defaults, so all weekdays are
    // on and the display date is empty.
    return std::make_shared<Happening>(Happening{"", start, einde});
}

class AgendaFilterTest : public support::AppTest
{
protected:
    ContentAgendaFilter &agenda() { return get<FilterManager>().contentAgendaFilter; }

    // The dates are day-month-year text and are given only for the period the visitor picks
    // himself; the named periods get their bounds from the clock.
    void choose(const QString &benaming, const QString &vanaf = "", const QString &tot = "")
    {
        auto periode = std::make_shared<PeriodeVO>();
        periode->benaming = benaming;
        periode->datumVanaf = vanaf;
        periode->datumTotEnMet = tot;
        agenda().setPeriode(periode);
    }

    QStringList days(const record::List<Happening> &listings)
    {
        QStringList shown;
        for (const auto &row : agenda().contentPerDatum(listings)) {
            // Turns the shown day back into year-month-day: 08-06-2024 gives 2024, 06 and 08, so
            // the sorting moment must be 2024-06-08 00:00:00.
            EXPECT_EQ(row->datumSortering,
                      support::at(row->datum_weergave.mid(6) + '-' + row->datum_weergave.mid(3, 2)
                                  + '-' + row->datum_weergave.left(2) + " 00:00:00"));
            // Title and date are joined without a separator, so titles in these tests end in a
            // space.
            shown.append(row->titel + row->datum_weergave);
        }
        return shown;
    }
};

TEST_F(AgendaFilterTest, DerivesTheBoundsOfEachPeriodFromTheClock)
{
    // 31 January 2028, in a leap year.
    clock.setNow(support::at("2028-01-31 23:30:00"));
    // Without a period both bounds are empty text, the same as for the choice of all listings in
    // the table below.
    EXPECT_EQ(agenda().periodeVan(), "");
    EXPECT_EQ(agenda().periodeTotEnMet(), "");
    EXPECT_EQ(agenda().periodeLabel(), "Geen specifieke periode");

    // A month that is too short carries its surplus days over: one month after 31 January would be
    // 31 February, which in a leap year becomes 2 March, and 31 April becomes 1 May. The seven
    // days are added to today, so 31 January up to and including 7 February spans eight dates. A
    // self-chosen period without dates falls back to today on both sides.
    const struct
    {
        const char *benaming, *vanaf, *tot, *first, *last;
    } periods[] = {
        {"Vandaag", "", "", "2028-01-31", "2028-01-31"},
        {"Morgen", "", "", "2028-02-01", "2028-02-01"},
        {"Overmorgen", "", "", "2028-02-02", "2028-02-02"},
        {"Komende 7 dagen", "", "", "2028-01-31", "2028-02-07"},
        {"Komende 14 dagen", "", "", "2028-01-31", "2028-02-14"},
        {"Komende maand", "", "", "2028-01-31", "2028-03-02"},
        {"Komende 3 maanden", "", "", "2028-01-31", "2028-05-01"},
        {"Ik kies zelf een periode", "01-06-2028", "30-06-2028", "2028-06-01", "2028-06-30"},
        {"Ik kies zelf een periode", "", "", "2028-01-31", "2028-01-31"},
        {"Alle vermeldingen, ook reeds verstreken", "", "", "", ""},
    };
    for (const auto &period : periods) {
        choose(period.benaming, period.vanaf, period.tot);
        EXPECT_EQ(agenda().periodeVan(), period.first) << period.benaming;
        EXPECT_EQ(agenda().periodeTotEnMet(), period.last) << period.benaming;
    }

    // The relative periods follow the clock.
    choose("Vandaag");
    // 23:30 plus an hour passes midnight. The period object is the same, yet its start moves to 1
    // February, because the bound is computed on reading and not on choosing.
    clock.advance(std::chrono::hours(1));
    EXPECT_EQ(agenda().periodeVan(), "2028-02-01");
}

TEST_F(AgendaFilterTest, TheFirstReloadSetsTodayAndThePeriodOutlivesAReset)
{
    get<FilterManager>().initialize(model());
    const auto &reloads = watch<ContentReloadEvent>();
    // filterNone() sends a reload but leaves the period unset; filter() fills in today when there
    // is none. Together that makes the two reloads counted below.
    agenda().filterNone();
    EXPECT_EQ(agenda().periode(), nullptr);
    agenda().filter();
    ASSERT_THAT(reloads, SizeIs(2));
    EXPECT_EQ(reloads[1].filter, &agenda());
    ASSERT_NE(agenda().periode(), nullptr);
    EXPECT_EQ(agenda().periode(), agenda().tempPeriode);
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel1(), "AGENDA Vandaag");

    choose("Ik kies zelf een periode", "01-06-2024", "07-06-2024");
    const auto chosen = agenda().periode();
    agenda().filter();
    // The chosen period must come through both the reset and the new initialisation as the very
    // same object.
    get<FilterManager>().resetAllFilters();
    get<FilterManager>().initialize(model());
    EXPECT_EQ(agenda().periode(), chosen);
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel3(), "01-06-2024 t/m 07-06-2024");
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel4(), "");
    choose("Morgen");
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel1(), "AGENDA Morgen");
    // The third line gives dates only for a self-chosen period; for a named one it is empty.
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel3(), "");

    const auto perioden = agenda().getFilterPerioden();
    QStringList names;
    for (const auto &periode : perioden)
        names.append(periode->benaming);
    EXPECT_THAT(names, ElementsAre("Vandaag", "Morgen", "Overmorgen", "Ik kies zelf een periode"));
    // Each call builds new period objects, so an entry of one list cannot be found in another by
    // its pointer; compare by benaming.
    EXPECT_NE(agenda().getFilterPerioden().first(), perioden.first());
}

TEST_F(AgendaFilterTest, ShowsAListingOnceForEveryDayOnWhichItTakesPlace)
{
    auto zaterdagen = happening("2024-06-03", "2024-06-20");
    zaterdagen->titel = "markt ";
    // Only Saturday stays on. Between 3 and 20 June 2024 that leaves the 8th and the 15th, since
    // the 22nd falls after the end.
    for (QString *optie :
         {&zaterdagen->optie_maandag, &zaterdagen->optie_dinsdag, &zaterdagen->optie_woensdag,
          &zaterdagen->optie_donderdag, &zaterdagen->optie_vrijdag, &zaterdagen->optie_zondag})
        *optie = NEE;
    auto nooit = happening("2024-06-01", "2024-06-30");
    nooit->optie_zaterdag = nooit->optie_zondag = NEE;
    nooit->optie_maandag = nooit->optie_dinsdag = nooit->optie_woensdag = NEE;
    nooit->optie_donderdag = nooit->optie_vrijdag = NEE;
    // Runs past the chosen period, which ends on 30 June, so only the 29th and the 30th of its
    // four days may appear.
    auto kort = happening("2024-06-29", "2024-07-02");
    kort->titel = "kort ";

    // Without a period every listing once, as it is.
    const auto unchanged = agenda().contentPerDatum(record::List<Happening>{zaterdagen, nooit});
    EXPECT_THAT(unchanged, ElementsAre(zaterdagen, nooit));

    choose("Ik kies zelf een periode", "01-06-2024", "30-06-2024");
    EXPECT_THAT(days({zaterdagen, nooit, kort}), ElementsAre("markt 08-06-2024", "markt 15-06-2024",
                                                             "kort 29-06-2024", "kort 30-06-2024"));
    // The rows are copies: two of them carry a date, but the listing they came from is untouched.
    EXPECT_EQ(zaterdagen->datum_weergave, "");

    // Across both changes of summer time every day comes once, the last one included.
    choose("Ik kies zelf een periode", "29-03-2025", "31-03-2025");
    // Where summer time starts on 30 March, that day has 23 hours. Steps of 24 hours from midnight
    // would reach the 31st at 01:00, past a bound at midnight, and lose it; in October they would
    // give the 26th twice.
    EXPECT_THAT(days({happening("2025-03-01", "2025-12-31")}),
                ElementsAre("29-03-2025", "30-03-2025", "31-03-2025"));
    choose("Ik kies zelf een periode", "25-10-2025", "27-10-2025");
    EXPECT_THAT(days({happening("2025-03-01", "2025-10-26")}),
                ElementsAre("25-10-2025", "26-10-2025"));

    // Today: a listing that runs from last week to next week gives one row.
    choose("Vandaag");
    // The clock of the fixture stands at 17 June 2026, so the range of fifteen days is cut to that
    // one day.
    EXPECT_THAT(days({happening("2026-06-10", "2026-06-24")}), ElementsAre("17-06-2026"));
    // A range that ends before it begins, or a listing without dates, gives none.
    EXPECT_THAT(days({happening("2026-06-18", "2026-06-24"), happening({}, {})}), IsEmpty());
}

} // namespace
