/*
 * Calls a demo server through the remoting client and compares the answers with the tables of the
 * island that the server was given. The fixture publishes the island once; the tests then read or
 * change the island directly and ask the same thing through the client. Changes made after
 * publishing must therefore show up in later answers.
 */
#include "demo/island/Publish.h"

#include "demo/DemoServer.h"
#include "demo/island/Island.h"
#include "platform/http/HttpClient.h"
#include "platform/remoting/RemotingClient.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

namespace {

using platform::amf::Object;

class PublishTest : public testing::Test
{
protected:
    PublishTest() { demo::publish(island, server); }

    // Waits until the client is idle, because the handler writes to a local variable by reference.
    // No fault handler is given, so a failed call comes back as an invalid QVariant and fails in
    // the caller's comparison.
    QVariant call(const QString &source, const QString &method, const QVariantList &arguments = {})
    {
        QVariant answer;
        client.call({"amfphp", source, method, arguments},
                    [&](const QVariant &result) { answer = result; });
        EXPECT_TRUE(support::waitUntil([this] { return client.isIdle(); }));
        return answer;
    }

    support::ManualClock clock;
    demo::Island island{[this] { return clock.now(); }};
    demo::DemoServer server;
    platform::HttpClient http{clock};
    platform::RemotingClient client{http, server.gatewayUrl()};
};

TEST_F(PublishTest, AnswersWithWholeTablesAndWithTheirChanges)
{
    EXPECT_EQ(call("ContentService", "getAllForApp").toList().size(),
              island.records("content").size());
    for (const QString kind :
         {"Overnachten", "EtenEnDrinken", "Bedrijven", "Winkelen", "Agenda", "Activiteiten",
          "Hulpdiensten", "OverVorla", "Evenement", "Collage"}) {
        // An empty list gives an invalid first value with an empty alias, so a service without
        // records fails here too.
        const auto records = call("Content" + kind + "Service", "getAllByHoofdcategorie").toList();
        EXPECT_EQ(records.value(0).value<Object>().alias, QString("vo.Content" + kind + "VO"));
    }

    island.change("deelnemer", 101, {{"achternaam", "Jansen"}});
    island.changeSettings({{"blokkeer_app_data_update", "JA"}});
    // One participant was changed, so one record is expected and not the whole table.
    EXPECT_EQ(call("DeelnemerService", "getUpdatedData", {"2026-06-17 10:00:00"}).toList().size(),
              1);
    EXPECT_EQ(call("SettingService", "getData").value<Object>().value("blokkeer_app_data_update"),
              "JA");
}

TEST_F(PublishTest, ServesPicturesAndFilesAndKeepsScans)
{
    EXPECT_EQ(call("ContentService", "getAfbeelding", {1001, 2}).value<Object>().value("picture"),
              island.picture(1001, 2));

    bool fetched = false;
    http.get(island.record("content", 1201).value("gekoppeld_bestand_url").toString(),
             [&](const platform::HttpResponse &response) {
                 fetched = response.body.contains("Wijnkaart");
             },
             {});
    EXPECT_TRUE(support::waitUntil([this] { return http.isIdle(); }));
    EXPECT_TRUE(fetched);

    call("QrCodeScannedTotalService", "addData",
         {"CULINAIR-PAAL8", 1207, "2026-06-17 10:00:00", 0, 0, ""});
    const auto scans = call("QrCodeScannedTotalService", "getData").toList();
    // The number 1207 went out, but text is expected back, in the third row.
    EXPECT_EQ(scans.value(2).value<Object>().value("deelnemer_id"), "1207");
}

} // namespace
