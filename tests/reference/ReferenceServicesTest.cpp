/*
 * Runs the refresh of the eight reference tables against the demo server and checks which method
 * each service calls, what ends up in the database and what the collections hold afterwards. The
 * choice between a whole table and only the changes depends on the stored stamp, on whether the
 * table is empty and on a setting that forces everything. Further tests cover reloading, the
 * removal of deleted rows and a chain that breaks off. Most tests start from an installed
 * database, change it or the island, call start() and then compare the calls.
 */
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "models/reference/CategorieCollections.h"
#include "models/reference/PlaatsCollections.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using demo::Misbehaviour;
using enum TableName;

namespace {

// The order counts: asked() returns the calls in the order of this list.
const QStringList sources{
    "LokatieService",        "DeelnemerService",
    "BungalowparkService",   "AppartementencomplexService",
    "HoofdcategorieService", "SubcategorieService",
    "IndelingService",       "SubindelingService",
};
const QStringList tables{"lokatie",        "deelnemer",    "bungalowpark", "appartementencomplex",
                         "hoofdcategorie", "subcategorie", "indeling",     "subindeling"};

class ReferenceServicesTest : public support::SyncTest
{
protected:
    /// The reference tables' calls, in the order of the refresh chain.
    QStringList asked(const QStringList &of = sources) const
    {
        // The calls are gathered source by source, so the result tells what was asked of each
        // service and not when.
        QStringList calls;
        for (const QString &source : of) {
            for (const QString &call : called(source + ".*"))
                calls.append(source + '.' + call);
        }
        return calls;
    }

