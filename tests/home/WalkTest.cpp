#include "messages/content/MediaEvents.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

/// A visitor's first minutes: from the first start through the quick buttons and a tile to lists
/// and detail screens, with and without a connection.
class WalkTest : public support::IslandUiTest
{
protected:
    void startUp()
    {
        launch();
        advance(5s);
        ASSERT_EQ(screen(), "MainMenuView");
    }
    /// Home, however deep the walk went.
    void home()
    {
        tap("btnHomeRight");
        ASSERT_EQ(screen(), "MainMenuView");
    }
};

TEST_F(WalkTest, FromTheFirstStartThroughTheQuickButtonsToListsAndDetails)
{
    startUp();
    const auto &pictures = watch<PictureLoadedEvent>();

    tap("btnTelefoonboek");
    EXPECT_EQ(screen(), "ContentOverVorlaDetailView");
    EXPECT_THAT(texts(), Contains("Telefoonboek"));
    home();

    tap("btnAED");
    EXPECT_EQ(screen(), "ContentHulpdienstenListView");
    const QStringList titles = textOfEach("titelField");
    EXPECT_TRUE(std::ranges::all_of(titles, [](const QString &t) { return t.startsWith("AED "); }))
        << titles.join(", ").toStdString();
    tapText(textOfEach("titelField").first());
    EXPECT_EQ(screen(), "ContentHulpdienstenDetailView");
    home();

    tap("btnOvernachten");
    EXPECT_EQ(screen(), "ContentSelectieCategorieView");
    tapText("Vakantiehuizen");
    tapText("Alle Indelingen");
    EXPECT_EQ(screen(), "ContentSelectieLokatieView");
    tapText("Alle Lokaties");
    EXPECT_EQ(screen(), "ContentOvernachtenListView");
    tapText("Duinhuis De Zilvermeeuw");
    EXPECT_EQ(screen(), "ContentOvernachtenDetailView");
    // Online, the full pictures come one after the other.
    EXPECT_THAT(pictures, Not(IsEmpty()));

    back();
    EXPECT_EQ(screen(), "ContentOvernachtenListView");
}

TEST_F(WalkTest, WithoutAConnectionTheStoredCatalogueStillLeadsToTheListings)
{
    startUp();
    quit();
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    const auto &pictures = watch<PictureLoadedEvent>();
    startUp();

    tap("btnAED");
    EXPECT_EQ(screen(), "ContentHulpdienstenListView");
    tapText(textOfEach("titelField").first());
    EXPECT_EQ(screen(), "ContentHulpdienstenDetailView");
    // Offline the stored thumbnails stand in for the pictures, and nothing is asked for.
    EXPECT_THAT(pictures, IsEmpty());
    home();

    tap("btnZuvaWebcam");
    EXPECT_EQ(text("PopupAlertComponent/lblPopup"), ShowAlertEvent::ALERT_NO_CONNECTION);
}

} // namespace
