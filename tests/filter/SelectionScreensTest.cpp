/*
 * Walks the selection screens from category through classification and sub-classification to
 * location, and checks the rows offered, the screen a tap leads to and the resulting filter. A tap
 * stores a pick and opens the next level, or applies the filter and goes to the list when there is
 * nothing more to ask. Events are watched from just before the step under test, so that exact
 * counts leave out earlier traffic. Some tests rename a database table through execute() to make a
 * read fail.
 */
#include "filter/SelectionTest.h"
#include "models/shell/ViewManager.h"

using namespace kelvaro;
using namespace testing;
using enum Section;

namespace {

class SelectionScreensTest : public support::SelectionTest
{
protected:
    ContentFilter &overnachten() { return filters().contentOvernachtenFilter; }
};

TEST_F(SelectionScreensTest, TheWholeRoadNarrowsTheListByEveryLevel)
{
    tap("btnOvernachten");
    EXPECT_EQ(screen(), "ContentSelectieCategorieView");
    EXPECT_EQ(text("lblTitel"), "Overnachten");
    EXPECT_THAT(rows(), ElementsAre("Alle Categorieën", "Vakantiehuizen", "Hotels en pensions",
                                    "Appartementen", "Kamperen", "Groepsverblijven"));

    tapText("Vakantiehuizen");
    EXPECT_EQ(screen(), "ContentSelectieIndelingView");
    EXPECT_EQ(text("lblTitel"), "Vakantiehuizen");
    EXPECT_THAT(rows(), ElementsAre("Alle Indelingen", "Bungalows", "Boerderijen"));

    tapText("Bungalows");
    EXPECT_EQ(screen(), "ContentSelectieSubIndelingView");
    EXPECT_EQ(text("lblTitel"), "Bungalows");
    EXPECT_THAT(rows(), ElementsAre("Alle Subindelingen", "Tot 4 personen", "5 personen of meer"));

    tapText("Tot 4 personen");
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
    EXPECT_EQ(text("lblTitel"), "Kies een lokatie");
    const QStringList lokaties = rows();
    // Row 0 is "Alle Lokaties", so the first real location is at index 1. The fatal check guards
    // that index.
    ASSERT_GT(lokaties.size(), 1);
    EXPECT_EQ(lokaties.first(), "Alle Lokaties");

    const auto &bars = watch<UpdateContentFilterInfoEvent>();
    const auto &reloads = watch<ContentReloadEvent>();
    tapText(lokaties[1]);
    EXPECT_EQ(asked.back(), VIEW_OVERNACHTEN);
    ASSERT_THAT(bars, SizeIs(1));
    // Compared by address: the event has to carry the accommodation filter itself, which shows
    // that the right filter was applied.
    EXPECT_EQ(bars[0].filter, &overnachten());
    ASSERT_THAT(reloads, SizeIs(1));
    EXPECT_EQ(reloads[0].hoofdcategorie_code, "OVERNACHTEN");
    EXPECT_EQ(overnachten().getCurrentFilterInfoLabel2(),
              "Vakantiehuizen / Bungalows / Tot 4 personen / " + lokaties[1]);
    EXPECT_EQ(screen(), "ContentOvernachtenListView");
}

TEST_F(SelectionScreensTest, ShorterRoadsApplyAsSoonAsTheDataAllow)
{
    // One case: the main menu button, the rows tapped in order, the selection screen on which the
    // last tap falls, and the path the filter shows in the end. The path can be shorter than the
    // taps, as "Alle Indelingen" and "Alle Subindelingen" leave no name in it.
    struct Road
    {
        const char *tile;
        QStringList taps;
        Section lastScreen;
        QString path;
    };
    const Road roads[] = {
        // No classifications, no location: at once.
        {"btnBedrijven", {"Bouw en techniek"}, VIEW_CONTENT_SELECTIE_CATEGORIE, "Bouw en techniek"},
        // A classification that is not location relevant.
        {"btnBedrijven",
         {"Verhuur", "Fietsen"},
         VIEW_CONTENT_SELECTIE_INDELING,
         "Verhuur / Fietsen"},
        {"btnOverVorla", {"Vervoer", "Taxi"}, VIEW_CONTENT_SELECTIE_INDELING, "Vervoer / Taxi"},
        // Every subcategory, then every location.
        {"btnOvernachten",
         {"Alle Categorieën", "Alle Lokaties"},
         VIEW_CONTENT_SELECTIE_LOKATIE,
         "Alle Categorieën / Alle Lokaties"},
        // "Alle Indelingen" belongs to no subcategory: the level stays open.
        {"btnOvernachten",
         {"Hotels en pensions", "Alle Indelingen", "Alle Lokaties"},
         VIEW_CONTENT_SELECTIE_LOKATIE,
         "Hotels en pensions / Alle Lokaties"},
        // "Alle Subindelingen" always asks for the location.
        {"btnOvernachten",
         {"Vakantiehuizen", "Bungalows", "Alle Subindelingen", "Alle Lokaties"},
         VIEW_CONTENT_SELECTIE_LOKATIE,
         "Vakantiehuizen / Bungalows / Alle Lokaties"},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.path.toStdString());
        // The main menu drops the picks made before, so no road inherits levels from the previous
        // one.
        goTo(VIEW_MAINMENU);
        tap(road.tile);
        // A new watch for each road, set after its button, counts just what the row taps cause.
        // One shared watch would add up the reloads of all roads and break the count of one.
        const auto &reloads = watch<ContentReloadEvent>();
        for (const QString &row : road.taps)
            tapText(row);
        // The list now shows, above the last selection screen.
        const auto &stack = model().viewManager.sections();
        // The list is on top of the stack and the last selection screen right below it, hence size
        // - 2. With fewer than two entries that index would be negative.
        ASSERT_GE(stack.size(), 2);
        EXPECT_EQ(stack.at(stack.size() - 2), road.lastScreen);
        ASSERT_THAT(reloads, SizeIs(1));
        EXPECT_EQ(model().currentContentFilter()->getCurrentFilterInfoLabel2(), road.path);
        // The list to open follows from the main category, so the expected section is asked from
        // ViewManager and not kept in the table.
        EXPECT_EQ(asked.back(), *ViewManager::getPreviousSectionBasedOnSelectionView(
                                    model().huidigeHoofdcategorie));
    }
}

