/*
 * Checks how the reference collections link, sort and extend the rows they are given, without
 * server or database. Records are built from column names and values, handed over with
 * setSource(), and then inspected for the links written into them. Parents go in before their
 * children, because a child's arrival fills in names from above and sets the flags on its parent.
 * The last tests need no application and look at participants with few fields filled.
 */
#include "models/filter/ContentStandaardFilterCollection.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "support/AppTest.h"
#include "vo/reference/DeelnemerVO.h"

using namespace kelvaro;

namespace {

// Fields that are not named keep their defaults, so a test can build a partial record. A value
// that the field refuses fails the test here and not somewhere further on.
template<typename R>
std::shared_ptr<R> row(const QVariantMap &values)
{
    auto record = std::make_shared<R>();
    for (const QString &name : values.keys())
        EXPECT_TRUE(R::type().field(name)->write(*record, values.value(name)));
    return record;
}

template<typename C, typename Member>
QString names(const C &collection, Member name)
{
    QStringList list;
    for (const auto &row : collection.rows())
        list.append(std::invoke(name, row));
    // std::invoke takes a data member as well as a method, and reaches through the shared pointer
    // by itself.
    return list.join('|');
}

using ReferenceCollections = support::AppTest;

TEST_F(ReferenceCollections, LinkDownTheTreeAndPassOverMissingParents)
{
    const auto hoofd = row<HoofdcategorieVO>({{"hoofdcategorie_id", 1}, {"code", "OVER_VORLA"}});
    const auto sub = row<SubcategorieVO>(
        {{"subcategorie_id", 2}, {"hoofdcategorie_id", 1}, {"benaming_nl", "Vervoer"}});
    // There is no main category 8, so this record has no parent to link to.
    const auto orphan = row<SubcategorieVO>({{"subcategorie_id", 9}, {"hoofdcategorie_id", 8}});
    const auto indeling =
        row<IndelingVO>({{"indeling_id", 3}, {"subcategorie_id", 2}, {"benaming_nl", "Taxi"}});
    const auto leaf = row<SubindelingVO>({{"hoofdcategorie_id", 1}, {"indeling_id", 3}});
    const auto standaard = row<ContentStandaardFilterVO>({{"hoofdcategorie_id", 1}});

    model().hoofdcategorieCollection.setSource({hoofd});
    // The orphan stands first: if linking stopped at a missing parent, the row behind it would
    // stay without its code.
    model().subcategorieCollection.setSource({orphan, sub});
    model().indelingCollection.setSource({indeling});
    model().subindelingCollection.setSource({leaf});
    model().contentStandaardFilterCollection.setSource({standaard});

    // These flags were false when the parents were set; the arrival of their children turned them
    // on.
    EXPECT_TRUE(hoofd->heeftSubcategorieen && sub->heeft_indeling && indeling->heeft_subindeling);
    EXPECT_EQ(sub->hoofdcategorie_code, "OVER_VORLA");
    EXPECT_EQ(indeling->subcategorie, "Vervoer");
    EXPECT_EQ(leaf->indeling, "Taxi");
    EXPECT_EQ(leaf->hoofdcategorie_code, "OVER_VORLA");
    EXPECT_TRUE(orphan->hoofdcategorie_code.isNull());
    EXPECT_EQ(model().contentStandaardFilterCollection.getItemByCode("OVER_VORLA"), standaard);
    // The subcategories here have no code, yet an empty code must not find one of them.
    EXPECT_EQ(model().subcategorieCollection.getItemByCode(""), nullptr);
}

TEST_F(ReferenceCollections, SortStablyAndTellTheirListenersOnce)
{
    const auto node = [](const char *name, int order) {
        return row<SubcategorieVO>({{"benaming_nl", name}, {"volgnummer", order}});
    };
    auto &filtered = model().subcategorieFilteredCollection;
    QStringList heard;
    const auto subscription =
        filtered.onChanged([&] { heard.append(names(filtered, &SubcategorieVO::benaming_nl)); });

    filtered.setSource({node("c", 1), node("b", 0), node("a", 1)});
    filtered.opnemenOptieAlle();

    // b has order 0 and goes first; c and a share order 1 and keep the order in which they were
    // given.
    EXPECT_EQ(heard, QStringList({"b|c|a", "Alle Categorieën|b|c|a"}));
    // The current row is c, the first one handed over, although sorting and the added row have
    // moved it to third place.
    EXPECT_EQ(filtered.huidige()->benaming_nl, "c");
    EXPECT_TRUE(filtered.rows().first()->lokatieIsRelevant());
    EXPECT_TRUE(model().subcategorieCollection.rows().isEmpty());
}

TEST_F(ReferenceCollections, LinkingAgainAddsNoSecondNoChoiceRow)
{
    // "JA" makes the classifications of this subcategory optional, which puts the row "Geen keuze"
    // before them.
    model().subcategorieCollection.setSource(
        {row<SubcategorieVO>({{"subcategorie_id", 2}, {"indelingen_optioneel", "JA"}})});
    model().indelingCollection.setSource(
        {row<IndelingVO>({{"indeling_id", 3}, {"subcategorie_id", 2}, {"benaming_nl", "Taxi"}})});
    // Filling the filtered collection links the rows once more; the full one must still hold a
    // single "Geen keuze".
    model().indelingFilteredCollection.setSource({});

    EXPECT_EQ(names(model().indelingCollection, &IndelingVO::benaming_nl), "Geen keuze|Taxi");
}

TEST_F(ReferenceCollections, ParksSortWhateverTheirCaseAndEndWithOneFixedRow)
{
    const auto park = [](int id, const QVariant &name) {
        return row<BungalowparkVO>({{"bungalowpark_id", id}, {"benaming", name}});
    };
    auto &parks = model().bungalowparkCollection;
    // The second setSource() replaces this park and may not leave a second fixed row behind.
    parks.setSource({park(1, "Oud")});
    parks.setSource({park(1, "Park C"), park(2, "park a"), park(3, {}), park(4, "Park B")});

    // The park without a name sorts first and shows as the empty part before the first bar. By
    // character code "park a" would come after "Park C".
    EXPECT_EQ(names(parks, &BungalowparkVO::benaming), "|park a|Park B|Park C|Geen Bungalowpark");
}

TEST(Deelnemer, AnEmptyBusOperatorAddressMatchesNobody)
{
    const auto deelnemer = row<DeelnemerVO>({{"email", "bus@example.org"}});
    EXPECT_TRUE(deelnemer->registratieStatusNietWeergeven("bus@example.org"));
    EXPECT_FALSE(deelnemer->registratieStatusNietWeergeven(""));
}

TEST(Deelnemer, NamesAndContactChoicesOfPartialRecords)
{
    const auto bare = row<DeelnemerVO>({{"email", "info@nomail.example.org"}});
    EXPECT_EQ(bare->naamUitgebreid(), "info@nomail.example.org");
    // Only the space between the two missing parts is left.
    EXPECT_EQ(bare->adres(), " ");
    EXPECT_TRUE(bare->heeftFakeEmail());
    // Without a stored choice everything is shown.
    EXPECT_TRUE(bare->isContactgegevensAllesTonen());

    const auto full = row<DeelnemerVO>({{"email", "a@example.org"},
                                        {"voorletters", "J."},
                                        {"achternaam", "Visser"},
                                        {"contact_gegevens_tonen", "beperkt"}});
    EXPECT_EQ(full->naamUitgebreid(), "a@example.org (J. Visser)");
    EXPECT_FALSE(full->heeftFakeEmail());
    // The value "beperkt", as written here, matches none of the three choices, and it does not
    // fall back to showing everything as a missing value does.
    EXPECT_FALSE(full->isContactgegevensAllesTonen() || full->isContactgegevensBeperktTonen()
                 || full->isContactgegevensNietsTonen());
}

} // namespace
