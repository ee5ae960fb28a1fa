/*
 * Checks how the filter manager keeps one filter per main category, fills them with the server's
 * defaults, and turns their levels into the lines of the filter bar. A filter holds a subcategory,
 * two classification levels below it and a location; the classification levels count only while
 * they belong to the chosen subcategory. The fixture builds a small tree of reference rows that
 * the tests and the model's collections share. Reloads and status changes are followed through
 * events, so each watch starts before the call that sends them.
 */
#include "models/filter/FilterManager.h"
#include "messages/content/ContentEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "models/filter/ContentStandaardFilterCollection.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "models/search/SearchManager.h"
#include "support/AppTest.h"
#include "vo/reference/VerhuurtypeVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

// Makes one reference row of type R. The key is passed as a member pointer because each type names
// it differently, and its owner is a separate parameter so that a key inherited from a base class
// is accepted too. The parent is used only for the two classification types and is ignored for
// others.
template<typename R, typename Owner>
std::shared_ptr<R> node(quint32 Owner::*id, quint32 value, const QString &name, quint32 parent = 0)
{
    auto row = std::make_shared<R>();
    if constexpr (std::is_same_v<R, IndelingVO> || std::is_same_v<R, SubindelingVO>)
        row->subcategorie_id = parent;
    (*row).*id = value;
    // Locations keep their name in another field than the categories do, so the choice has to be
    // made at compile time.
    if constexpr (std::is_same_v<R, LokatieVO>)
        row->benaming = name;
    else
        row->benaming_nl = name;
    return row;
}

class FilterManagerTest : public support::AppTest
{
protected:
    FilterManager &manager() { return get<FilterManager>(); }

    /// Two main categories, of which only the accommodation has a default.
    void loadReference()
    {
        auto overnachten =
            node<HoofdcategorieVO>(&HoofdcategorieVO::hoofdcategorie_id, 1, "Overnachten");
        overnachten->code = "OVERNACHTEN";
        auto winkelen = node<HoofdcategorieVO>(&HoofdcategorieVO::hoofdcategorie_id, 4, "Winkelen");
        winkelen->code = "WINKELEN";
        model().hoofdcategorieCollection.setSource({overnachten, winkelen});
        model().subcategorieCollection.setSource({hotels, campings});
        model().lokatieCollection.setSource({haven, duin});
        standaard->hoofdcategorie_id = 1;
        standaard->subcategorie_id = 20;
        standaard->lokatie_id = 31;
        // The collection shares this object with the test. A later change to standaard is
        // therefore picked up by the next initialize() without setting the source again.
        model().contentStandaardFilterCollection.setSource({standaard});
    }

    // The ids differ across all levels, so a value that lands in the wrong level shows up in a
    // comparison.
    const std::shared_ptr<SubcategorieVO> hotels =
        node<SubcategorieVO>(&SubcategorieVO::subcategorie_id, 10, "Hotels");
    const std::shared_ptr<SubcategorieVO> campings =
        node<SubcategorieVO>(&SubcategorieVO::subcategorie_id, 20, "Campings");
    // Both classification levels carry 10, the id of the hotels, as their parent. The lower one
    // refers to the subcategory as well, not to the level above it.
    const std::shared_ptr<IndelingVO> sterren =
        node<IndelingVO>(&IndelingVO::indeling_id, 11, "Sterren", 10);
    const std::shared_ptr<SubindelingVO> vijf =
        node<SubindelingVO>(&SubindelingVO::subindeling_id, 12, "Vijf", 10);
    const std::shared_ptr<LokatieVO> haven = node<LokatieVO>(&LokatieVO::lokatie_id, 30, "Haven");
    const std::shared_ptr<LokatieVO> duin = node<LokatieVO>(&LokatieVO::lokatie_id, 31, "Duin");
    const std::shared_ptr<ContentStandaardFilterVO> standaard =
        std::make_shared<ContentStandaardFilterVO>();
};

