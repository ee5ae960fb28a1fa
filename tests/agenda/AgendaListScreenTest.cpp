/*
 * Checks the rows and the popup of the agenda list under different periods: coloured rows for
 * today, plain dated rows for other days, undated rows without a period, and an explanation when
 * nothing is left. The tests open the list once, then change the filter or dispatch events while
 * it is showing. Results are read in two ways: column() asks the list's model and so covers rows
 * off the screen, while rowOf and findAll look at the items that are drawn.
 */
#include "agenda/AgendaScreensTest.h"
#include "messages/shell/ApplicationEvents.h"

using namespace kelvaro;
using namespace testing;

namespace {

using AgendaListScreenTest = support::AgendaScreensTest;

// Backgrounds as drawn: green and red go with the "marked" values Green and Red, white with rows
// that have no mark.
const QColor white("#FFFFFF");
const QColor green("#EAF6EA");
const QColor red("#FCEDEC");

TEST_F(AgendaListScreenTest, TodaysRowsComeByStartAndShowHowFarEachHasRun)
{
    // At the fixture's 09:30 the market of 09:00-11:30 would have run 30 of its 150 minutes, or 20
    // %. At 10:00 it has run 60, or 40 %, which is past the 30 % mark. The clock has to be set
    // before the list loads.
    clock.setNow(support::at("2026-06-17 10:00:00"));
    openAgenda("Vandaag");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentAgendaVandaagRenderer");
    const QStringList titles = column("titel");
    const QStringList dates = column("categorie");
    const QStringList marked = column("marked");
    // The three columns run parallel, so one index serves them all. A missing title gives -1,
    // which would satisfy the "less than" checks below and be out of range for at(); the assertion
    // that follows rules that out.
    const auto at = [&](const char *titel) { return titles.indexOf(titel); };
    ASSERT_THAT(titles, IsSupersetOf({"WAT TE DOEN", "Vroege vogels", "Streekmarkt op de Brink",
                                      "Sterren kijken", "Open atelierweek"}));
    EXPECT_EQ(titles.first(), "WAT TE DOEN");
    // What has run 30 % comes first, then by start; what has no times last.
    EXPECT_LT(at("Vroege vogels"), at("Streekmarkt op de Brink"));
    EXPECT_LT(at("Streekmarkt op de Brink"), at("Sterren kijken"));
    EXPECT_GT(at("Open atelierweek"), at("Sterren kijken"));

    // 06:00-08:00 is over, 09:00-11:30 has run 40 %, the evening has not begun.
    const struct
    {
        const char *titel;
        const char *marked;
        // A listing without times keeps the space behind its date. A null pointer stands for a
        // text of which only the beginning is checked.
        const char *date;
    } rows[] = {
        {"WAT TE DOEN", "Green", "17-06-2026 "},
        {"Vroege vogels", "Red", "17-06-2026 (06:00-08:00)"},
        {"Streekmarkt op de Brink", "Orange", "17-06-2026 (09:00-11:30)"},
        {"Sterren kijken", "Green", nullptr},
        {"Open atelierweek", "Green", "17-06-2026 "},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(marked.at(at(row.titel)), row.marked) << row.titel;
        const std::string date = dates.at(at(row.titel)).toStdString();
        // For the star gazing it is enough that the start hour begins with a 2, so 20:00 or later.
        if (row.date)
            EXPECT_EQ(date, row.date);
        else
            EXPECT_THAT(date, StartsWith("17-06-2026 (2")) << row.titel;
    }
    EXPECT_THAT(column("afstandInfo"), Each(Eq("Voor route zie details")));

    // rowOf finds only rows on the screen, so the colours are checked on two listings that come
    // early in the list.
    const std::pair<const char *, QColor> shown[] = {{"WAT TE DOEN", green},
                                                     {"Vroege vogels", red}};
    for (const auto &[titel, background] : shown) {
        QQuickItem *row = rowOf(titel);
        ASSERT_TRUE(row) << titel;
        EXPECT_EQ(backgroundOf(row), background) << titel;
        EXPECT_EQ(row->findChild<QQuickItem *>("categorieField")->property("color").value<QColor>(),
                  QColor("#DD0000"));
    }
    EXPECT_FALSE(shows("PopupGeenAgendaVermeldingenView"));
}

TEST_F(AgendaListScreenTest, OtherPeriodsGivePlainRowsForEachDay)
{
    // Both ends of the period count: 19 to 21 June makes three days, and the daily boat trip
    // appears three times.
    openAgenda("Ik kies zelf een periode", "19-06-2026", "21-06-2026");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentAgendaRenderer");
    EXPECT_THAT(column("marked"), Each(Eq("")));
    for (QQuickItem *title : findAll("titelField"))
        EXPECT_EQ(backgroundOf(title->parentItem()), white);

    const QStringList titles = column("titel");
    const QStringList dates = column("categorie");
    QStringList rondvaart;
    QList<QDate> days;
    for (int row = 0; row < titles.size(); ++row) {
        // Eleven characters keep the date and the space behind it, and drop the times.
        if (titles.at(row) == "Rondvaart naar de zeehonden")
            rondvaart.append(dates.at(row).left(11));
        // The island's tips head every list.
        if (titles.at(row) != "WAT TE DOEN")
            days.append(QDate::fromString(dates.at(row).left(10), "dd-MM-yyyy"));
    }
    EXPECT_THAT(rondvaart, ElementsAre("19-06-2026 ", "20-06-2026 ", "21-06-2026 "));
    // Validity is checked apart from the order, because a list of nothing but invalid dates would
    // count as sorted too.
    EXPECT_TRUE(std::ranges::is_sorted(days));
    EXPECT_THAT(days, Each(Property(&QDate::isValid, true)));

    // Tomorrow's list is plain too.
    auto morgen = std::make_shared<PeriodeVO>();
    morgen->benaming = "Morgen";
    filter().setPeriode(morgen);
    filter().filter();
    goTo(Section::VIEW_AGENDA);
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentAgendaRenderer");
    EXPECT_THAT(column("titel"), Contains("Orgelconcert bij kaarslicht"));
    for (const QString &date : column("categorie"))
        EXPECT_TRUE(date.startsWith("18-06-2026 ")) << date.toStdString();

    // Without a period every listing once, without a day.
    filter().setPeriode(nullptr);
    filter().filterNone();
    goTo(Section::VIEW_AGENDA);
    // The jumble sale is already over by this clock, so finding it shows that no date limits the
    // list.
    EXPECT_THAT(column("titel"), Contains("Rommelmarkt voor de reddingboot"));
    EXPECT_THAT(column("categorie"), Each(Eq("")));
}

TEST_F(AgendaListScreenTest, AnEmptyListSaysWhyUntilRowsArrive)
{
    // No listing falls on these two days in 2001, not even the tips that otherwise head the list.
    openAgenda("Ik kies zelf een periode", "01-01-2001", "02-01-2001");
    EXPECT_THAT(textOfEach("titelField"), IsEmpty());
    ASSERT_TRUE(shows("PopupGeenAgendaVermeldingenView"));
    EXPECT_EQ(text("lbl1"), "Geen evenementen in de gekozen categorie");
    EXPECT_EQ(text("lbl2"), "Kies een andere categorie en/of periode");
    dispatch(ClosePopupsEvent{});
    settle();
    EXPECT_FALSE(shows("PopupGeenAgendaVermeldingenView"));

    // Today's empty list, and then a load with rows.
    auto vandaag = std::make_shared<PeriodeVO>();
    vandaag->benaming = "Vandaag";
    filter().setPeriode(vandaag);
    // Emptying the collection and announcing a load makes the screen look at its list again. The
    // popup's words depend on the period, which is why "Vandaag" is set first.
    agenda().removeAll();
    dispatch(DataLoadedEvent{Data::DATA_CONTENT_AGENDA});
    settle();
    ASSERT_TRUE(shows("PopupGeenAgendaVermeldingenView"));
    EXPECT_EQ(text("lbl1"), "Geen start meer van evenementen");
    EXPECT_EQ(text("lbl2"), "Kies een andere periode");
    // Loading rows closes the popup without a ClosePopupsEvent.
    filter().filter();
    settle();
    EXPECT_THAT(textOfEach("titelField"), Contains("WAT TE DOEN"));
    EXPECT_FALSE(shows("PopupGeenAgendaVermeldingenView"));
}

TEST_F(AgendaListScreenTest, ThePeriodButtonLeadsToThePeriodSelection)
{
    openAgenda("Vandaag");
    // The reference keeps filling while the app runs, so it is taken before the tap.
    const auto &sections = watchSections();
    tap("_btnPeriode");
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_CONTENT_SELECTIE_PERIODE));
}

} // namespace