    int rows(const QString &table) const { return query("SELECT count(*) FROM " + table).toInt(); }
};

TEST_F(ReferenceServicesTest, AFirstStartStoresTheTablesWholeAndALaterOneAsksForTheChanges)
{
    // Nothing is installed before this start, so every table is still empty and gets fetched
    // whole.
    EXPECT_TRUE(start());
    EXPECT_THAT(asked(),
                ElementsAre("LokatieService.getData()", "DeelnemerService.getAllData()",
                            "BungalowparkService.getData()",
                            "AppartementencomplexService.getData()",
                            "HoofdcategorieService.getData()", "SubcategorieService.getData()",
                            "IndelingService.getData()", "SubindelingService.getData()"));
    for (const QString &table : tables)
        EXPECT_EQ(rows(table), island->records(table).size()) << qPrintable(table);

    quit();
    clock.advance(std::chrono::hours(1));
    server.clearCalls();
    // Read before the next start, which sends this stamp along and then stores a newer one.
    const QString stamp = storedStamp();
    island->change("deelnemer", 2, {{"telefoon", "0500-999999"}});
    island->change("lokatie", 1, {{"benaming", "Oosterhaven-Oost"}});
    EXPECT_TRUE(start(true));
    const QString changes = "getUpdatedData(" + stamp + ")";
    // The main categories are missing here: they are fetched only while their table is empty.
    // Three services ask for changes since the stamp; the other four fetch the whole table every
    // time.
    EXPECT_THAT(asked(), ElementsAre("LokatieService.getData()", "DeelnemerService." + changes,
                                     "BungalowparkService.getData()",
                                     "AppartementencomplexService.getData()",
                                     "SubcategorieService." + changes, "IndelingService." + changes,
                                     "SubindelingService.getData()"));
    EXPECT_EQ(query("SELECT telefoon FROM deelnemer WHERE deelnemer_id = 2"), "0500-999999");
    EXPECT_EQ(query("SELECT benaming FROM lokatie WHERE lokatie_id = 1"), "Oosterhaven-Oost");
    EXPECT_EQ(rows("deelnemer"), island->records("deelnemer").size());
}

TEST_F(ReferenceServicesTest, FetchesEverythingWhenForcedOrWhenTheTableWasEmpty)
{
    install();
    const QStringList choosing{"DeelnemerService", "HoofdcategorieService", "SubcategorieService",
                               "IndelingService"};
    const QString changes = "getUpdatedData(%1)";
    // Each case pairs a statement run before the start with the calls expected after it. Emptying
    // one table changes the call of that table's service alone; the first statement changes
    // nothing and serves as the comparison.
    const std::pair<QString, QStringList> cases[] = {
        {"SELECT 'nothing changed'",
         {"DeelnemerService." + changes, "SubcategorieService." + changes,
          "IndelingService." + changes}},
        {"DELETE FROM subcategorie",
         {"DeelnemerService." + changes, "SubcategorieService.getData()",
          "IndelingService." + changes}},
        {"DELETE FROM deelnemer",
         {"DeelnemerService.getAllData()", "SubcategorieService." + changes,
          "IndelingService." + changes}},
        {"DELETE FROM hoofdcategorie",
         {"DeelnemerService." + changes, "HoofdcategorieService.getData()",
          "SubcategorieService." + changes, "IndelingService." + changes}},
    };
    for (const auto &[change, expected] : cases) {
        // Every refresh stores a new stamp, so it is read again for each case and filled in for
        // %1.
        const QString stamp = storedStamp();
        query(change);
        EXPECT_TRUE(start(true));
        // Works on a copy, because replaceInStrings() changes the list it is called on and the
        // expected one is const.
        EXPECT_EQ(asked(choosing), QStringList(expected).replaceInStrings("%1", stamp))
            << qPrintable(change);
        // Whether the table was emptied or merely updated, it ends up complete.
        EXPECT_EQ(rows("subcategorie"), island->records("subcategorie").size());
        server.clearCalls();
    }

    island->changeSettings({{"forceer_volledige_app_data_update", "JA"}});
    EXPECT_TRUE(start(true));
    // The forced refresh fetches whole tables in spite of the stamp, but still passes over the
    // main categories, which are already there.
    EXPECT_THAT(asked(choosing),
                ElementsAre("DeelnemerService.getAllData()", "SubcategorieService.getData()",
                            "IndelingService.getData()"));
}

TEST_F(ReferenceServicesTest, TheLoadFillsTheCollectionsAndAnEmptyTableKeepsWhatTheyHeld)
{
    install();
    EXPECT_TRUE(start());
    // The "this->" is needed: the new variable hides the method of the same name from its own
    // initialiser.
    auto &model = this->model();
    EXPECT_EQ(model.lokatieCollection.source().size(), island->records("lokatie").size());
    EXPECT_EQ(model.subcategorieCollection.source().size(), island->records("subcategorie").size());
    EXPECT_EQ(model.indelingCollection.source().size(), island->records("indeling").size());
    EXPECT_EQ(model.subindelingCollection.source().size(), island->records("subindeling").size());
    ASSERT_EQ(model.hoofdcategorieCollection.source().size(), 10);
    EXPECT_EQ(model.hoofdcategorieCollection.source().first()->code, "OVERNACHTEN");
    // The parks end with a fixed row that the database does not have; the apartment complexes get
    // one row extra as well, hence the + 1 below.
    EXPECT_EQ(model.bungalowparkCollection.source().last()->benaming, "Geen Bungalowpark");
    EXPECT_EQ(model.appartementencomplexCollection.source().size(),
              island->records("appartementencomplex").size() + 1);

    // Watched only from here, so the events of the first load do not count.
    const auto &checked = watch<TableCheckedEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    query("DELETE FROM lokatie");
    query("DELETE FROM subindeling");
    request<LokatieReloadSignal>();
    request<SubindelingReloadSignal>();
    settle();
    ASSERT_THAT(checked, SizeIs(1)) << "An empty lowest level is not reported";
    EXPECT_EQ(checked[0].tableName, TABLE_NAME_LOKATIE);
    EXPECT_TRUE(checked[0].existing && checked[0].empty);
    // Both reloads report that they are done, also when there was nothing to load.
    EXPECT_THAT(loaded, SizeIs(2));
    // The table is empty by now, but the collection keeps the rows of the earlier load.
    EXPECT_EQ(model.lokatieCollection.source().size(), island->records("lokatie").size());
    EXPECT_FALSE(model.subindelingCollection.source().isEmpty());
}

TEST_F(ReferenceServicesTest, TheDeleteChecksRemoveOnlyTheRowsListedForTheirTable)
{
    install();
    // Row 903 names id 111 for the subcategories, while 111 is a classification: a check that
    // ignored the table name would delete the wrong row.
    query("INSERT INTO delete_history (delete_history_id, tablename, id) VALUES "
          "(901, 'SUBCATEGORIE', 11), (902, 'INDELING', 112), (903, 'SUBCATEGORIE', 111)");
    const auto &checked = watch<DataDeleteCheckedEvent>();
    request<SubcategorieDataDeleteCheckSignal>();
    request<IndelingDataDeleteCheckSignal>();
    settle();
    // Only asks that these two are among the events, since other checks may report as well.
    EXPECT_THAT(checked,
                IsSupersetOf({Field(&DataDeleteCheckedEvent::dataName, Data::DATA_SUB_CATEGORIE),
                              Field(&DataDeleteCheckedEvent::dataName, Data::DATA_INDELING)}));
    EXPECT_EQ(query("SELECT count(*) FROM subcategorie WHERE subcategorie_id = 11"), 0);
    // Looks for both ids at once: "111" means that 112 is gone and 111 is still there.
    EXPECT_EQ(query("SELECT group_concat(indeling_id) FROM indeling WHERE indeling_id IN "
                    "(111, 112)"),
              "111");
}

TEST_F(ReferenceServicesTest, AFailureTextOrAFaultEndsTheChainAtItsStep)
{
    install();
    const QString stamp = storedStamp();
    // The sub-classifications come last in the chain, so this change arrives only if a refresh
    // gets all the way through.
    island->change("subindeling", 1111, {{"benaming_nl", "Tot 6 personen"}});
    const auto &errors = watchErrors();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    // The first case breaks the chain halfway, the second at its very first step.
    const std::pair<QString, Misbehaviour> cases[] = {
        {"AppartementencomplexService", Misbehaviour::FailureText},
        {"LokatieService", Misbehaviour::Fault},
    };
    for (const auto &[source, how] : cases) {
        server.misbehave(source + ".*", how);
        EXPECT_TRUE(start(true));
        // Ends the misbehaviour before the next case, so that each case fails at its own service.
        server.heal();
    }
    // Only the failure text is shown as an error; the fault adds none.
    EXPECT_THAT(errors, ElementsAre("AppartementencomplexService: " + demo::failureText));
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_DATA_FAILED_TO_REFRESH_READ)));
    EXPECT_THAT(asked({"SubindelingService"}), IsEmpty());
    EXPECT_EQ(query("SELECT benaming_nl FROM subindeling WHERE subindeling_id = 1111"),
              "Tot 4 personen");
    // A refresh that breaks off keeps the old stamp, so the next one asks for everything since
    // then again.
    EXPECT_EQ(storedStamp(), stamp);
}

} // namespace
