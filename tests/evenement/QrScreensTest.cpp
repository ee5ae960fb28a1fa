/*
 * Plays the QR scan from the event screen to the result popup, with a saved picture as the camera
 * image. A test first writes its picture and installs a scanner over it, then opens the screens,
 * so the code has to be chosen before the scan starts. The popups are checked together with the
 * events behind them: the lookup of the code and the record of the scan. The parameterised part at
 * the end goes through the explanation and the result again, for a screenshot of each.
 */
#include "demo/island/pictures/QrCode.h"
#include "messages/content/MediaEvents.h"
#include "messages/evenement/EvenementEvents.h"
#include "models/ApplicationModel.h"
#include "models/content/KindCollections.h"
#include "models/evenement/EvenementManager.h"
#include "platform/scanner/QrScanner.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

/// The camera sees one code; the visitor scans on De Kotter's slide.
class QrScreensTest : public support::IslandUiTest
{
protected:
    void see(const QString &code)
    {
        EXPECT_TRUE(demo::qrCodePicture(code).save(picture));
        scanning = platform::makeQrScanning(picture);
    }

    void scanOnTheFirstListing()
    {
        launch();
        scanOnTheFirstListingAgain();
    }

    void scanOnTheFirstListingAgain()
    {
        probe();
        goTo(Section::VIEW_MAINMENU);
        // Index 1 has to survive the whole scan: the first test reads it back from the manager
        // after the result is shown.
        model().evenementManager1.currentEvenementIndex = 1;
        tap("btnEvenement1");
        tap("btnScan");
        // A failed ASSERT here ends only this helper, not the test that called it; the caller then
        // runs on into its own wait.
        ASSERT_TRUE(shows("PopupQrScannerView"));
        tap("btnScannen");
    }

    QString picture = storage.filePath("code.png");
};

TEST_F(QrScreensTest, OneScanGivesOneLookupOneRecordAndOneResultOverTheEventScreen)
{
    see("CULINAIR-KOTTER");
    // Both watches start before the scan, and they are references to lists that keep growing, so
    // the same names can be read again after the rotation.
    const auto &lookups = watch<ContentGetByQrCodeEvent>();
    const auto &records = watch<SaveScannedQrCodeEvent>();
    scanOnTheFirstListing();
    // The result does not come with the tap itself, so the condition settles the application on
    // every try until the popup is there.
    ASSERT_TRUE(support::waitUntil([&] {
        settle();
        return shows("PopupQrCodeScannedView");
    }));
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(text("lblTekst"), "\n\rDe QR-code is herkend.\n\nU heeft nu recht op uw korting.\n"
                                "Toon deze tekst aan uw aanbieder.\n");
    EXPECT_THAT(lookups, SizeIs(1));
    EXPECT_THAT(records,
                ElementsAre(AllOf(Field(&SaveScannedQrCodeEvent::scanned_string, "CULINAIR-KOTTER"),
                                  Field(&SaveScannedQrCodeEvent::deelnemer_id, 1201u))));
    EXPECT_EQ(model().evenementManager1.currentIndex(), 1u);
    screenshot("qr-recognised");

    // A rotation may neither stack a second popup nor look the code up again, which is why the
    // lookups are counted once more after closing.
    rotate();
    EXPECT_TRUE(shows("PopupQrCodeScannedView"));
    EXPECT_THAT(findAll("PopupQrCodeScannedView"), SizeIs(1));
    tap("btnClose");
    EXPECT_FALSE(shows("PopupQrCodeScannedView"));
    EXPECT_THAT(lookups, SizeIs(1));
}

TEST_F(QrScreensTest, AScanAfterASearchIsJudgedOnTheSlidesOwnListing)
{
    see("CULINAIR-KOTTER");
    launch();
    goTo(Section::VIEW_MAINMENU);
    // The search's reads by id fill the kinds' collections with what it found.
    tap("btnZoeken");
    type("strand");
    press(Qt::Key_Return);
    ASSERT_EQ(screen(), "ContentZoekResultatenListView");
    const auto &found = model().contentEtenEnDrinkenCollection.rows();
    ASSERT_FALSE(found.isEmpty());
    // Precondition of the test: the search left rows in the collection, but not 1201. A scan
    // judged on these rows could not produce the record expected below.
    EXPECT_FALSE(
        std::ranges::any_of(found, [](const auto &row) { return row->content_id == 1201; }));
    const auto &records = watch<SaveScannedQrCodeEvent>();
    // The application already runs, so this variant leaves out launch().
    scanOnTheFirstListingAgain();
    ASSERT_TRUE(support::waitUntil([&] {
        settle();
        return shows("PopupQrCodeScannedView");
    }));
    EXPECT_THAT(text("lblTekst").toStdString(), HasSubstr("De QR-code is herkend."));
    EXPECT_THAT(records, ElementsAre(Field(&SaveScannedQrCodeEvent::deelnemer_id, 1201u)));
}

TEST_F(QrScreensTest, AnotherCodeIsNotRecognisedAndRecordsNothing)
{
    see("IETS-ANDERS");
    const auto &records = watch<SaveScannedQrCodeEvent>();
    scanOnTheFirstListing();
    ASSERT_TRUE(support::waitUntil([&] {
        settle();
        return shows("PopupQrCodeScannedView");
    }));
    EXPECT_EQ(text("lblTekst"),
              "\n\rDe QR-code is helaas niet herkend.\n\nU heeft geen recht op de korting.");
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(QrScreensTest, TheExplanationCancelsAndAPictureWithoutACodeLeadsBack)
{
    // A white picture holds no code. It is saved directly because see() would draw one.
    QImage blank(200, 200, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(picture));
    scanning = platform::makeQrScanning(picture);
    launch();
    goTo(Section::VIEW_MAINMENU);
    model().evenementManager1.currentEvenementIndex = 1;
    tap("btnEvenement1");
    tap("btnScan");
    // A rotation keeps the explanation open.
    rotate();
    EXPECT_TRUE(shows("PopupQrScannerView"));
    tap("btnCancel");
    EXPECT_FALSE(shows("PopupQrScannerView"));
    tap("btnScan");
    tap("btnScannen");
    ASSERT_TRUE(support::waitUntil([&] {
        settle();
        return screen() == "ContentEvenementView";
    }));
    // With nothing read there is no verdict at all, neither the recognised text nor the refusal.
    EXPECT_FALSE(shows("PopupQrCodeScannedView"));
}

using QrLookTest = support::EveryViewState<QrScreensTest>;
IN_EVERY_VIEW_STATE(QrLookTest);

TEST_P(QrLookTest, ShowsTheExplanationAndTheResult)
{
    see("CULINAIR-KOTTER");
    launch();
    probe();
    model().evenementManager1.currentEvenementIndex = 1;
    goTo(Section::VIEW_MAINMENU);
    // The event screen is opened by its section here and not by its button, so the test points the
    // model at the manager itself.
    model().evenementManager = &model().evenementManager1;
    goTo(Section::VIEW_EVENEMENT);
    tap("btnScan");
    screenshot("qr-explanation");
    tap("btnScannen");
    ASSERT_TRUE(support::waitUntil([&] {
        settle();
        return shows("PopupQrCodeScannedView");
    }));
    screenshot("qr-result");
}

} // namespace
