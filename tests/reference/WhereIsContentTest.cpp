/*
 * Tests the requests that fill the filter lists: which subcategories, classifications,
 * sub-classifications and locations hold listings under a main category. Each request goes over
 * the event bus, reads the database and puts its rows, headed by an "all" row, into a filtered
 * collection that the helpers return as names joined by bars. The tests change rows with plain SQL
 * between requests to show what makes a choice appear or vanish. Locations also depend on the
 * picks in a filter, and the agenda on a period.
 */
#include "messages/reference/WhereIsContentEvents.h"
#include "models/filter/FilterManager.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "support/IslandTables.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

template<typename C>
QString names(const C &collection)
{
    QStringList list;
    for (const auto &row : collection.rows()) {
        // Location rows have no benaming_nl. The constexpr test keeps the branch that does not fit
        // the row type from being compiled at all.
        if constexpr (std::is_same_v<C, LokatieCollection>)
            list.append(row->benaming);
        else
            list.append(row->benaming_nl);
    }
    return list.join('|');
}

/// The database as a refresh from the demo island fills it.
class WhereIsContentTest : public support::SyncTest
{
protected:
    void SetUp() override
    {
        install();
        // The choices are read from the listings, so the two content tables have to be filled
        // besides the reference tables.
        support::copyFromIsland(*island, databasePath(), {"content", "content_agenda"});
    }

    /// Sends the request and says whether its answer came, once.
    template<typename Answer, typename Request>
    bool ask(const Request &request)
    {
        // A new watch for each request, set up before it is sent: earlier answers are not counted,
        // and a second answer makes this false as much as none at all.
        const auto &answers = watch<Answer>();
        dispatch(request);
        settle();
        return answers.size() == 1;
    }

    QString subcategorieen(const QString &code)
    {
        EXPECT_TRUE(ask<SubcategorieFilteredLoadedEvent>(SubcategorieGetWhereIsContentEvent{code}));
        return names(model().subcategorieFilteredCollection);
    }

    QString indelingen(const QString &code, quint32 subcategorie)
    {
        EXPECT_TRUE(
            ask<IndelingFilteredLoadedEvent>(IndelingGetWhereIsContentEvent{code, subcategorie}));
        return names(model().indelingFilteredCollection);
    }

    QString subindelingen(const QString &code, quint32 indeling)
    {
        EXPECT_TRUE(
            ask<SubindelingFilteredLoadedEvent>(SubindelingGetWhereIsContentEvent{code, indeling}));
        return names(model().subindelingFilteredCollection);
    }

    QString lokaties(const QString &code, ContentFilter &filter)
    {
        // The event carries only the filter's address; ask() settles before it returns, so the
        // filter is alive for the whole request.
        EXPECT_TRUE(ask<LokatieFilteredLoadedEvent>(LokatieGetWhereIsContentEvent{code, &filter}));
        return names(model().lokatieFilteredCollection);
    }

    template<typename C>
    auto row(const C &collection, int index)
    {
        // Past the end this gives a null pointer, so the tests compare the names before they look
        // into a row.
        return collection.rows().value(index);
    }

    FilterManager &filters() { return get<FilterManager>(); }
};

TEST_F(WhereIsContentTest, OffersTheSubcategoriesThatHoldListingsOfTheMainCategory)
{
    // The first name is the added "all" row with id 0; the others come from the database.
    EXPECT_EQ(subcategorieen("OVERNACHTEN"), "Alle Categorieën|Vakantiehuizen|Hotels en pensions|"
                                             "Appartementen|Kamperen|Groepsverblijven");
    // Refers to the collection itself, so after each new request the same name shows the newest
    // rows.
    const auto &list = model().subcategorieFilteredCollection;
    const auto alle = row(list, 0);
    EXPECT_EQ(alle->subcategorie_id, 0u);
    EXPECT_TRUE(alle->lokatieIsRelevant());
    EXPECT_FALSE(alle->heeft_indeling);
    EXPECT_TRUE(row(list, 1)->heeft_indeling && row(list, 2)->heeft_indeling);
    // Row 3 is Appartementen, subcategorie 13, which has no classifications yet; it gets one
    // below.
    EXPECT_FALSE(row(list, 3)->heeft_indeling);
    EXPECT_TRUE(row(list, 3)->lokatieIsRelevant());
    EXPECT_EQ(model().subcategorieCollection.rows().size(), 0) << "The full list is another";

    // A classification counts once one of its listings is of the main category.
    query(
        "INSERT INTO indeling (indeling_id, subcategorie_id, hoofdcategorie_id, volgnummer, code, "
        "benaming_nl) VALUES (131, 13, 1, 1, 'STUDIO', 'Studio')");
    subcategorieen("OVERNACHTEN");
    EXPECT_FALSE(row(list, 3)->heeft_indeling);
    // Gives the new classification its first listing, and with that the flag of its subcategory
    // turns on.
    query("UPDATE content SET indeling_id = 131 WHERE content_id = 1013");
    subcategorieen("OVERNACHTEN");
    EXPECT_TRUE(row(list, 3)->heeft_indeling);

    EXPECT_EQ(subcategorieen("HULPDIENSTEN"),
              "Alle Categorieën|AED|Zorg|Politie, brandweer en redding");
    // Without a single listing the "all" row still remains.
    EXPECT_EQ(subcategorieen("LAST_MINUTES"), "Alle Categorieën");
}

