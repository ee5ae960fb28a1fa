/*
 * Fills the model's content collections with hand-made rows and checks how they link, sort, filter
 * and join them, which record stays current, and on which thread old rows are freed. The fixture
 * first puts a main category, three subcategories and one location in the model, because the
 * collections take names and order numbers from there. The tests then pass rows to setSource() or
 * join() and read the outcome back through source(), rows(), huidige() and getItemByID().
 */
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "support/AppTest.h"
#include "support/content/ContentFixture.h"

using namespace kelvaro;
using namespace testing;

namespace {

// The title is the id as text, so a row can be told by either. R picks the record type: the
// default gives a general row, a kind's type gives a row for a join.
template<typename R = ContentVO>
std::shared_ptr<R> listing(quint32 id, quint32 subcategorie = 1, double ranking = 0)
{
    auto row = std::make_shared<R>();
    row->content_id = id;
    row->subcategorie_id = subcategorie;
    row->ranking = ranking;
    row->titel = QString::number(id);
    return row;
}

class ContentCollectionTest : public support::AppTest, protected support::ContentFixture
{
protected:
    void SetUp() override
    {
        auto hoofdcategorie = std::make_shared<HoofdcategorieVO>();
        hoofdcategorie->hoofdcategorie_id = 8;
        hoofdcategorie->code = "OVER_VORLA";
        hoofdcategorie->benaming_nl = "Over Vorla";
        model().hoofdcategorieCollection.setSource({hoofdcategorie});
        record::List<SubcategorieVO> subcategorieen;
        for (quint32 id : {1, 2, 3}) {
            subcategorieen.append(std::make_shared<SubcategorieVO>());
            subcategorieen.last()->subcategorie_id = id;
            // Runs against the ids: 1, 2 and 3 get the order numbers 3, 2 and 1, so sorting by id
            // instead of by order number would show.
            subcategorieen.last()->volgnummer = 4 - id;
            subcategorieen.last()->benaming_nl = "Sub " + QString::number(id);
        }
        model().subcategorieCollection.setSource(subcategorieen);
        auto lokatie = std::make_shared<LokatieVO>();
        lokatie->lokatie_id = 2;
        lokatie->benaming = "Vorlum";
        model().lokatieCollection.setSource({lokatie});
    }

