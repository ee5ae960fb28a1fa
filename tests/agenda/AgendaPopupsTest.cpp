/*
 * Works the agenda's popups as a user would: the filter popup, the dated search popup, and the way
 * from a search result to the detail screen. A period picked in the filter popup stays in the
 * popup until its filter button applies it and reloads the list; cancelling drops it. The last
 * fixture repeats the filter popup in every view state for its screenshots.
 */
#include "agenda/AgendaScreensTest.h"
#include "messages/shell/ApplicationEvents.h"
#include "views/shell/PopupMediator.h"
#include "views/shell/ViewFactory.h"

#include <QSignalSpy>

using namespace kelvaro;
using namespace testing;

namespace {

class AgendaPopupsTest : public support::AgendaScreensTest
{
protected:
    QStringList choosers() { return choosersOf("ContentAgendaFilterView"); }

    // "none" stands in for a missing period, so that a comparison fails instead of following a
    // null pointer.
    QString periode() { return filter().periode() ? filter().periode()->benaming : "none"; }
};

TEST_F(AgendaPopupsTest, TheFilterPopupChoosesThePeriodLastAndAppliesItOnFilteren)
{
    openAgenda("Vandaag");
    filter().setSubcategorie(nullptr);
    openFilterPopup();
    ASSERT_TRUE(shows("ContentAgendaFilterView"));
    EXPECT_EQ(choosers(), (QStringList{"filterSubcategorie", "filterPeriode"}));
    EXPECT_EQ(text("filterPeriode/btnPick"), "Vandaag");

    tap("filterPeriode/btnPick");
    EXPECT_EQ(textOfEach("filterPeriode/item"),
              (QStringList{"Vandaag", "Morgen", "Overmorgen", "Ik kies zelf een periode"}));
    tapText("Morgen");
    EXPECT_EQ(text("filterPeriode/btnPick"), "Morgen");
    // The button already reads "Morgen", but the filter keeps its old period until the popup is
    // confirmed.
    EXPECT_EQ(periode(), "Vandaag");
    // Peeking into the drop-down again picks nothing.
    tap("filterPeriode/btnPick");
    tap("filterPeriode/btnPick");
    EXPECT_EQ(text("filterPeriode/btnPick"), "Morgen");

    tap("ContentAgendaFilterView/btnFilter");
    EXPECT_FALSE(shows("ContentAgendaFilterView"));
    EXPECT_EQ(periode(), "Morgen");
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentAgendaRenderer");
    const QStringList dates = column("categorie");
    // The loop below would pass on an empty list without checking a date.
    ASSERT_FALSE(dates.isEmpty());
    for (const QString &date : dates)
        EXPECT_TRUE(date.startsWith("18-06-2026")) << date.toStdString();
}

TEST_F(AgendaPopupsTest, AnnulerenKeepsThePeriodAndTheScreensPopupsCloseIt)
{
    openAgenda("Overmorgen");
    openFilterPopup();
    tap("filterPeriode/btnPick");
    tapText("Vandaag");
    tap("ContentAgendaFilterView/btnCancel");
    EXPECT_FALSE(shows("ContentAgendaFilterView"));
    EXPECT_EQ(periode(), "Overmorgen");

    openFilterPopup();
    // On reopening, the popup takes its period from the filter, not from the choice that was
    // cancelled.
    EXPECT_EQ(text("filterPeriode/btnPick"), "Overmorgen");
    rotate();
    EXPECT_FALSE(shows("ContentAgendaFilterView"));
    openFilterPopup();
    dispatch(ClosePopupsEvent{});
    settle();
    EXPECT_FALSE(shows("ContentAgendaFilterView"));
}

TEST_F(AgendaPopupsTest, TheDatedSearchPopupHandsOverTextAndDays)
{
    openAgenda("Vandaag");
    // Nothing in the app makes it; whoever does opens it through a plain popup mediator.
    const auto popup = get<ViewFactory>().createPopup(
        "PopupZoekenAgendaView", context().injector().instantiate<PopupMediator>());
    // The signal is given as text, so the spy looks it up on the view at run time. It has to
    // listen before the search button is tapped.
    QSignalSpy searches(popup->view(), SIGNAL(searchRequested(QString, QString, QString)));
    // The cast holds because the mediator passed to createPopup above is a PopupMediator.
    static_cast<PopupMediator &>(popup->mediator()).open();
    settle();
    ASSERT_TRUE(shows("PopupZoekenAgendaView"));
    EXPECT_EQ(text("PopupZoekenAgendaView/lblTitel"), "Zoeken in de agenda");
    EXPECT_EQ(text("grpDatums/lblDatumVan"), "Van");

    // No tap comes first, so the search field must have the focus once the popup is open. The
    // blanks around the word are trimmed: "  markt " arrives as "markt", while the days arrive as
    // typed.
    type("  markt ");
    tap("grpDatums/txtDatumVan");
    type("17-06-2026");
    tap("grpDatums/txtDatumTot");
    type("19-06-2026");
    screenshot("agenda-dated-search");
    tap("PopupZoekenAgendaView/btnSearch");
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.first(), (QVariantList{"markt", "17-06-2026", "19-06-2026"}));

    tap("PopupZoekenAgendaView/btnCancel");
    EXPECT_FALSE(shows("PopupZoekenAgendaView"));
}

TEST_F(AgendaPopupsTest, AnAgendaListingAmongTheSearchResultsOpensItsDetailScreen)
{
    openMenu();
    tap("btnZoeken");
    type("Streekmarkt");
    press(Qt::Key_Return);
    ASSERT_EQ(screen(), "ContentZoekResultatenListView");
    auto &sections = watchSections();
    // The tap alone has to lead to the detail screen; no goTo follows it.
    tapText("Streekmarkt op de Brink");
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_DETAIL_CONTENT_AGENDA));
    ASSERT_NE(agenda().huidige(), nullptr);
    EXPECT_EQ(agenda().huidige()->titel, "Streekmarkt op de Brink");
    EXPECT_EQ(screen(), "ContentAgendaDetailView");
}

using AgendaPopupsLookTest = support::EveryViewState<AgendaPopupsTest>;
IN_EVERY_VIEW_STATE(AgendaPopupsLookTest);

TEST_P(AgendaPopupsLookTest, TheFilterPopupShowsItsPeriodsWhole)
{
    openAgenda("Vandaag");
    openFilterPopup();
    screenshot("agenda-filter-popup");
    tap("filterPeriode/btnPick");
    screenshot("agenda-filter-popup-open");
    EXPECT_EQ(textOfEach("filterPeriode/item").size(), 4);
}

} // namespace
