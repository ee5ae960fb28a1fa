/*
 * Lets a scanner read a code from a saved picture in place of a camera, and follows that code to
 * the server or the local table. The first test uses the scanner alone, and the others go through
 * the scan of an event's slide. There the code read and the slide's listing arrive separately, and
 * the verdict needs both. The scanning to use is set in the fixture's constructor, so it is in
 * place before a test starts the application.
 */
#include "platform/scanner/QrScanner.h"
#include "demo/island/pictures/QrCode.h"
#include "messages/content/MediaEvents.h"
#include "models/evenement/EvenementManager.h"
#include "models/evenement/QrCodeScan.h"
#include "support/SyncTest.h"

#include <QImage>
#include <QSignalSpy>

using namespace kelvaro;
using namespace testing;

namespace {

/// The camera sees the code of De Kotter's slide, as the demo server saves it.
class QrScannerTest : public support::SyncTest
{
protected:
    QrScannerTest()
    {
        // The picture has to be on disk before a scanner opens it.
        EXPECT_TRUE(demo::qrCodePicture("CULINAIR-KOTTER").save(picture));
        scanning = platform::makeQrScanning(picture);
    }

    // Set before the constructor's body runs, which already uses it. The storage belongs to the
    // base class and exists by then.
    QString picture = storage.filePath("code.png");
};

TEST_F(QrScannerTest, APictureIsDecodedAndOneWithoutACodeIsGivenUp)
{
    ASSERT_TRUE(scanning->isSupported());
    const auto scanner = scanning->createScanner();
    // Connected before open(), so that no signal can be missed.
    const QSignalSpy scanned(scanner.get(), &platform::QrScanner::scanned);
    scanner->open();
    ASSERT_TRUE(support::waitUntil([&] { return !scanned.isEmpty(); }));
    EXPECT_EQ(scanned.first().first().toString(), "CULINAIR-KOTTER");

    // A plain white picture has no code to find, so the scanner gives up by itself and reports a
    // cancellation.
    QImage blank(200, 200, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(storage.filePath("blank.png")));
    const auto blind = platform::makeQrScanning(storage.filePath("blank.png"))->createScanner();
    const QSignalSpy cancelled(blind.get(), &platform::QrScanner::cancelled);
    blind->open();
    EXPECT_TRUE(support::waitUntil([&] { return !cancelled.isEmpty(); }));
    // A scan ends once.
    blind->cancel();
    EXPECT_EQ(cancelled.size(), 1);
}

TEST_F(QrScannerTest, AScannedCodeIsRecordedOnceOnTheServerOrElseOnTheDevice)
{
    install();
    ASSERT_TRUE(start());
    probe();
    QrCodeScan &scan = get<QrCodeScan>();
    const auto &lookups = watch<ContentGetByQrCodeEvent>();
    std::vector<bool> verdicts;
    // Shared by both scans, so the list grows by one verdict per scan.
    const auto judge = [&](bool recognised) { verdicts.push_back(recognised); };

    // The slide of De Kotter, whose listing is asked for once the code has been read: the verdict
    // waits for the listing.
    EvenementManager &manager = model().evenementManager1;
    // Only the index is set. The listing is not asked for until open() is called further down.
    manager.currentEvenementIndex = 1;
    bool scanned = false;
    // The last callback tells that the code has been read. At that moment the listing is still
    // missing, so there is no verdict yet.
    scan.scan(manager, judge, {}, [&] { scanned = true; });
    ASSERT_TRUE(support::waitUntil([&] { return scanned; }));
    EXPECT_THAT(verdicts, IsEmpty());
    manager.open(model());
    settle();
    EXPECT_THAT(verdicts, ElementsAre(true));
    EXPECT_THAT(lookups, SizeIs(1));
    ASSERT_THAT(called("QrCodeScannedTotalService.addData"), SizeIs(1));
    EXPECT_TRUE(called("QrCodeScannedTotalService.addData")[0].startsWith(
        "addData(CULINAIR-KOTTER, 1201, "));

    // From here on the probe fails and the application counts as offline.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    probe();
    // The listing is still held from the first scan, so this one needs no open(). The number of
    // server calls stays at 1 and the scan becomes a row in the local table.
    scan.scan(manager, judge, {});
    settle();
    EXPECT_THAT(verdicts, ElementsAre(true, true));
    EXPECT_THAT(called("QrCodeScannedTotalService.addData"), SizeIs(1));
    EXPECT_EQ(query("SELECT qr_code || '/' || deelnemer_id FROM qr_code_scanned"),
              "CULINAIR-KOTTER/1201");
}

TEST_F(QrScannerTest, WithoutScanningNothingOpens)
{
    // Made without a picture, which counts as no support for scanning. It has to replace the
    // fixture's one before the start.
    scanning = std::make_unique<platform::PictureScanning>();
    ASSERT_TRUE(start());
    QrCodeScan &scan = get<QrCodeScan>();
    EXPECT_FALSE(scan.isSupported());
    bool answered = false;
    // Both callbacks set the same flag, so a call of either one would fail the test.
    scan.scan(
        model().evenementManager1, [&](bool) { answered = true; }, [&] { answered = true; });
    settle();
    EXPECT_FALSE(answered);
}

} // namespace
