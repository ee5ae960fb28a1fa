/*
 * Drives the filter popup of the accommodation list through its buttons and compares what it shows
 * with what the filter holds. A test first puts a subcategory, or none, into the filter, because
 * that decides which choosers the popup offers. It then opens the popup, picks, cancels or
 * confirms, and reads the filter back. A pick stays pending until btnFilter applies it, and
 * btnCancel drops it. The last test opens the popup in each view state for screenshots.
 */
#include "../browse/ListTest.h"
#include "messages/filter/FilterEvents.h"
#include "models/filter/KindFilters.h"
#include "models/reference/CategorieCollections.h"
#include "vo/reference/CategorieVO.h"
#include "vo/reference/PlaatsVO.h"
#include "vo/reference/VerhuurtypeVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

class FilterPopupTest : public support::ListTest
{
protected:
    // After the view state is chosen.
    void SetUp() override
    {
        openMenu();
        // The main category is set before navigating, so that it is already in place when the
        // section opens.
        model().huidigeHoofdcategorie = "OVERNACHTEN";
        goTo(Section::VIEW_OVERNACHTEN);
    }

    ContentOvernachtenFilter &filter() { return get<ContentOvernachtenFilter>(); }

    void openPopup() { openFilterPopup(); }
    QStringList choosers() { return choosersOf("ContentOvernachtenFilterView"); }
};

TEST_F(FilterPopupTest, WithoutASubcategoryItOffersOnlyThatChooserAndReloadsAsItWas)
{
    filter().setSubcategorie(nullptr);
    // A rental type without a subcategory is a leftover that confirming has to drop: the last
    // check expects null.
    filter().setVerhuurtype(std::make_shared<VerhuurtypeVO>());
    openPopup();
    EXPECT_EQ(choosers(), QStringList{"filterSubcategorie"});
    EXPECT_EQ(text("filterSubcategorie/btnPick"), "Kies Categorie");

    // Watching starts once the popup is open, so the counts of one cover just what btnFilter
    // sends.
    auto &reloads = watch<ContentReloadEvent>();
    auto &bars = watch<UpdateContentFilterInfoEvent>();
    tap("ContentOvernachtenFilterView/btnFilter");
    EXPECT_FALSE(shows("ContentOvernachtenFilterView"));
    EXPECT_EQ(reloads.size(), 1U);
    EXPECT_EQ(bars.size(), 1U);
    EXPECT_EQ(filter().subcategorie(), nullptr);
    EXPECT_EQ(filter().verhuurtype(), nullptr);
}

TEST_F(FilterPopupTest, ALocationChosenAppliesOnFilterenOnly)
{
    filter().setSubcategorie(model().subcategorieCollection.getItemByID(11));
    filter().setLokatie(nullptr);
    openPopup();
    // Holiday homes have classifications too.
    EXPECT_EQ(choosers(), (QStringList{"filterSubcategorie", "filterLokatie", "filterIndeling"}));
    EXPECT_EQ(text("filterSubcategorie/btnPick"), "Vakantiehuizen");

    tap("filterLokatie/btnPick");
    const QStringList items = textOfEach("filterLokatie/item");
    // items[1] is read below, so a list holding nothing but "Alle Lokaties" has to stop the test
    // here.
    ASSERT_GT(items.size(), 1);
    EXPECT_EQ(items.front(), "Alle Lokaties");
    tapText(items[1]);
    EXPECT_EQ(text("filterLokatie/btnPick"), items[1]);
    EXPECT_FALSE(shows("filterLokatie/item"));

    // Annuleren forgets the pick.
    tap("ContentOvernachtenFilterView/btnCancel");
    EXPECT_EQ(filter().lokatie(), nullptr);
    EXPECT_EQ(filter().tempLokatie, nullptr);

    openPopup();
    tap("filterLokatie/btnPick");
    tapText("Alle Lokaties");
    tap("ContentOvernachtenFilterView/btnFilter");
    // Choosing all locations leaves an object with id 0, not null. The check is fatal because the
    // next line dereferences the pointer.
    ASSERT_NE(filter().lokatie(), nullptr);
    EXPECT_EQ(filter().lokatie()->lokatie_id, 0U);
    EXPECT_EQ(filter().lokatieLabel(), "Alle Lokaties");
    EXPECT_EQ(filter().subcategorie()->subcategorie_id, 11U);
}

TEST_F(FilterPopupTest, ClosingADropDownWithoutAPickChangesNothing)
{
    filter().setSubcategorie(model().subcategorieCollection.getItemByID(11));
    const auto lokatie = filter().lokatie();
    openPopup();
    tap("filterLokatie/btnPick");
    // The second tap on the same button closes the list without a pick.
    tap("filterLokatie/btnPick");
    tap("ContentOvernachtenFilterView/btnFilter");
    EXPECT_EQ(filter().lokatie(), lokatie);

    // The popup goes with its screen.
    openPopup();
    rotate();
    EXPECT_FALSE(shows("ContentOvernachtenFilterView"));
    goTo(Section::VIEW_MAINMENU);
    EXPECT_FALSE(shows("ContentOvernachtenFilterView"));
}

using FilterPopupLookTest = support::EveryViewState<FilterPopupTest>;
IN_EVERY_VIEW_STATE(FilterPopupLookTest);

TEST_P(FilterPopupLookTest, ShowsItsChoosersWhole)
{
    // Subcategory 11 brings three choosers instead of the single one shown without a subcategory,
    // so the layout is tried with more in it.
    filter().setSubcategorie(model().subcategorieCollection.getItemByID(11));
    openPopup();
    screenshot("filter-popup");
    tap("filterLokatie/btnPick");
    screenshot("filter-popup-open");
    EXPECT_TRUE(shows("filterLokatie/item"));
}

} // namespace
