/*
 * Checks the layout of the selection screens and the date popup in each view state, taking
 * screenshots on the way. Rows are measured against the height of their device class and the width
 * of the list, and controls against the screen that holds them. Item rectangles are mapped to
 * scene coordinates first, since items with different parents can't be compared otherwise.
 */
#include "filter/SelectionTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

using SelectionLookTest = support::EveryViewState<support::SelectionTest>;
IN_EVERY_VIEW_STATE(SelectionLookTest);

TEST_P(SelectionLookTest, RowsHaveTheHeightOfTheDeviceClassAndFitTheScreen)
{
    const QString state = GetParam();
    // Taking the orientation out of "landscapePhoneHiRes" leaves "PhoneHiRes", which picks the
    // height of 67 and also begins the object name of the rows.
    const QString deviceClass = QString(state).remove("portrait").remove("landscape");
    const int height = deviceClass == "Tablet" ? 100 : deviceClass == "PhoneHiRes" ? 67 : 50;

    openCategory("OVERNACHTEN");
    const auto shown = findAll("list/" + deviceClass + "ContentSelectieRenderer");
    // With no rows found, the loop below would pass without having measured anything.
    ASSERT_FALSE(shown.isEmpty());
    const QRectF list = find("list")->mapRectToScene(find("list")->boundingRect());
    for (const QQuickItem *row : shown) {
        EXPECT_EQ(row->height(), height);
        EXPECT_EQ(row->width(), list.width());
    }
    for (const QQuickItem *arrow : findAll("list/imageContinue")) {
        const QRectF area = arrow->mapRectToScene(arrow->boundingRect());
        EXPECT_TRUE(area.left() > list.center().x() && area.right() < list.right());
    }
    screenshot("selectie-categorie");

    // Two turns end in the orientation the test began with. The list must still have its rows and
    // take taps afterwards.
    rotate();
    rotate();
    EXPECT_EQ(rows().first(), "Alle Categorieën");
    tapText("Vakantiehuizen");
    tapText("Bungalows");
    screenshot("selectie-subindeling");
    tapText("Alle Subindelingen");
    tapText("Noorderstrand");
    screenshot("selectie-lokatie-gekozen");
}

TEST_P(SelectionLookTest, ThePeriodAndDatesScreensAndTheDatePopupFit)
{
    // The period screen works on the filter of the current main category, so the agenda must be
    // current before it opens, or it would have no rows to tap.
    model().huidigeHoofdcategorie = "AGENDA";
    filters().contentAgendaFilter.filter();
    goTo(Section::VIEW_CONTENT_SELECTIE_PERIODE);
    screenshot("selectie-periode");
    tapText("Ik kies zelf een periode");
    const QRectF screen = find("ContentSelectieDatumsView")
                              ->mapRectToScene(find("ContentSelectieDatumsView")->boundingRect());
    for (const char *name : {"selectionDatumVanaf", "selectionDatumTotEnMet",
                             "btnPeriodeZelfGekozen", "selectionDatumVanaf/lblDate"}) {
        const QQuickItem *item = find(name);
        EXPECT_TRUE(screen.contains(item->mapRectToScene(item->boundingRect()))) << name;
    }
    screenshot("selectie-datums");
    tap("selectionDatumTotEnMet/grpDatum");
    // The popup's controls are held against the rectangle of the screen beneath it, so the popup
    // may not stick out either.
    for (const char *name :
         {"dag/btnOmhoog", "maand/lblWaarde", "jaar/btnOmlaag", "btnSelect", "btnCancel"}) {
        const QQuickItem *item = find(QString("PopupSelectDateView/") + name);
        EXPECT_TRUE(screen.contains(item->mapRectToScene(item->boundingRect()))) << name;
    }
    screenshot("selectie-datum-popup");
}

} // namespace
