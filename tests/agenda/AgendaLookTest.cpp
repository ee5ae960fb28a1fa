/*
 * Checks that the agenda's list and popups fit their surroundings, once for each view state the
 * suite is instantiated with. Rectangles are mapped to the scene before they are compared, since
 * items with different parents have coordinates of their own.
 */
#include "agenda/AgendaScreensTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

using AgendaLookTest = support::EveryViewState<support::AgendaScreensTest>;
IN_EVERY_VIEW_STATE(AgendaLookTest);

TEST_P(AgendaLookTest, TheListAndItsEmptyPopupFitTheScreen)
{
    clock.setNow(support::at("2026-06-17 10:00:00"));
    openAgenda("Vandaag");
    const QRectF screenArea = find("content")->mapRectToScene(find("content")->boundingRect());
    const auto area = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    // Without this, a list with no rows would pass the loop below unchecked.
    ASSERT_THAT(findAll("titelField"), Not(IsEmpty()));
    for (QQuickItem *title : findAll("titelField")) {
        QQuickItem *row = title->parentItem();
        // Half a pixel of slack allows for rounding when sizes are scaled.
        EXPECT_LE(area(row).width(), screenArea.width() + 0.5);
        for (QQuickItem *field : row->findChildren<QQuickItem *>()) {
            if (field->objectName().endsWith("Field") && field->isVisible()) {
                EXPECT_TRUE(area(row).contains(area(field))) << field->objectName().toStdString();
            }
        }
    }
    for (const char *button : {"btnFilter", "_btnPeriode", "btnSearch"})
        EXPECT_TRUE(find(button)->isVisible()) << button;
    screenshot("agenda-vandaag");

    // The app is already running, so showAgenda replaces the list without going through the menu
    // again.
    showAgenda("Ik kies zelf een periode", "01-01-2001", "02-01-2001");
    QQuickItem *chrome = find("PopupGeenAgendaVermeldingenView/chrome");
    for (const char *label : {"lbl1", "lbl2"}) {
        QQuickItem *text = find(QString("PopupGeenAgendaVermeldingenView/") + label);
        EXPECT_TRUE(area(chrome).contains(area(text))) << label;
    }
    screenshot("agenda-leeg");
}

TEST_P(AgendaLookTest, TheTimesPopupShowsWholeOverTheDetailScreen)
{
    openAgenda("Vandaag");
    tapText("Vroege vogels");
    goTo(Section::VIEW_DETAIL_CONTENT_AGENDA);
    screenshot("agenda-detail");
    tap("_btnTijdenEnKosten");
    const auto area = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF chrome = area(find("PopupAgendaTijdenView/chrome"));
    // The window's area starts at the scene's origin, so an empty point and the window's size
    // describe it.
    EXPECT_TRUE(QRectF(QPointF(), window().size()).contains(chrome));
    for (QQuickItem *label : findAll("PopupAgendaTijdenView")) {
        for (QQuickItem *child : label->findChildren<QQuickItem *>()) {
            // Hidden fields are skipped, as their geometry says nothing about what the user sees.
            if (child->isVisible() && child->objectName().startsWith("txt")) {
                EXPECT_TRUE(chrome.contains(area(child))) << child->objectName().toStdString();
            }
        }
    }
    screenshot("agenda-tijden");
}

} // namespace