TEST_F(WhereIsContentTest, OffersTheClassificationsOfTheSubcategoryThatHoldListings)
{
    EXPECT_EQ(indelingen("OVERNACHTEN", 11), "Alle Indelingen|Bungalows|Boerderijen");
    const auto &list = model().indelingFilteredCollection;
    EXPECT_EQ(row(list, 0)->indeling_id, 0u);
    EXPECT_EQ(row(list, 0)->subcategorie_id, 0u);
    EXPECT_TRUE(row(list, 0)->lokatieIsRelevant());
    EXPECT_FALSE(row(list, 0)->heeft_subindeling);
    EXPECT_EQ(row(list, 1)->subcategorie_id, 11u);
    // Bungalows have sub-classifications with listings, the ones that the next test asks for under
    // id 111.
    EXPECT_TRUE(row(list, 1)->heeft_subindeling);
    EXPECT_TRUE(row(list, 1)->lokatieIsRelevant());
    // A sub-classification without listings does not count.
    query("INSERT INTO subindeling (subindeling_id, hoofdcategorie_id, subcategorie_id, "
          "indeling_id, volgnummer, benaming_nl) VALUES (1121, 1, 11, 112, 1, 'Stal')");
    indelingen("OVERNACHTEN", 11);
    // Row 2 is Boerderijen, id 112: its new sub-classification 1121 has no listings and so leaves
    // the flag off.
    EXPECT_FALSE(row(list, 2)->heeft_subindeling);

    EXPECT_EQ(indelingen("OVER_VORLA", 81), "Alle Indelingen|Taxi|Busdienst|Veerboot");
    EXPECT_FALSE(row(list, 1)->lokatieIsRelevant()) << "Stored without a value";
    // The subcategory is compared exactly, and so is the main category.
    EXPECT_EQ(indelingen("OVER_VORLA", 0), "Alle Indelingen");
    EXPECT_EQ(indelingen("WINKELEN", 81), "Alle Indelingen");
}

TEST_F(WhereIsContentTest, OffersTheSubClassificationsWithTheirStoredLocationFlag)
{
    EXPECT_EQ(subindelingen("OVERNACHTEN", 111), "Alle Subindelingen|Tot 4 personen|"
                                                 "5 personen of meer");
    const auto &list = model().subindelingFilteredCollection;
    EXPECT_EQ(row(list, 0)->subindeling_id, 0u);
    EXPECT_TRUE(row(list, 0)->lokatieIsRelevant());
    EXPECT_TRUE(row(list, 1)->lokatieIsRelevant());

    // The two statements test different things: 1112 loses its location flag but keeps its
    // listings, while 1111 keeps its flag and loses its listings.
    query("UPDATE subindeling SET lokatie_relevant = NULL WHERE subindeling_id = 1112");
    query("UPDATE content SET subindeling_id = NULL WHERE subindeling_id = 1111");
    EXPECT_EQ(subindelingen("OVERNACHTEN", 111), "Alle Subindelingen|5 personen of meer");
    // Row 1 is now 1112, since 1111 has dropped out, and a flag stored as NULL reads as false.
    EXPECT_FALSE(row(list, 1)->lokatieIsRelevant());
    EXPECT_EQ(subindelingen("OVERNACHTEN", 0), "Alle Subindelingen");
    EXPECT_EQ(subindelingen("AGENDA", 111), "Alle Subindelingen");
}