    ContentOverVorlaCollection &vorla() { return model().contentOverVorlaCollection; }
};

TEST_F(ContentCollectionTest, AFillLinksAndSortsStablyAndKeepsTheFirstAsCurrent)
{
    auto &collection = model().contentCollection;
    // Subcategory 3 comes first by its order, 9 is unknown and keeps order 0.
    const record::List<ContentVO> rows{listing(10, 1), listing(11, 3), listing(12, 1),
                                       listing(13, 9)};
    rows[1]->lokatie_id = 2;
    rows[2]->lokatie_id = 5;
    collection.setSource(rows);
    // Taken from the rows as they were handed in: rows[0] is current although the sort puts it
    // third.
    EXPECT_EQ(collection.huidige(), rows[0]);
    // The order numbers of rows 0 to 3 are 3, 1, 3 and 0. Rows 0 and 2 tie, and keep the order of
    // the fill.
    EXPECT_THAT(collection.source(), ElementsAre(rows[3], rows[1], rows[0], rows[2]));
    EXPECT_EQ(rows[1]->subcategorie, "Sub 3");
    EXPECT_EQ(rows[1]->lokatie, "Vorlum");
    EXPECT_EQ(rows[2]->lokatie, "nvt");
    // A plain record has no code, so no main category.
    EXPECT_TRUE(rows[0]->hoofdcategorie_benaming.isNull());

    rows[0]->ranking = 5;
    rows[3]->ranking = 5;
    collection.sortOnRankingCollection();
    // The highest ranking comes first. Rows 3 and 0 tie at 5 and rows 1 and 2 at their lower
    // value; within each pair the order from before the sort holds.
    EXPECT_THAT(collection.source(), ElementsAre(rows[3], rows[0], rows[1], rows[2]));

    collection.filterCollectionBySubcategorie(1);
    EXPECT_EQ(collection.aantalGefilterd(), 2);
    // Row 11 is of subcategory 3 and so outside the filter, yet the lookup by id still finds it.
    EXPECT_EQ(collection.getItemByID(11), rows[1]);
    // An empty fill drops the filter but leaves the current record in place, though the source no
    // longer holds it.
    collection.setSource({});
    EXPECT_EQ(collection.huidige(), rows[0]);
    EXPECT_FALSE(collection.isFiltered());
}

TEST_F(ContentCollectionTest, TheJoinMakesOneKindRecordPerKindRowWithItsGeneralRow)
{
    const record::List<ContentVO> general{listing(5, 1, 50), listing(7, 2, 70), listing(9, 3, 90)};
    general[1]->afstand_vanaf_huidige_positie = 4;
    record::List<ContentVO> kindRows;
    for (quint32 id : {9, 7, 11}) {
        auto row = listing<ContentOverVorlaVO>(id, 0, -1);
        row->content_over_vorla_id = id * 10;
        row->email = "info@" + QString::number(id);
        row->afstand_vanaf_huidige_positie = id;
        kindRows.append(row);
    }

    vorla().setSource(general);
    vorla().joinCollections(kindRows);
    // A kind row without its listing's general row is left out.
    ASSERT_THAT(idsIn(vorla()), ElementsAre(7, 9));
    const auto &joined = dynamic_cast<const ContentOverVorlaVO &>(*vorla().getItemByID(7));
    EXPECT_EQ(joined.titel, "7");
    // The kind row has -1 here and the general row 70: for this field the general row wins.
    EXPECT_EQ(joined.ranking, 70);
    EXPECT_EQ(joined.email, "info@7");
    // The kind row had 70; the join leaves its own key behind.
    EXPECT_EQ(joined.content_over_vorla_id, 0u);
    // For this kind the distance is the kind row's 7, not the general row's 4.
    EXPECT_EQ(joined.afstand_vanaf_huidige_positie, 7);
    EXPECT_EQ(joined.hoofdcategorie_benaming, "Over Vorla");
    EXPECT_EQ(joined.hoofdcategorie_id, 8u);
    EXPECT_EQ(vorla().huidige()->content_id, 9u);

    // Other kinds keep the general row's distance.
    auto &winkelen = model().contentWinkelenCollection;
    winkelen.join(general, {listing<ContentWinkelenVO>(7)}, false);
    EXPECT_EQ(winkelen.source().first()->afstand_vanaf_huidige_positie, 4);

    // The special events keep a kind row without a general row, as a blank listing.
    winkelen.join(general, {listing<ContentWinkelenVO>(11)}, true);
    ASSERT_THAT(winkelen.source(), SizeIs(1));
    EXPECT_EQ(winkelen.source().first()->content_id, 0u);
}

TEST_F(ContentCollectionTest, OnlyARecordOfItsKindCanBeCurrent)
{
    vorla().setHuidige(listing(1));
    EXPECT_EQ(vorla().huidige(), nullptr);
    vorla().setHuidige(listing<ContentHulpdienstenVO>(1));
    EXPECT_EQ(vorla().huidige(), nullptr);
    vorla().createNewContent();
    ASSERT_NE(vorla().huidige(), nullptr);
    EXPECT_TRUE(vorla().huidige()->nieuw);
}

TEST_F(ContentCollectionTest, TheInMemoryFiltersMatchTextsInAnyCase)
{
    auto &collection = model().contentCollection;
    const record::List<ContentVO> rows{listing(1), listing(2), listing(3)};
    rows[0]->deelnemer = "Info@Kotter.example.org";
    rows[1]->aangemaakt_door = "redactie@vorla.example.org";
    rows[2]->deelnemer_id = 7;
    collection.setSource(rows);

    // A filter replaces the one before it instead of narrowing it: the next one finds rows[1],
    // which this one shuts out.
    collection.filterCollectionByEmailDeelnemer("kotter");
    EXPECT_THAT(collection.rows(), ElementsAre(rows[0]));
    collection.filterCollectionByEmailInvoerder("REDACTIE");
    EXPECT_THAT(collection.rows(), ElementsAre(rows[1]));
    collection.filterCollectionByDeelnemerID(7);
    EXPECT_THAT(collection.rows(), ElementsAre(rows[2]));
    ContentFilterCriteriaVO criteria;
    EXPECT_FALSE(criteria.criteriaExists());
    criteria.titel = "2";
    collection.filterCollectionByCriteria(criteria);
    EXPECT_THAT(collection.rows(), ElementsAre(rows[1]));
    // listing() gave all three rows subcategory 1, and the test gave none of them a location.
    EXPECT_TRUE(collection.contentAanwezigInLokatieEnOverigeCriteria(0, 1, 0, 0));
    EXPECT_FALSE(collection.contentAanwezigInLokatieEnOverigeCriteria(2, 0, 0, 0));
}

/// General rows that note on which thread they are freed.
class FreedRows
{
public:
    // The deleter keeps a pointer to this object, so the object must outlive the rows it hands
    // out.
    std::shared_ptr<ContentVO> row(quint32 id)
    {
        return {new ContentVO(*listing(id)), [this](const ContentVO *freed) {
                    const std::scoped_lock lock(m_freeing);
                    m_freedOn.push_back(QThread::currentThread());
                    delete freed;
                }};
    }

