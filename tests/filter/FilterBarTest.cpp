/*
 * Puts the filter strip on top of a running screen and checks what its lines say as periods,
 * filters and searches change. The strip is assembled by hand from its mediator and its view, then
 * driven by taps and dispatched events. A screen must be open before showBar(), which takes the
 * parent and the width from the current one. The mediator is detached before the view that owns it
 * is destroyed.
 */
#include "filter/SelectionTest.h"
#include "messages/search/SearchEvents.h"
#include "models/reference/CategorieCollections.h"
#include "models/search/SearchManager.h"
#include "views/filter/ContentFilterInfoMediator.h"
#include "views/shell/ViewFactory.h"
#include "views/shell/ViewHost.h"

using namespace kelvaro;
using namespace testing;
using enum Section;

namespace {

/// The strip as a list screen holds it, here over whatever screen is shown.
class FilterBarTest : public support::SelectionTest
{
protected:
    ContentFilterInfoMediator &showBar(const QString &code)
    {
        auto mediator = context().injector().instantiate<ContentFilterInfoMediator>();
        // Set before the mediator is attached and the view is made, so that the ready event which
        // follows can carry the code.
        mediator->hoofdcategorie_code = code;
        mediator->attach();
        QQuickItem *host = get<ViewHost>().current();
        // The view takes over the mediator, and the local pointer is empty after the move. The
        // reference returned below is therefore fetched from the view and is valid only as long as
        // m_bar holds it.
        m_bar = get<ViewFactory>().create(
            "ContentFilterInfo", std::move(mediator),
            {{"parent", QVariant::fromValue(host)}, {"width", host->width()}});
        settle();
        return static_cast<ContentFilterInfoMediator &>(m_bar->mediator());
    }

    QStringList lines() { return {text("lblContentFilter1"), text("lblContentFilter2")}; }

    void TearDown() override
    {
        // The strip is missing when a test stops before showBar().
        if (m_bar)
            m_bar->mediator().detach();
        m_bar.reset();
    }

private:
    std::unique_ptr<MediatedView> m_bar;
};

TEST_F(FilterBarTest, TheAgendaNamesItsPeriodAndExplainsTodaysColours)
{
    tap("btnAgenda");
    // The strip reports itself ready while it is being built, so a watch set after showBar() would
    // miss the event.
    const auto &ready = watch<FilterReadyEvent>();
    const ContentFilterInfoMediator &bar = showBar("AGENDA");
    ASSERT_THAT(ready, SizeIs(1));
    EXPECT_EQ(ready[0].hoofdcategorie_code, "AGENDA");
    EXPECT_THAT(lines(), ElementsAre("AGENDA Vandaag", "Alle Categorieën"));
    EXPECT_TRUE(shows("lblMeldingKleurCodes"));

    // The strip stays while the period screen is shown over it.
    goTo(VIEW_CONTENT_SELECTIE_PERIODE);
    tapText("Morgen");
    EXPECT_EQ(bar.property("contentFilter1").toString(), "AGENDA Morgen");
    // The note about colours belongs to today only; with tomorrow chosen it has to go.
    EXPECT_FALSE(bar.property("meldingKleurCodes").toBool());
}

TEST_F(FilterBarTest, LineTwoFollowsTheOwnListAndTheSearch)
{
    tap("btnOvernachten");
    ContentFilterInfoMediator &bar = showBar("OVERNACHTEN");
    EXPECT_THAT(lines(), ElementsAre("OVERNACHTEN", "Alle Categorieën"));

    ContentFilter &overnachten = filters().contentOvernachtenFilter;
    overnachten.setSubcategorie(model().subcategorieCollection.getItemByID(14));
    // The subcategory is already set, but an event for another category must not make the strip
    // read it. Only the event with its own code changes the line to Kamperen.
    dispatch(ContentFilteredEvent{"ETEN_EN_DRINKEN"});
    EXPECT_EQ(text("lblContentFilter2"), "Alle Categorieën");
    dispatch(ContentFilteredEvent{"OVERNACHTEN"});
    EXPECT_EQ(text("lblContentFilter2"), "Kamperen");

    // The search text replaces the filter on line two, in quotes and without the outer spaces,
    // even though Kamperen is still set.
    model().searchManager.goSearch(model(), "  duin huis ");
    dispatch(ContentSearchedEvent{"OVERNACHTEN"});
    EXPECT_THAT(lines(), ElementsAre("OVERNACHTEN", "\"duin huis\""));

    // Another category's filter is shown as it comes; no filter shows nothing.
    dispatch(UpdateContentFilterInfoEvent{&filters().contentBedrijvenFilter});
    EXPECT_EQ(text("lblContentFilter1"), "DIENSTEN");
    // An event without a filter is valid input and clears the line.
    dispatch(UpdateContentFilterInfoEvent{});
    EXPECT_EQ(bar.property("contentFilter1").toString(), "");
}

TEST_F(FilterBarTest, TheSearchResultsKeepTheirSearchText)
{
    model().searchManager.goSearch(model(), "kotter");
    // The strip gets no code of its own below, so it has to take the category from the model; this
    // must be set first.
    model().huidigeHoofdcategorie = "ZOEKRESULTATEN";
    showBar({});
    EXPECT_THAT(lines(), ElementsAre("ZOEKRESULTATEN", "\"kotter\""));
    // Neither the event with its own code nor one without a code may replace the search text by a
    // filter line.
    dispatch(ContentFilteredEvent{"ZOEKRESULTATEN"});
    dispatch(ContentFilteredEvent{});
    EXPECT_EQ(text("lblContentFilter2"), "\"kotter\"");
}

using FilterBarLookTest = support::EveryViewState<FilterBarTest>;
IN_EVERY_VIEW_STATE(FilterBarLookTest);

TEST_P(FilterBarLookTest, ItsLinesFitTheWidth)
{
    model().huidigeHoofdcategorie = "AGENDA";
    // Choosing nothing makes filter() set today as the period, which brings up the note about
    // colours, so all three lines are there to be measured.
    filters().contentAgendaFilter.filter();
    filters().contentAgendaFilter.setSubcategorie(model().subcategorieCollection.getItemByID(53));
    openCategory("AGENDA");
    showBar("AGENDA");
    const QQuickItem *strip = find("ContentFilterInfo");
    for (const char *name : {"lblContentFilter1", "lblContentFilter2", "lblMeldingKleurCodes"}) {
        const QQuickItem *line = find(name);
        // Label and strip each have their own origin, so both areas are mapped to the scene before
        // they are compared.
        const QRectF area = line->mapRectToScene(line->boundingRect());
        EXPECT_TRUE(strip->mapRectToScene(strip->boundingRect()).contains(area)) << name;
        // A shortened text still lies within the strip, so the area alone would not show that it
        // was cut off.
        EXPECT_FALSE(line->property("truncated").toBool()) << name;
    }
    screenshot("filter-bar");
}

} // namespace
