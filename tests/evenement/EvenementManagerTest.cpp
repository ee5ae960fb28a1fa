/*
 * Checks how an event's numbered slots become a ring of slides, and how the manager keeps the
 * current slide and its listing together. Setting the event builds the slides; opening or stepping
 * then returns the picture and, for a slide with a listing, asks for that listing by an event. The
 * listing comes back later and is accepted only if it belongs to the slide shown. The last test
 * stands apart and checks up to which moment an event is valid.
 */
#include "models/evenement/EvenementManager.h"
#include "messages/content/ContentEvents.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

/// An event whose slots 4, 6 and 21 have pictures; slot 4 links food and drink with a code, slot 6
/// a shop without one, slot 21 nothing.
ContentEvenementVO event(bool mainPicture)
{
    ContentEvenementVO evenement;
    // Without a main picture the field keeps its default, and slot 4 becomes the first slide.
    if (mainPicture)
        evenement.afbeelding_main = "main";
    evenement.afbeelding_button = "tile";
    const auto fill = [&](int number, const char *picture, quint32 listing, quint32 category,
                          const char *code) {
        // Slots are numbered from 4 but stored from 0: number 6 is at index 2 and number 21 at
        // index 17. A number below 4 would fall outside the array.
        auto &slot = evenement.slots[number - 4];
        slot.afbeelding = picture;
        slot.qr_code_vermelding_id = listing;
        slot.hoofdcategorie_id = category;
        slot.qr_code_tekst = code;
        slot.titel = QString("slot %1").arg(number);
    };
    fill(4, "four", 1201, 2, "CULINAIR-KOTTER");
    // Index 1 is slot number 5.
    evenement.slots[1].qr_code_vermelding_id = 1203; // A listing without a picture makes no slide.
    fill(6, "six", 1601, 4, "");
    fill(21, "twentyone", 0, 0, "");
    return evenement;
}

class EvenementManagerTest : public support::SyncTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    EvenementManager &manager() { return model().evenementManager1; }
    std::shared_ptr<ContentVO> listing(quint32 id)
    {
        // The id is enough, since it is what ties a listing to its slide.
        auto content = std::make_shared<ContentVO>();
        content->content_id = id;
        return content;
    }
};

TEST_F(EvenementManagerTest, BuildsItsSlidesAndStepsRoundThem)
{
    manager().heeftQrCodeScannen = true;
    manager().setVermeldingen(event(true));
    QStringList titles;
    for (const auto &slide : manager().vermeldingen())
        titles.append(slide.titel + '@' + QString::number(slide.index));
    // The main picture comes first under a title of its own. Slot 5 is skipped without leaving a
    // gap, so the indexes run from 0 to 3.
    EXPECT_THAT(titles, ElementsAre("Hoofdafbeelding@0", "slot 4@1", "slot 6@2", "slot 21@3"));
    EXPECT_EQ(manager().maxIndex(), 3);

    const auto &asked = watch<ContentGetByIdEvent>();
    // From index 0 a step back wraps to 3, the last slide, and the next step forward wraps to 0
    // again.
    EXPECT_EQ(manager().getPreviousImage(model()), "twentyone");
    EXPECT_FALSE(manager().isVermeldingImage());
    EXPECT_EQ(manager().getNextImage(model()), "main");
    EXPECT_EQ(manager().getNextImage(model()), "four");
    // Slot 4 has a code and shows the button. Slot 6 has a listing but an empty code, so there the
    // button stays away.
    EXPECT_TRUE(manager().showButtonQrCode());
    EXPECT_EQ(manager().getNextImage(model()), "six");
    EXPECT_TRUE(manager().isVermeldingImage());
    EXPECT_FALSE(manager().showButtonQrCode());
    // Five steps give two requests: the slides "twentyone" and "main" have no listing. Category 2
    // is asked for as ETEN_EN_DRINKEN and 4 as WINKELEN, each id as a text in brackets.
    EXPECT_THAT(
        asked,
        ElementsAre(AllOf(Field(&ContentGetByIdEvent::hoofdcategorie_code, "ETEN_EN_DRINKEN"),
                          Field(&ContentGetByIdEvent::idString, "(1201)")),
                    AllOf(Field(&ContentGetByIdEvent::hoofdcategorie_code, "WINKELEN"),
                          Field(&ContentGetByIdEvent::idString, "(1601)"))));
    // Index 9 lies beyond the last slide and gives empty bytes.
    EXPECT_EQ(manager().getImageAt(9), QByteArray());

    // Without a main picture the first slot leads.
    manager().setVermeldingen(event(false));
    EXPECT_EQ(manager().getMainImage(), "four");
}

