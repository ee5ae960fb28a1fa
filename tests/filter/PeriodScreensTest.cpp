/*
 * Tests the agenda's period screen, its dates screen and the date popup, from the tap to the
 * values in the filter. The fixture enters through the agenda button, which leaves "Vandaag" in
 * force. A named period applies with one tap. An own period goes on to the dates screen, where
 * each day is set in the popup and nothing applies until btnPeriodeZelfGekozen. Expected days are
 * counted from clock.now() instead of being written out.
 */
#include "filter/SelectionTest.h"
#include "models/reference/CategorieCollections.h"
#include "utils/Datum.h"

using namespace kelvaro;
using namespace testing;
using enum Section;

namespace {

class PeriodScreensTest : public support::SelectionTest
{
protected:
    void SetUp() override
    {
        // The base launches the app and goes to the main menu, so it has to run before btnAgenda
        // can be tapped.
        SelectionTest::SetUp();
        tap("btnAgenda");
        ASSERT_EQ(agenda().periode()->benaming, "Vandaag");
    }

    ContentAgendaFilter &agenda() { return filters().contentAgendaFilter; }
    // Gives a day in the form the labels show. periodeVan() and periodeTotEnMet() use the other
    // form, which the tests get by passing true.
    QString day(int fromToday) const
    {
        return Datum::dateToStringNoTime(clock.now().addDays(fromToday), false);
    }
    // Opens the popup of one date field, taps the given buttons in turn and confirms. Three times
    // "dag/btnOmhoog" on a field that stands on today gives day(3).
    void pickInPopup(const QString &field, const QStringList &steps)
    {
        tap(field + "/grpDatum");
        for (const QString &step : steps)
            tap("PopupSelectDateView/" + step);
        tap("PopupSelectDateView/btnSelect");
    }
};

TEST_F(PeriodScreensTest, ANamedPeriodAppliesAtOnceAndKeepsOnlyTheSubcategory)
{
    // Both a subcategory and a classification are pending, to tell them apart: tapping a period
    // keeps the first and drops the second.
    agenda().tempSubcategorie = model().subcategorieCollection.getItemByID(53);
    agenda().tempIndeling = model().indelingCollection.getItemByID(521);
    goTo(VIEW_CONTENT_SELECTIE_PERIODE);
    EXPECT_EQ(text("lblTitel"), "Kies een periode");
    EXPECT_THAT(rows(), ElementsAre("Vandaag", "Morgen", "Overmorgen", "Ik kies zelf een periode"));

    const auto &bars = watch<UpdateContentFilterInfoEvent>();
    const auto &reloads = watch<ContentReloadEvent>();
    tapText("Morgen");
    EXPECT_EQ(asked.back(), VIEW_AGENDA);
    ASSERT_THAT(bars, SizeIs(1));
    ASSERT_THAT(reloads, SizeIs(1));
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel1(), "AGENDA Morgen");
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel2(), "Muziek en uitgaan");
    EXPECT_FALSE(agenda().tempIndeling);
    EXPECT_EQ(agenda().periodeVan(), Datum::dateToStringNoTime(clock.now().addDays(1), true));

    // The main menu has forgotten every pick.
    goTo(VIEW_MAINMENU);
    goTo(VIEW_CONTENT_SELECTIE_PERIODE);
    EXPECT_EQ(rows().first(), "Vandaag");
    tapText("Overmorgen");
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel2(), "Alle Categorieën");
}