TEST_F(SelectionScreensTest, ATapForgetsThePicksBelowItOfAnEarlierPass)
{
    tap("btnOvernachten");
    tapText("Vakantiehuizen");
    tapText("Bungalows");
    tapText("Tot 4 personen");
    // These are the locations left for "Tot 4 personen". Their number is the measure for the
    // longer list expected further down.
    const QStringList narrowed = rows();
    tapText("Alle Lokaties");
    ASSERT_TRUE(overnachten().subindeling());

    // Back from the list to the filter, as its filter button leads.
    goTo(VIEW_CONTENT_SELECTIE_CATEGORIE);
    tapText("Vakantiehuizen");
    // The tap on the category already clears the three levels below it, before any of them is
    // offered again. A classification kept from the first pass would go on narrowing the
    // locations.
    EXPECT_FALSE(overnachten().tempIndeling);
    EXPECT_FALSE(overnachten().tempSubindeling);
    EXPECT_FALSE(overnachten().tempLokatie);
    tapText("Alle Indelingen");
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
    EXPECT_GT(rows().size(), narrowed.size()) << "Not narrowed by the former sub-classification";
    // The location tap ends the road and applies it. The applied values have to be empty too, not
    // just the pending ones checked above.
    tapText("Alle Lokaties");
    EXPECT_FALSE(overnachten().indeling());
    EXPECT_FALSE(overnachten().subindeling());
    EXPECT_EQ(overnachten().getCurrentFilterInfoLabel2(), "Vakantiehuizen / Alle Lokaties");
}

TEST_F(SelectionScreensTest, AFailedLocationReadLeadsNowhereAndTheNextTapDoes)
{
    tap("btnOvernachten");
    const auto &errors = watch<ApplicationExceptionEvent>();
    // With its table renamed, the location read that the tap starts must fail. The app then stays
    // on the category screen, since there is no list of locations to show.
    execute("ALTER TABLE lokatie RENAME TO lokatie_weg");
    tapText("Kamperen");
    EXPECT_EQ(screen(), "ContentSelectieCategorieView");
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0].exception.toStdString(), StartsWith("LokatieService: "));

    tap("PopupExceptionComponent/btnClose");
    execute("ALTER TABLE lokatie_weg RENAME TO lokatie");
    // The same row is tapped again. That it leads on now shows that the failed read left nothing
    // behind that blocks or diverts the next one.
    tapText("Kamperen");
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
}