TEST_F(FilterManagerTest, InitialisesNineFiltersAndAppliesTheServersDefaults)
{
    loadReference();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    auto &overnachten = manager().contentOvernachtenFilter;
    // Browsing the hotels when a refresh ends.
    overnachten.setSubcategorie(hotels);
    overnachten.setIndeling(sterren);
    overnachten.setSubindeling(vijf);
    // This category has no default, so the value set here must still be there after the
    // initialisation.
    manager().setFilterSubcategorie("WINKELEN", hotels);

    manager().initialize(model());

    ASSERT_THAT(statuses, SizeIs(1));
    EXPECT_EQ(statuses[0].status, ApplicationStatus::STATUS_FILTERS_INITIALIZED);
    // Code and label differ for several categories: events and lookups use the code, the filter
    // bar shows the label.
    const std::pair<const char *, const char *> table[] = {
        {"OVERNACHTEN", "OVERNACHTEN"},
        {"ETEN_EN_DRINKEN", "ETEN & DRINKEN"},
        {"BEDRIJVEN", "DIENSTEN"},
        {"WINKELEN", "WINKELEN"},
        {"AGENDA", "AGENDA"},
        {"ACTIVITEITEN", "WAT TE DOEN"},
        {"HULPDIENSTEN", "HULPDIENSTEN"},
        {"OVER_VORLA", "OVER VORLA"},
        {"ZOEKRESULTATEN", "ZOEKRESULTATEN"},
    };
    for (const auto &[code, label] : table) {
        const ContentFilter *filter = manager().getFilter(code);
        ASSERT_NE(filter, nullptr) << code;
        EXPECT_EQ(filter->hoofdcategorie(), code);
        EXPECT_EQ(filter->hoofdcategorieLabel(), label);
    }
    // An unknown or empty code gives a null pointer, so a caller has to test the result before
    // using it.
    EXPECT_EQ(manager().getFilter("EVENEMENT"), nullptr);
    EXPECT_EQ(manager().getFilter(""), nullptr);

    // The default's subcategory drops the hotels' classification levels, which would find nothing.
    EXPECT_EQ(overnachten.subcategorie(), campings);
    EXPECT_EQ(overnachten.lokatie(), duin);
    // The default brings in subcategory 20 while both levels have parent 10, so neither survives.
    EXPECT_EQ(overnachten.indeling(), nullptr);
    EXPECT_EQ(overnachten.subindeling(), nullptr);
    EXPECT_EQ(overnachten.getCurrentFilterInfoLabel2(), "Campings / Duin");
    // Without a default nothing changes.
    EXPECT_EQ(manager().contentWinkelenFilter.subcategorie(), hotels);

    // A default of none, or of ids that no row has, sets none.
    standaard->subcategorie_id = 0;
    standaard->lokatie_id = 99;
    // Id 0 means no choice, and 99 matches neither location 30 nor 31. Both must clear what the
    // first run had set, not leave Campings and Duin standing.
    manager().initialize(model());
    EXPECT_EQ(overnachten.subcategorie(), nullptr);
    EXPECT_EQ(overnachten.lokatie(), nullptr);
    EXPECT_EQ(overnachten.getCurrentFilterInfoLabel2(), "Alle Categorieën");
}

TEST_F(FilterManagerTest, KeepsAClassificationOnlyUnderItsOwnSubcategory)
{
    auto alleIndelingen = node<IndelingVO>(&IndelingVO::indeling_id, 0, "Alle Indelingen");
    auto alleCategorieen =
        node<SubcategorieVO>(&SubcategorieVO::subcategorie_id, 0, "Alle Categorieën");
    // A classification is kept when its parent equals the id of the chosen subcategory: 10 under
    // 10 stays, 10 under 20 falls, and without a subcategory it falls as well. The last case has 0
    // on both sides, which is a match, so the entry for all classifications is held under the one
    // for all categories but not under the hotels.
    const struct
    {
        std::shared_ptr<SubcategorieVO> subcategorie;
        std::shared_ptr<IndelingVO> indeling;
        bool kept;
    } cases[] = {
        {hotels, sterren, true},         {campings, sterren, false},
        {nullptr, sterren, false},       {hotels, nullptr, false},
        {hotels, alleIndelingen, false}, {alleCategorieen, alleIndelingen, true},
    };
    for (const auto &[subcategorie, indeling, kept] : cases) {
        ContentFilter &filter = manager().contentActiviteitenFilter;
        // Each case starts from an empty filter, otherwise a classification kept by the previous
        // case could pass for this one.
        filter.reset();
        manager().setFilterSubcategorie("ACTIVITEITEN", subcategorie);
        manager().setFilterIndeling("ACTIVITEITEN", indeling);
        // The pointer is tested as well as the id, because in the last case the id is 0 whether
        // the entry is kept or not.
        EXPECT_EQ(filter.indeling() != nullptr, kept);
        // A null classification is not followed here, since kept is false in that case.
        EXPECT_EQ(filter.indelingID(), kept ? indeling->indeling_id : 0);
    }

    // A new subcategory leaves the old classification until that is written again.
    ContentFilter &filter = manager().contentActiviteitenFilter;
    filter.reset();
    filter.setSubcategorie(hotels);
    filter.setIndeling(sterren);
    filter.setSubindeling(vijf);
    // The check happens when a classification is written, not when the subcategory changes. Code
    // that switches the subcategory must therefore write the lower levels again, or the filter
    // goes on returning those of the old one.
    filter.setSubcategorie(campings);
    EXPECT_EQ(filter.indeling(), sterren);
    filter.setSubindeling(vijf);
    EXPECT_EQ(filter.subindeling(), nullptr);
    // Writing to a code without a filter does nothing.
    manager().setFilterLokatie("EVENEMENT", haven);
}

