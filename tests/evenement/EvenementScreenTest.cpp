/*
 * Drives the event screens as a visitor would: by buttons, swipes, the index and the way back from
 * a detail page. After each step the screen is compared with the manager, which holds the slides,
 * the current index and the listing of the slide shown. The buttons are read as one list, so a
 * test sees at once which ones the slide allows. The final test takes pictures of the same screens
 * in different view states.
 */
#include "messages/content/ContentEvents.h"
#include "models/ApplicationModel.h"
#include "models/evenement/EvenementManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

class EvenementScreenTest : public support::IslandUiTest
{
protected:
    EvenementManager &manager() { return model().evenementManager1; }

    void open()
    {
        launch();
        goTo(Section::VIEW_MAINMENU);
        tap("btnEvenement1");
    }
    /// As the first tile does, in every arrangement of the main menu.
    void reopen()
    {
        // Passing through the main menu makes the event screen open anew, even when it is already
        // showing. The event has to be chosen before that screen opens.
        goTo(Section::VIEW_MAINMENU);
        model().evenementManager = &manager();
        goTo(Section::VIEW_EVENEMENT);
    }

    bool enabled(const QString &name) { return find(name)->isEnabled(); }
    // A disabled button leaves "-" in its place, so the expected list always has four entries in
    // the same order.
    QStringList buttonStates()
    {
        QStringList states;
        for (const char *name : {"btnIndex", "btnScan", "btnMapmarker", "btnDetails"})
            states.append(enabled(name) ? name : "-");
        return states;
    }
    // The raw bytes given to the image item, which can be compared directly with those of a slide.
    QByteArray picture() { return find("imgEvenement")->property("bytes").toByteArray(); }
};

TEST_F(EvenementScreenTest, PagesByButtonsAndSwipesAndOpensTheSlidesListing)
{
    open();
    EXPECT_EQ(screen(), "ContentEvenementView");
    const int slides = int(manager().vermeldingen().size());
    // The slides come from the demo data, and the steps below need several of them.
    ASSERT_GT(slides, 3);
    EXPECT_EQ(picture(), manager().vermeldingen().at(0).afbeelding);
    // The first slide is the main picture. It has no listing, so scanning, map and details are
    // off.
    EXPECT_THAT(buttonStates(), ElementsAre("btnIndex", "-", "-", "-"));

    tap("buttons/btnBack");
    // A step back from index 0 wraps to the last slide, and the next step forward returns to 0.
    EXPECT_EQ(manager().currentIndex(), quint32(slides - 1));
    tap("btnNext");
    EXPECT_EQ(manager().currentIndex(), 0u);
    // A drag to the left goes on one slide, a drag to the right goes back one.
    drag("scroller", {-150, 0});
    EXPECT_EQ(manager().currentIndex(), 1u);
    EXPECT_EQ(picture(), manager().vermeldingen().at(1).afbeelding);
    EXPECT_THAT(buttonStates(), ElementsAre("btnIndex", "btnScan", "btnMapmarker", "btnDetails"));
    ASSERT_TRUE(manager().currentContent());
    EXPECT_EQ(manager().currentContent()->content_id, manager().vermeldingen().at(1).content_id);

    drag("scroller", {150, 0});
    EXPECT_EQ(manager().currentIndex(), 0u);
    EXPECT_FALSE(manager().currentContent());
    // Back to slide 1, as the details button needs a listing to open.
    tap("btnNext");

    tap("btnDetails");
    EXPECT_EQ(screen(), "ContentEtenEnDrinkenDetailView");
    EXPECT_EQ(model().huidigeGeselecteerdeContent->content_id, 1201u);
    back();
    // Back at the slide noted, whose listing is looked up again.
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(manager().currentIndex(), 1u);
    ASSERT_TRUE(manager().currentContent());
    EXPECT_EQ(manager().currentContent()->content_id, 1201u);
}

TEST_F(EvenementScreenTest, TheIndexOpensTheSlideShowAtTheChosenSlide)
{
    open();
    tap("btnIndex");
    EXPECT_EQ(screen(), "ContentEvenementIndexView");
    EXPECT_EQ(text("lblTitel"), "Deelnemers");
    const QStringList titles = textOfEach("titelField");
    // The index has one row per slide in the same order, so the title at position 2 opens slide 2.
    ASSERT_EQ(titles.size(), manager().vermeldingen().size());
    EXPECT_EQ(titles.first(), "Hoofdafbeelding");

    tapText(titles.at(2));
    EXPECT_EQ(screen(), "ContentEvenementView");
    EXPECT_EQ(manager().currentIndex(), 2u);
    EXPECT_EQ(picture(), manager().vermeldingen().at(2).afbeelding);
    ASSERT_TRUE(manager().currentContent());
    EXPECT_EQ(manager().currentContent()->content_id, manager().vermeldingen().at(2).content_id);

    // The tile resumes at the chosen slide; the close button at the one noted.
    goTo(Section::VIEW_MAINMENU);
    tap("btnEvenement1");
    EXPECT_EQ(manager().currentIndex(), 2u);
    // Opening and closing the index without a choice has to leave the slide at 2.
    tap("btnIndex");
    tap("btnClose");
    EXPECT_EQ(manager().currentIndex(), 2u);
    tap("btnIndex");
    tapText("Hoofdafbeelding");
    EXPECT_EQ(manager().currentIndex(), 0u);
    EXPECT_THAT(buttonStates(), ElementsAre("btnIndex", "-", "-", "-"));
}

TEST_F(EvenementScreenTest, SurvivesAnEventWithoutSlidesAResumeSlideOutOfRangeAndABadPicture)
{
    launch();
    // Out of range, so the screen has to fall back to the first slide.
    manager().currentEvenementIndex = 40;
    reopen();
    EXPECT_EQ(manager().currentIndex(), 0u);

    ContentEvenementVO none;
    // With no slides the four buttons are off, and the taps below have to leave the screen where
    // it is.
    manager().setVermeldingen(none);
    reopen();
    EXPECT_THAT(buttonStates(), ElementsAre("-", "-", "-", "-"));
    tap("btnNext");
    tap("buttons/btnBack");
    tap("btnDetails");
    tap("btnMapmarker");
    EXPECT_EQ(screen(), "ContentEvenementView");

    ContentEvenementVO broken;
    // The bytes are not empty, so there is a slide, but they cannot be decoded into an image.
    // Turning the screen lays it out again with that picture.
    broken.afbeelding_main = "no picture";
    manager().setVermeldingen(broken);
    reopen();
    rotate();
    EXPECT_FALSE(find("imgEvenement")->property("ready").toBool());
}

using EvenementLookTest = support::EveryViewState<EvenementScreenTest>;
// The suite is built on the screen fixture, so launch() and reopen() are at hand in the test
// below.
IN_EVERY_VIEW_STATE(EvenementLookTest);

TEST_P(EvenementLookTest, ShowsTheSlidesAndTheIndex)
{
    launch();
    // The tile is not tapped here, because the menu is arranged differently from one view state to
    // another.
    reopen();
    screenshot("evenement-main");
    tap("btnNext");
    screenshot("evenement-slide");
    tap("btnIndex");
    screenshot("evenement-index");
}

} // namespace