TEST_F(PeriodScreensTest, OwnDaysAreChosenFromTodayOnAndApplyOnConfirm)
{
    goTo(VIEW_CONTENT_SELECTIE_PERIODE);
    tapText("Ik kies zelf een periode");
    EXPECT_EQ(screen(), "ContentSelectieDatumsView");
    EXPECT_EQ(agenda().periode()->benaming, "Vandaag") << "Not before the days are confirmed";
    EXPECT_EQ(text("selectionDatumVanaf/lblDate"), day(0));
    EXPECT_EQ(text("selectionDatumTotEnMet/lblDate"), day(0));

    // Never before today, whichever button.
    tap("selectionDatumVanaf/grpDatum");
    // A month back from today would fall before the lower limit, so the down button is disabled.
    EXPECT_FALSE(find("PopupSelectDateView/maand/btnOmlaag")->isEnabled());
    tap("PopupSelectDateView/dag/btnOmhoog");
    tap("PopupSelectDateView/btnCancel");
    EXPECT_EQ(text("selectionDatumVanaf/lblDate"), day(0));
    // The popup keeps what it had, and stays open through a turn of the device.
    tap("selectionDatumVanaf/grpDatum");
    rotate();
    tap("PopupSelectDateView/dag/btnOmhoog");
    tap("PopupSelectDateView/btnSelect");
    // The cancelled step still counts. The popup had moved to day 1 while the label stayed on
    // today, and one more step after the turn makes day 2.
    EXPECT_EQ(text("selectionDatumVanaf/lblDate"), day(2));
    // This field has a position of its own: it starts from today, so three steps end on day 3,
    // whatever the other field did.
    pickInPopup("selectionDatumTotEnMet", {"dag/btnOmhoog", "dag/btnOmhoog", "dag/btnOmhoog"});
    EXPECT_EQ(text("selectionDatumTotEnMet/lblDate"), day(3));

    const auto &reloads = watch<ContentReloadEvent>();
    tap("btnPeriodeZelfGekozen");
    EXPECT_EQ(asked.back(), VIEW_AGENDA);
    ASSERT_THAT(reloads, SizeIs(1));
    ASSERT_TRUE(agenda().periode());
    EXPECT_EQ(agenda().periode()->benaming, "Ik kies zelf een periode");
    EXPECT_EQ(agenda().getCurrentFilterInfoLabel3(), day(2) + " t/m " + day(3));
    EXPECT_EQ(agenda().periodeTotEnMet(), Datum::dateToStringNoTime(clock.now().addDays(3), true));

    // Back on the screen, it starts from the period in force.
    goTo(VIEW_CONTENT_SELECTIE_DATUMS);
    EXPECT_EQ(text("selectionDatumVanaf/lblDate"), day(2));
    EXPECT_EQ(text("selectionDatumTotEnMet/lblDate"), day(3));
}

TEST_F(PeriodScreensTest, AnAbandonedOwnPeriodLeavesThePeriodInForce)
{
    goTo(VIEW_CONTENT_SELECTIE_PERIODE);
    tapText("Ik kies zelf een periode");
    tap("selectionDatumVanaf/grpDatum");
    back();
    EXPECT_EQ(screen(), "ContentSelectieDatumsView") << "The key closes the popup first";
    EXPECT_FALSE(shows("PopupSelectDateView/btnSelect"));
    back();
    EXPECT_EQ(screen(), "ContentSelectiePeriodeView");
    // Going back makes the period in force the pending one again. If the abandoned period stayed
    // pending, the category screen opened next would apply it.
    EXPECT_EQ(agenda().tempPeriode, agenda().periode());

    // The agenda's category screen makes the picked period the one in force.
    openCategory("AGENDA");
    EXPECT_EQ(agenda().periode()->benaming, "Vandaag");

    // A popup goes with its screen.
    goTo(VIEW_CONTENT_SELECTIE_DATUMS);
    tap("selectionDatumTotEnMet/grpDatum");
    ASSERT_TRUE(shows("PopupSelectDateView/btnSelect"));
    goTo(VIEW_MAINMENU);
    EXPECT_FALSE(shows("PopupSelectDateView"));
    tap("btnWinkelen");
    EXPECT_EQ(screen(), "ContentSelectieCategorieView") << "Nothing covers the next screen";
}

TEST_F(PeriodScreensTest, ConfirmedDaysAlwaysMakeAnOwnPeriod)
{
    // "Morgen" is pending, yet the dates screen starts from today. Confirming without touching a
    // date therefore gives a period that begins on day 0 and carries the name of an own period.
    agenda().tempPeriode = ContentAgendaFilter::periodeMorgen();
    goTo(VIEW_CONTENT_SELECTIE_DATUMS);
    tap("btnPeriodeZelfGekozen");
    EXPECT_EQ(agenda().periode()->benaming, "Ik kies zelf een periode");
    EXPECT_EQ(agenda().periodeVan(), Datum::dateToStringNoTime(clock.now(), true));
}

} // namespace