TEST_F(FilterManagerTest, ComposesTheLinesOfTheFilterBar)
{
    manager().initialize(model());
    auto &eten = manager().contentEtenEnDrinkenFilter;
    EXPECT_EQ(eten.getCurrentFilterInfoLabel2(), "Alle Categorieën");
    // The ids are unsigned and small, so a sum of 0 means that none of the four levels is set.
    EXPECT_EQ(eten.subcategorieID() + eten.indelingID() + eten.subindelingID() + eten.lokatieID(),
              0u);
    EXPECT_EQ(eten.subcategorieLabel(), "Kies Categorie");
    EXPECT_EQ(eten.indelingLabel(), "Kies Indeling");
    EXPECT_EQ(eten.subindelingLabel(), "Kies Sub-Indeling");
    EXPECT_EQ(eten.lokatieLabel(), "Kies Lokatie");

    // The location is set first but comes last in the line below: the order of the parts is fixed,
    // and levels without a choice are skipped together with their separator.
    eten.setLokatie(haven);
    EXPECT_EQ(eten.getCurrentFilterInfoLabel2(), "Haven");
    eten.setSubcategorie(hotels);
    eten.setIndeling(sterren);
    eten.setSubindeling(vijf);
    EXPECT_EQ(eten.getCurrentFilterInfoLabel2(), "Hotels / Sterren / Vijf / Haven");
    EXPECT_EQ(manager().getCurrentFilterInfoLabel2("ETEN_EN_DRINKEN"),
              "Hotels / Sterren / Vijf / Haven");
    EXPECT_EQ(manager().getCurrentFilterInfoLabel2("EVENEMENT"), "");
    // A record without a name shows an empty text.
    eten.setLokatie(std::make_shared<LokatieVO>());
    EXPECT_EQ(eten.lokatieLabel(), "");

    // Only the exact text JA switches the offer on; lower case and empty text count as off.
    for (const auto &[value, line] : {std::pair{"JA", "ETEN & DRINKEN (Voordeel)"},
                                      {"NEE", "ETEN & DRINKEN"},
                                      {"ja", "ETEN & DRINKEN"},
                                      {"", "ETEN & DRINKEN"}}) {
        eten.setAanbieding(value);
        EXPECT_EQ(eten.getCurrentFilterInfoLabel1(), line);
    }
    manager().contentBedrijvenFilter.setAanbieding("JA");
    EXPECT_EQ(manager().contentBedrijvenFilter.getCurrentFilterInfoLabel1(), "DIENSTEN (Voordeel)");

    auto &overnachten = manager().contentOvernachtenFilter;
    // Without a rental type there is still a code, the one for no choice, while the line in the
    // bar stays empty.
    EXPECT_EQ(overnachten.verhuurtypeCode(), "CODE_GEEN_KEUZE");
    EXPECT_EQ(overnachten.getCurrentFilterInfoLabel3(), "");
    overnachten.setLastMinute("JA");
    // Takes no category code: the rental type goes to the accommodation filter.
    manager().setFilterVerhuurtype(std::make_shared<VerhuurtypeVO>(
        VerhuurtypeVO{"Verhuurbemiddeling", VerhuurtypeVO::CODE_VERHUURBEMIDDELING}));
    EXPECT_EQ(overnachten.getCurrentFilterInfoLabel1(), "OVERNACHTEN (Last Minutes)");
    EXPECT_EQ(overnachten.getCurrentFilterInfoLabel3(), "Verhuurbemiddeling");
    EXPECT_EQ(overnachten.verhuurtypeCode(), "CODE_VERHUURBEMIDDELING");

    auto &zoekresultaten = manager().contentZoekResultatenFilter;
    // Before a search this line is empty, where the other filters would name all categories.
    EXPECT_EQ(zoekresultaten.getCurrentFilterInfoLabel2(), "");
    // Only the outer spaces are removed; those between the words stay.
    get<SearchManager>().goSearch(model(), "  duin en zee ");
    EXPECT_EQ(get<SearchManager>().searchArgument(), "duin en zee");
    EXPECT_EQ(zoekresultaten.getCurrentFilterInfoLabel2(), "\"duin en zee\"");
    // The text stands as typed: its % and _ are the user's wildcards.
    get<SearchManager>().goSearch(model(), " 50%_korting");
    EXPECT_EQ(zoekresultaten.getCurrentFilterInfoLabel2(), "\"50%_korting\"");
}

