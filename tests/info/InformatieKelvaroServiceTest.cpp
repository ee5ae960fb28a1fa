/*
 * Follows one information text from the demo server through the local database into the model. The
 * tests change the server's records or its behaviour, run a start or a reload, and then compare
 * table, model and events.
 */
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "support/SyncTest.h"
#include "vo/info/InformatieKelvaroVO.h"

using namespace kelvaro;
using namespace testing;
using demo::Misbehaviour;

namespace {

using InformatieKelvaroServiceTest = support::SyncTest;

TEST_F(InformatieKelvaroServiceTest, KeepsTheLastTextOfTheServerAndReadsItAtStart)
{
    const QString text =
        island->records("informatie_kelvaro").first().value("informatie").toString();
    EXPECT_TRUE(start());
    ASSERT_TRUE(model().informatieKelvaro);
    EXPECT_EQ(model().informatieKelvaro->informatie, text);
    EXPECT_THAT(text.toStdString(), HasSubstr("Welkom op Vorla"));

    // The server now has a second record, yet the local table must still hold one row, with id 1:
    // the new text takes the place of the old one.
    island->add("informatie_kelvaro", {{"informatie", "<p>Tweede</p>"}});
    EXPECT_TRUE(start(true));
    EXPECT_EQ(query("SELECT informatie FROM informatie_kelvaro WHERE informatie_id = 1"),
              "<p>Tweede</p>");
    EXPECT_EQ(query("SELECT count(*) FROM informatie_kelvaro"), 1);
}

TEST_F(InformatieKelvaroServiceTest, AFailureKeepsTheStoredTextAndAnEmptyTableGivesAnEmptyOne)
{
    install();
    const auto &errors = watchErrors();
    const QVariant stored = query("SELECT informatie FROM informatie_kelvaro");
    for (const auto how :
         {Misbehaviour::FailureText, Misbehaviour::Fault, Misbehaviour::UnfitRecord}) {
        server.misbehave("InformatieKelvaroService.*", how);
        start(true);
        EXPECT_EQ(query("SELECT informatie FROM informatie_kelvaro"), stored);
    }
    // Three bad answers were given, but only the failure text reaches this list.
    EXPECT_THAT(errors, ElementsAre("InformatieKelvaroService: " + demo::failureText));

    // An empty table is no error: the reload still reports loaded data, with an empty text.
    query("DELETE FROM informatie_kelvaro");
    auto &loaded = watch<DataLoadedEvent>();
    request<InformatieKelvaroReloadSignal>();
    settle();
    ASSERT_THAT(loaded, SizeIs(1));
    EXPECT_EQ(model().informatieKelvaro->informatie, "");

    // Without the table the reading itself fails, so no second loaded event comes and the error
    // list grows to two.
    query("DROP TABLE informatie_kelvaro");
    request<InformatieKelvaroReloadSignal>();
    settle();
    EXPECT_THAT(loaded, SizeIs(1));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith("InformatieKelvaroService\t: ")) << qPrintable(errors[1]);
}

} // namespace