    /// Once the workers are done.
    std::vector<QThread *> threads()
    {
        // Without this wait a row still queued for release would be missing from the list. The
        // lock is needed because several workers may run deleters at once.
        QThreadPool::globalInstance()->waitForDone();
        const std::scoped_lock lock(m_freeing);
        return m_freedOn;
    }

private:
    std::mutex m_freeing;
    std::vector<QThread *> m_freedOn;
};

TEST_F(ContentCollectionTest, TheRowsThatItLetsGoOfAreFreedOffTheCallersThread)
{
    auto &collection = model().contentCollection;
    // Destroyed before the fixture's model, so no counted row may still be in the collection when
    // the test ends. That is why an uncounted row leads each fill.
    FreedRows counted;
    // The first row of a fill becomes the current one, which the collection keeps.
    collection.setSource({listing(0), counted.row(1), counted.row(2)});
    // With the filter on, rows 1 and 2 are also in the filtered view, which has to let go of them
    // as well.
    collection.filterCollectionBySubcategorie(1);
    collection.setSource({listing(3)});
    collection.setSource({listing(5), counted.row(4)});
    collection.removeAll();

    EXPECT_THAT(collection.source(), IsEmpty());
    // Rows 1 and 2 go with the second fill and row 4 with removeAll().
    EXPECT_THAT(counted.threads(), SizeIs(3));
    EXPECT_THAT(counted.threads(), Each(AllOf(NotNull(), Ne(QThread::currentThread()))));
}

TEST_F(ContentCollectionTest, AJoinFreesTheGeneralRowsOffTheCallersThread)
{
    FreedRows counted;
    record::List<ContentVO> kindRows{listing<ContentOverVorlaVO>(7),
                                     listing<ContentOverVorlaVO>(5)};
    vorla().join({counted.row(5), counted.row(7)}, kindRows, false);

    ASSERT_THAT(idsIn(vorla()), UnorderedElementsAre(5, 7));
    EXPECT_EQ(vorla().getItemByID(7)->titel, "7");
    EXPECT_THAT(counted.threads(), SizeIs(2));
    EXPECT_THAT(counted.threads(), Each(AllOf(NotNull(), Ne(QThread::currentThread()))));
}

} // namespace
