/*
 * Tests how collage pictures are asked for during a sync, stored in collage_foto and loaded into
 * the CollageManager. A refresh sends five collage ids followed by five photo numbers to the demo
 * server. The server is made to answer with pictures, with none, or with a failure. The tests then
 * compare the calls, the stored rows, the error texts and the stamp of the last sync.
 */
#include "messages/sync/SyncSignals.h"
#include "models/home/CollageManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

const QString nextPictures = "ContentCollageService.getNextPictures";

class CollageTest : public support::SyncTest
{
protected:
    CollageManager &collage() { return get<CollageManager>(); }
    int stored() { return query("SELECT count(*) FROM collage_foto").toInt(); }
};

TEST_F(CollageTest, AFirstStartAsksForAndStoresTheNextPictureOfEachCollage)
{
    ASSERT_TRUE(start());
    const QStringList calls = called(nextPictures);
    ASSERT_THAT(calls, SizeIs(1));
    // The first five collages' ids, then the photo numbers shown, 4 each before any was loaded.
    EXPECT_THAT(calls[0].toStdString(), EndsWith(", 4, 4, 4, 4, 4)"));
    // A leading 0 is what a refresh sends when no collage is new, as the next test shows, so a
    // first start must begin with another id.
    EXPECT_THAT(calls[0].toStdString(), Not(StartsWith("getNextPictures(0,")));
    EXPECT_EQ(stored(), 5);
    for (int form = 1; form <= 5; ++form) {
        EXPECT_FALSE(collage().afbeelding(form).isEmpty()) << form;
        EXPECT_EQ(collage().fotonummer(form), 1u) << form;
    }
}

TEST_F(CollageTest, ALaterRefreshWithoutNewCollagesSendsOnlyThePhotoNumbers)
{
    install();
    ASSERT_TRUE(start());
    ASSERT_TRUE(start(true));
    // One call: five zeros because no collage is new, then photo number 1 for each form. The
    // answer moves form 1 on to photo 2.
    EXPECT_THAT(called(nextPictures), ElementsAre("getNextPictures(0, 0, 0, 0, 0, 1, 1, 1, 1, 1)"));
    EXPECT_EQ(collage().fotonummer(1), 2u);
}

TEST_F(CollageTest, AnAnswerWithoutPicturesKeepsTheStoredOnes)
{
    install();
    // Two shapes of an answer without pictures: a list with nothing in it, and one whose entries
    // are empty. Neither may fail the sync or cost a stored row.
    for (const QVariant &answer : {QVariant(QVariantList{}), QVariant(QVariantList{{}, {}})}) {
        server.addMethod("ContentCollageService", "getNextPictures",
                         [answer](const QVariantList &) { return answer; });
        EXPECT_TRUE(start(true));
        EXPECT_EQ(stored(), 5);
    }
}

TEST_F(CollageTest, AFailureTextIsShownAndEndsTheRefresh)
{
    install();
    const auto &errors = watchErrors();
    server.misbehave(nextPictures, demo::Misbehaviour::FailureText);
    // Taken before the refresh that fails. An unchanged stamp shows that the sync didn't count as
    // done, and the five pictures stay as they were.
    const QString stamp = storedStamp();
    start(true);
    EXPECT_THAT(errors, Contains("ContentCollageService: " + demo::failureText));
    EXPECT_EQ(storedStamp(), stamp);
    EXPECT_EQ(stored(), 5);
}

TEST_F(CollageTest, AFaultIsToldByItsDetailOrWithoutOneByItsText)
{
    install();
    const auto &errors = watchErrors();
    // Each round replaces the server's method, so the errors arrive in the order of the details.
    for (const QString detail : {"Demoserver", ""}) {
        // A gateway whose error details are off sends none.
        server.addMethod("ContentCollageService", "getNextPictures",
                         [detail](const QVariantList &) -> QVariant {
                             throw platform::RemotingFault{"12", "Bestand ontbreekt", detail};
                         });
        start(true);
    }
    EXPECT_THAT(errors, ElementsAre("ContentCollageService: Demoserver",
                                    "ContentCollageService: Bestand ontbreekt"));
}

TEST_F(CollageTest, TheLoadTakesOnlyTheFiveForms)
{
    install();
    query("DELETE FROM collage_foto");
    // Forms 0 and 6 lie outside 1 to 5 and are passed over. Form 2 has two rows, of which photo 9
    // is the one kept. Form 1 has no row, so it has no picture and stays at photo number 4.
    query("INSERT INTO collage_foto (formuliernummer, fotonummer, afbeelding) VALUES "
          "(0, 7, x'01'), (6, 7, x'02'), (2, 3, x'03'), (2, 9, x'04')");
    ASSERT_TRUE(start());
    EXPECT_EQ(collage().afbeelding(2), QByteArray("\x04"));
    EXPECT_EQ(collage().fotonummer(2), 9u);
    EXPECT_TRUE(collage().afbeelding(1).isEmpty());
    EXPECT_EQ(collage().fotonummer(1), 4u);
}

} // namespace