TEST_F(SelectionScreensTest, AnotherReadsFailureLeavesTheTapToLeadOn)
{
    tap("btnOvernachten");
    const auto &errors = watch<ApplicationExceptionEvent>();
    // The table of another category is renamed, so the search below fails while the location read
    // behind the tap still works.
    execute("ALTER TABLE content_winkelen RENAME TO content_winkelen_weg");
    // Asked before the tap's read, and so answered before it.
    dispatch(ContentSpecifiekGetBySearchArgumentEvent{"WINKELEN", "%kaas%"});
    // The error that arrives while this tap waits belongs to the search. Taking it for the tap's
    // own would keep the user on the category screen.
    tapText("Kamperen");
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0].exception.toStdString(), StartsWith("ContentService-9: "));
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
}

TEST_F(SelectionScreensTest, TheAgendaOffersWhatTakesPlaceInThePickedPeriod)
{
    tap("btnAgenda");
    ContentAgendaFilter &agenda = filters().contentAgendaFilter;
    openCategory("AGENDA");
    EXPECT_EQ(text("lblTitel"), "Agenda");
    // More than one row means that the period in force has events, since "Alle Categorieën" is
    // there even without any.
    EXPECT_GT(rows().size(), 1);

    // A picked period is in force once the screen asks for its list.
    auto longAgo = std::make_shared<PeriodeVO>();
    longAgo->benaming = ContentAgendaFilter::PERIODE_INSTELBAAR;
    // Both ends are the same day in 2001, for which the catalogue has no events, so just the fixed
    // first row remains.
    longAgo->datumVanaf = longAgo->datumTotEnMet = "01-01-2001";
    agenda.tempPeriode = longAgo;
    openCategory("AGENDA");
    EXPECT_EQ(agenda.periode(), longAgo);
    EXPECT_THAT(rows(), ElementsAre("Alle Categorieën"));

    // The locations ignore the period.
    tapText("Alle Categorieën");
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
    EXPECT_GT(rows().size(), 1);
}

TEST_F(SelectionScreensTest, WithoutAFilterOrAPickTheScreensOfferNothing)
{
    // Watched from the start, so the empty check at the end covers both confirmations of the
    // dates.
    const auto &reloads = watch<ContentReloadEvent>();
    for (const Section section : {VIEW_CONTENT_SELECTIE_CATEGORIE, VIEW_CONTENT_SELECTIE_PERIODE,
                                  VIEW_CONTENT_SELECTIE_LOKATIE}) {
        // No selection filter goes with "EVENEMENT", so the screens have nothing to list, and
        // confirming dates afterwards has nothing to apply.
        model().huidigeHoofdcategorie = "EVENEMENT";
        goTo(section);
        EXPECT_THAT(rows(), IsEmpty());
    }
    goTo(VIEW_CONTENT_SELECTIE_DATUMS);
    tap("btnPeriodeZelfGekozen");

    // Now there is a filter but no pick in it. A classification screen takes its title from the
    // pick above it, as "Vakantiehuizen" stands over its classifications, so the title stays
    // empty. The period screen has a fixed title.
    model().huidigeHoofdcategorie = "WINKELEN";
    for (const Section section : {VIEW_CONTENT_SELECTIE_INDELING, VIEW_CONTENT_SELECTIE_SUBINDELING,
                                  VIEW_CONTENT_SELECTIE_PERIODE}) {
        goTo(section);
        EXPECT_EQ(text("lblTitel"),
                  section == VIEW_CONTENT_SELECTIE_PERIODE ? "Kies een periode" : "");
        EXPECT_THAT(rows(), IsEmpty());
    }
    goTo(VIEW_CONTENT_SELECTIE_DATUMS);
    tap("btnPeriodeZelfGekozen");
    EXPECT_THAT(reloads, IsEmpty());
}

} // namespace
