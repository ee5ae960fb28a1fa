#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "models/evenement/EvenementManager.h"
#include "models/evenement/QrCodeScan.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

class QrCodeTest : public support::SyncTest
{
protected:
    void SetUp() override
    {
        install();
        ASSERT_TRUE(start());
        probe();
    }

    void offline()
    {
        server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
        probe();
    }

    void record(const QString &code, quint32 id)
    {
        dispatch(SaveScannedQrCodeEvent{code, id});
        settle();
    }

    QStringList sent() { return called("QrCodeScannedTotalService.addData"); }
    /// By code: calls that overlap are answered in any order.
    QString localRows()
    {
        return query("SELECT group_concat(row, ' ') FROM (SELECT qr_code || '/' || deelnemer_id "
                     "|| '/' || geo_lat AS row FROM qr_code_scanned ORDER BY qr_code)")
            .toString();
    }

    /// The manager of the culinary event, at the slide of De Kotter (1201).
    EvenementManager &atTheKotter()
    {
        EvenementManager &manager = model().evenementManager1;
        manager.currentEvenementIndex = 1;
        manager.open(model());
        return manager;
    }
};

TEST_F(QrCodeTest, ACodeIsRecognisedOnlyOnItsOwnListingExactly)
{
    const auto &answers = watch<VermeldingQrCodeLoadedEvent>();
    for (const auto &[code, id] : {std::pair{"CULINAIR-KOTTER", 1201u},
                                   {"culinair-kotter", 1201u},
                                   {"CULINAIR-KOTTER ", 1201u},
                                   {"CULINAIR-KOTTER", 1203u}})
        dispatch(ContentGetByQrCodeEvent{code, id});
    settle();
    ASSERT_THAT(answers, SizeIs(4));
    ASSERT_TRUE(answers[0].content);
    EXPECT_EQ(answers[0].content->content_id, 1201u);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(answers[i].content) << i;
}

TEST_F(QrCodeTest, AScanGoesToTheServerAndOtherwiseStaysOnTheDevice)
{
    // Without a known position the scan is at 0, 0.
    record("CULINAIR-KOTTER", 1201);
    ASSERT_THAT(sent(), SizeIs(1));
    EXPECT_THAT(sent()[0].toStdString(),
                HasSubstr("CULINAIR-KOTTER, 1201, 2026-06-17 11:01:00, 0, 0, Phone-AND-2.2.0)"));
    EXPECT_EQ(localRows(), "");

    // A failure text or a fault counts as not sent; each call keeps its own values.
    server.misbehave("QrCodeScannedTotalService.addData", demo::Misbehaviour::FailureText);
    dispatch(SaveScannedQrCodeEvent{"CULINAIR-KWELDER", 1203});
    dispatch(SaveScannedQrCodeEvent{"CULINAIR-PAAL8", 1207});
    settle();
    server.misbehave("QrCodeScannedTotalService.addData", demo::Misbehaviour::Fault);
    record("CULINAIR-KORENSCHOOF", 1601);
    EXPECT_EQ(localRows(), "CULINAIR-KORENSCHOOF/1601/0 CULINAIR-KWELDER/1203/0 "
                           "CULINAIR-PAAL8/1207/0");

    // Without a connection nothing is sent, now or later; the same code twice is two rows.
    server.heal();
    offline();
    server.clearCalls();
    record("CULINAIR-KOTTER", 1201);
    record("CULINAIR-KOTTER", 1201);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(query("SELECT count(*) FROM qr_code_scanned WHERE qr_code = 'CULINAIR-KOTTER'"), 2);
    EXPECT_EQ(
        query("SELECT count(*) FROM qr_code_scanned WHERE tijdstip GLOB "
              "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'"),
        5);
    probe();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(QrCodeTest, OneScanIsLookedUpOnceAndRecordedAtMostOnce)
{
    EvenementManager &manager = atTheKotter();
    QrCodeScan &scan = get<QrCodeScan>();
    const auto &lookups = watch<ContentGetByQrCodeEvent>();
    std::vector<bool> verdicts;
    // The slide's listing has not arrived yet: the scan waits for it.
    scan.start(manager, "CULINAIR-KOTTER",
               [&](bool recognised) { verdicts.push_back(recognised); });
    EXPECT_THAT(lookups, IsEmpty());
    settle();
    EXPECT_THAT(lookups, SizeIs(1));
    // Another delivery of the listing, as a returning event screen asks, starts nothing.
    dispatch(ContentGetByIdEvent{"ETEN_EN_DRINKEN", "(1201)"});
    settle();
    EXPECT_THAT(lookups, SizeIs(1));
    EXPECT_THAT(verdicts, ElementsAre(true));
    EXPECT_THAT(sent(), SizeIs(1));
    EXPECT_THAT(sent()[0].toStdString(), HasSubstr("CULINAIR-KOTTER, 1201,"));

    // A code of another listing is not recognised, and is not recorded.
    scan.start(manager, "CULINAIR-KWELDER",
               [&](bool recognised) { verdicts.push_back(recognised); });
    settle();
    EXPECT_THAT(verdicts, ElementsAre(true, false));
    EXPECT_THAT(sent(), SizeIs(1));
}

} // namespace