TEST_F(WhereIsContentTest, OffersTheLocationsUnderThePicksInProgress)
{
    ContentFilter &filter = filters().contentOvernachtenFilter;
    // With no picks made, every location with a listing of the main category is offered, in
    // alphabetical order.
    EXPECT_EQ(lokaties("OVERNACHTEN", filter),
              "Alle Lokaties|Kooiburen|Noorderstrand|Oosterhaven|Vorlum|Westerduin");
    EXPECT_EQ(row(model().lokatieFilteredCollection, 0)->lokatie_id, 0u);

    filter.tempSubcategorie = std::make_shared<SubcategorieVO>();
    filter.tempSubcategorie->subcategorie_id = 13;
    // The pick of subcategorie 13 alone brings the five locations down to two.
    EXPECT_EQ(lokaties("OVERNACHTEN", filter), "Alle Lokaties|Noorderstrand|Oosterhaven");
    // The applied levels do not count, only the picks.
    filter.setSubcategorie(filter.tempSubcategorie);
    filter.tempSubcategorie->subcategorie_id = 11;
    filter.tempIndeling = std::make_shared<IndelingVO>();
    filter.tempIndeling->indeling_id = 111;
    filter.tempSubindeling = std::make_shared<SubindelingVO>();
    filter.tempSubindeling->subindeling_id = 1112;
    // All three picks count together: the locations left are those with a listing in
    // sub-classification 1112.
    EXPECT_EQ(lokaties("OVERNACHTEN", filter), "Alle Lokaties|Noorderstrand|Westerduin");

    // A listing without a location adds none.
    query("UPDATE content SET lokatie_id = NULL WHERE content_id = 1004");
    EXPECT_EQ(lokaties("OVERNACHTEN", filter), "Alle Lokaties|Westerduin");
    // A request without a filter gets no answer at all.
    EXPECT_FALSE((ask<LokatieFilteredLoadedEvent>(LokatieGetWhereIsContentEvent{"OVERNACHTEN"})));
}

TEST_F(WhereIsContentTest, TheAgendaCountsTheListingsInThePickedPeriod)
{
    // First moves every agenda row to January, so that only the three dated below can come near
    // the period.
    query("UPDATE content_agenda SET datum_start = '2024-01-01', datum_einde = '2024-01-02'");
    const auto dates = [this](uint content, const QString &start, const QString &einde) {
        query(QString("UPDATE content_agenda SET datum_start = '%1', datum_einde = '%2' "
                      "WHERE content_id = %3")
                  .arg(start, einde)
                  .arg(content));
    };
    dates(3002, "2024-05-01", "2024-05-03"); // Excursies, Wad en zee
    dates(3005, "2024-05-10", "2024-05-12"); // Excursies, Bos en duin
    dates(3008, "2024-04-30", "2024-05-02"); // Muziek en uitgaan, a day too early

    auto &agenda = filters().contentAgendaFilter;
    agenda.tempPeriode =
        std::make_shared<PeriodeVO>(PeriodeVO{.benaming = "Ik kies zelf een periode",
                                              .datumVanaf = "03-05-2024",
                                              .datumTotEnMet = "10-05-2024"});
    ASSERT_TRUE(
        ask<SubcategorieFilteredLoadedEvent>(SubcategorieGetWhereIsContentInPeriodeEvent{&agenda}));
    EXPECT_EQ(names(model().subcategorieFilteredCollection), "Alle Categorieën|Excursies");
    EXPECT_TRUE(row(model().subcategorieFilteredCollection, 1)->heeft_indeling);
    // The request has also applied the pick: the filter's period is now the very same object.
    EXPECT_EQ(agenda.periode(), agenda.tempPeriode);

    // Asks for the classifications of subcategorie 52 within the same period; 3002 and 3005 bring
    // one each.
    ASSERT_TRUE(
        ask<IndelingFilteredLoadedEvent>(IndelingGetWhereIsContentInPeriodeEvent{&agenda, 52}));
    EXPECT_EQ(names(model().indelingFilteredCollection), "Alle Indelingen|Wad en zee|Bos en duin");

    // Without a pick the period is cleared, and every agenda row counts, past ones too.
    agenda.tempPeriode.reset();
    ASSERT_TRUE(
        ask<SubcategorieFilteredLoadedEvent>(SubcategorieGetWhereIsContentInPeriodeEvent{&agenda}));
    EXPECT_EQ(agenda.periode(), nullptr);
    EXPECT_THAT(names(model().subcategorieFilteredCollection).toStdString(),
                HasSubstr("Alle Categorieën|Nieuws en tips|Excursies|Muziek en uitgaan|Markten"));

    // Only the agenda's filter has a period.
    EXPECT_FALSE(ask<SubcategorieFilteredLoadedEvent>(
        SubcategorieGetWhereIsContentInPeriodeEvent{&filters().contentWinkelenFilter}));
}

TEST_F(WhereIsContentTest, AFailedReadIsShownAndKeepsTheLastAnswer)
{
    // Fills the collection first, so that there is an answer that the failed read could wipe out.
    indelingen("OVERNACHTEN", 11);
    query("DROP TABLE indeling");
    const auto &errors = watchErrors();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    // The failure brings no loaded event; whoever waits for one has to watch the errors or the
    // status too.
    EXPECT_FALSE(
        ask<IndelingFilteredLoadedEvent>(IndelingGetWhereIsContentEvent{"OVERNACHTEN", 11}));
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0].toStdString(), StartsWith("IndelingService: "));
    EXPECT_THAT(errors[0].toStdString(), HasSubstr(" - no such table: indeling"));
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD)));
    // The rows of the first request are still there, because a failed read does not touch the
    // collection.
    EXPECT_EQ(names(model().indelingFilteredCollection), "Alle Indelingen|Bungalows|Boerderijen");
}

} // namespace