TEST_F(FilterManagerTest, ResetsTheKindsLevelsButNotTheirSwitches)
{
    manager().initialize(model());
    auto &eten = manager().contentEtenEnDrinkenFilter;
    auto &zoekresultaten = manager().contentZoekResultatenFilter;
    // Both filters get the same state, so the difference after the reset comes from the reset
    // alone. The casts give the list a single element type, which two different derived pointers
    // would not have.
    for (ContentFilter *filter :
         {static_cast<ContentFilter *>(&eten), static_cast<ContentFilter *>(&zoekresultaten)}) {
        filter->setSubcategorie(hotels);
        // The temporary choices are stored apart from the applied ones, and the reset has to clear
        // both.
        filter->tempSubcategorie = hotels;
        filter->tempLokatie = haven;
    }
    eten.setAanbieding("JA");
    EXPECT_TRUE(eten.isActiefGeweest());

    manager().resetAllFilters();

    EXPECT_FALSE(eten.isActiefGeweest());
    EXPECT_EQ(eten.tempSubcategorieID() + eten.tempLokatieID(), 0u);
    // The offer switch and the category code are no levels, so they outlast the reset.
    EXPECT_TRUE(eten.isAanbieding());
    EXPECT_EQ(eten.hoofdcategorie(), "ETEN_EN_DRINKEN");
    // The filter of the search results is left out of the reset, for the applied and the temporary
    // choice alike.
    EXPECT_EQ(zoekresultaten.subcategorie(), hotels);
    EXPECT_EQ(zoekresultaten.tempSubcategorieID(), 10u);
}

TEST_F(FilterManagerTest, AReloadNamesTheKindAndCarriesItsFilter)
{
    manager().initialize(model());
    const auto &reloads = watch<ContentReloadEvent>();
    manager().filterCollection("WINKELEN");
    // A code without a filter sends nothing, so the two reloads counted below are those of
    // WINKELEN and HULPDIENSTEN.
    manager().filterCollection("EVENEMENT");
    model().huidigeHoofdcategorie = "HULPDIENSTEN";
    // The model finds the current filter by the category set on the line before, so this reload
    // must carry the filter of HULPDIENSTEN.
    model().currentContentFilter()->filter();
    ASSERT_THAT(reloads, SizeIs(2));
    EXPECT_EQ(reloads[0].hoofdcategorie_code, "WINKELEN");
    EXPECT_EQ(reloads[0].filter, &manager().contentWinkelenFilter);
    EXPECT_EQ(reloads[1].filter, &manager().contentHulpdienstenFilter);

    manager().filterCollections();
    // Two reloads were there already and eight are added, one fewer than the nine filters the
    // manager holds.
    EXPECT_THAT(reloads, SizeIs(10));
    model().huidigeHoofdcategorie = "EVENEMENT";
    // A category without a filter leaves no current one, so callers must be ready for null.
    EXPECT_EQ(model().currentContentFilter(), nullptr);
}

} // namespace