TEST_F(EvenementManagerTest, AListingBelongsToItsSlideAloneAndIsLookedUpOnOpening)
{
    manager().setVermeldingen(event(false));
    const auto &asked = watch<ContentGetByIdEvent>();
    // The first slide links a listing, and opening asks for it.
    manager().currentEvenementIndex = 0;
    EXPECT_EQ(manager().open(model()), "four");
    EXPECT_THAT(asked, ElementsAre(Field(&ContentGetByIdEvent::idString, "(1201)")));

    // Another slide's listing, arriving late, is not taken.
    manager().setCurrentContent(listing(1601));
    EXPECT_FALSE(manager().currentContent());
    manager().setCurrentContent(listing(1201));
    ASSERT_TRUE(manager().currentContent());
    // The old listing is dropped by the step itself, before the new slide's listing can arrive.
    manager().getNextImage(model());
    EXPECT_FALSE(manager().currentContent());

    // A resume slide beyond the list opens the first.
    manager().currentEvenementIndex = 40;
    EXPECT_EQ(manager().open(model()), "four");
}

TEST_F(EvenementManagerTest, AnEventWithoutSlidesOrTilePictureShowsNothing)
{
    // Filled first, so that the second call has slides and a tile picture to clear.
    manager().setVermeldingen(event(true));
    ContentEvenementVO empty;
    manager().setVermeldingen(empty);
    EXPECT_TRUE(manager().imageButton().isEmpty());
    EXPECT_FALSE(manager().showButtonIndex());
    // The index of the last slide, so none gives -1 and the type has to be signed.
    EXPECT_EQ(manager().maxIndex(), -1);
    EXPECT_EQ(manager().getNextImage(model()), QByteArray());
    EXPECT_EQ(manager().getPreviousImage(model()), QByteArray());
    EXPECT_EQ(manager().open(model()), QByteArray());
    // A blank slide with id 0 stands in for the missing one.
    EXPECT_EQ(manager().huidigeVermelding().content_id, 0u);
}

TEST(EvenementValidityTest, AnEventHoldsThroughItsLastDayByTheDevicesCalendar)
{
    const QDateTime now = support::at("2026-06-17 23:30:00");
    // At 23:30 on the 17th an end on that day still holds, even one written with the time
    // 00:00:00, because the day decides and not the hour. A zero date, an empty text and a word
    // are no dates and give false.
    const std::pair<const char *, bool> cases[] = {
        {"2026-06-17", true},          {"2026-06-16", false}, {"2026-06-17 00:00:00", true},
        {"0000-00-00", false},         {"", false},           {"morgen", false},
        {"2026-06-18 10:00:00", true},
    };
    for (const auto &[einde, valid] : cases) {
        ContentEvenementVO evenement;
        // Two weeks after the moment asked about. The start does not count, otherwise every case
        // would be false.
        evenement.datum_start = "2026-07-01";
        evenement.datum_einde = einde;
        EXPECT_EQ(evenement.isGeldig(now), valid) << einde;
    }
    ContentEvenementVO absent;
    EXPECT_FALSE(absent.isGeldig(now));
}

} // namespace
