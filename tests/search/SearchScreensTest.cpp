/*
 * Runs searches the way a user does, by tapping, typing and reading what the screens show. A
 * search from the main menu covers every kind and opens a results list of its own, while one from
 * a list stays in that list; when nothing is found, a popup repeats the text. Alongside the
 * screens the tests watch the events for reads, thumbnails, sections and analytics, and they
 * compare results with the records in the database. Rotations are mixed in because some popups
 * survive them and others close.
 */
#include "../browse/ListTest.h"
#include "messages/content/MediaEvents.h"
#include "models/search/ContentSearchCollection.h"
#include "models/search/SearchManager.h"
#include "models/shell/DeviceManager.h"

using namespace kelvaro;
using namespace testing;

namespace {

class SearchScreensTest : public support::ListTest
{
protected:
    // The list and the popup each have a btnSearch: the first opens the popup, and the second
    // needs the popup's name in its path to be told apart.
    void search(const QString &text)
    {
        tap("btnSearch");
        type(text);
        tap("PopupZoekenView/btnSearch");
    }

    /// The main menu's search tile in the current arrangement.
    QString searchTile()
    {
        // Portrait states share one tile and landscapePhone has a shorter name. For the rest, the
        // state is appended with its first letter raised, so a state landscapeAbc would give
        // btnZoekenLandscapeAbc.
        const QString state = model().deviceManager.orientationDevicetypeString();
        if (state.startsWith("portrait"))
            return "btnZoeken";
        if (state == "landscapePhone")
            return "btnZoekenLandscape";
        return "btnZoeken" + state.left(1).toUpper() + state.mid(1);
    }

    // Confirms with the Return key where search() taps the button, so both ways of starting a
    // search are covered.
    void searchOnMenu(const QString &text)
    {
        tap(searchTile());
        type(text);
        press(Qt::Key_Return);
    }

    QStringList results() { return titlesOf(model().contentSearchCollection); }
};

TEST_F(SearchScreensTest, EachKindReadsOnlyTheListingsThatItsOwnQueriesFound)
{
    openMenu();
    auto &reads = watch<ContentGetByIdEvent>();
    searchOnMenu("vorla");
    // One read per kind, also for kinds without hits, whose id list is then "()".
    ASSERT_EQ(reads.size(), 8U);
    std::set<QString> kindsWithHits;
    std::size_t hits = 0;
    for (const auto &read : reads) {
        QSet<uint> own;
        // The ids in the kind's own table. An id outside this set would mean that the hits of one
        // kind's query had leaked into the read of another.
        for (const auto &record : island->records("content_" + read.hoofdcategorie_code.toLower()))
            own.insert(record.value("content_id").toUInt());
        // Strips the parentheses before splitting: "(12,34)" gives 12 and 34. "()" leaves an empty
        // text, which would count as one empty id if empty parts were not skipped.
        for (const QString &id : read.idString.mid(1).chopped(1).split(',', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(own.contains(id.toUInt()))
                << read.hoofdcategorie_code.toStdString() << id.toStdString();
            kindsWithHits.insert(read.hoofdcategorie_code);
            ++hits;
        }
    }
    // Guards the loop above against proving nothing: with hits in a single kind, a mix-up between
    // kinds could go unnoticed.
    EXPECT_GT(kindsWithHits.size(), 1U);
    // Every id that was read ended up in the results, and none was added twice.
    EXPECT_EQ(std::size_t(model().contentSearchCollection.aantal()), hits);
}

TEST_F(SearchScreensTest, ASearchOverEveryKindOpensTheResultsWithTheirOwnDetailScreens)
{
    openMenu();
    auto &records = watch<AnalyticsInfoSaveEvent>();
    auto &sections = watchSections();
    searchOnMenu("  Wadlopen  ");

    EXPECT_EQ(screen(), "ContentZoekResultatenListView");
    EXPECT_EQ(model().huidigeHoofdcategorie, "ZOEKRESULTATEN");
    EXPECT_FALSE(model().activateSearchManagerAfterContentCollected);
    EXPECT_FALSE(shows("PopupProgressView"));
    EXPECT_THAT(results(), Contains("Wadlopen met Wiebe"));
    EXPECT_THAT(textOfEach("titelField"), Contains("Wadlopen met Wiebe"));
    const auto &found = model().contentSearchCollection.rows();
    // Highest ranking first; equal rankings may stand next to each other in any order.
    EXPECT_TRUE(std::ranges::is_sorted(found, std::greater<>(),
                                       [](const auto &row) { return row->ranking; }));
    // The screen shows the trimmed text in quotes, while the analytics record below holds the
    // pattern made from it.
    EXPECT_EQ(textOfEach("filterInfo/lblContentFilter2"), QStringList{"\"Wadlopen\""});
    EXPECT_FALSE(shows("btnFilter"));
    EXPECT_FALSE(shows("btnSearch"));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().extraInfo, "GLOBAAL: %Wadlopen%");

    // Forgets the sections visited by the search itself, so that the tap accounts for the single
    // one expected. A result opens the detail screen of its own kind and becomes the current
    // listing in that kind's collection.
    sections.clear();
    tapText("Wadlopen met Wiebe");
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_EQ(sections.front(), Section::VIEW_DETAIL_CONTENT_ACTIVITEITEN);
    EXPECT_EQ(model().contentActiviteitenCollection.huidige()->titel, "Wadlopen met Wiebe");
}

TEST_F(SearchScreensTest, TheResultsRowsReadTheirThumbnailsAsTheyAreShownAndTheDetailKeepsThem)
{
    openMenu();
    const auto &asked = watch<ThumbnailsGetEvent>();
    searchOnMenu("Wadlopen");
    const auto found =
        std::ranges::find(model().contentSearchCollection.rows(), "Wadlopen met Wiebe",
                          [](const auto &row) { return row->titel.trimmed(); });
    ASSERT_NE(found, model().contentSearchCollection.rows().end());
    const auto row = *found;
    // Main thumbnail first, then 1 to 3. The order matters: the list is compared whole with the
    // row's thumbnails, and stored[0] is looked for among the images in the list.
    QList<QByteArray> stored;
    for (const auto &record : island->records("content")) {
        if (record.value("content_id").toUInt() == row->content_id) {
            for (const char *column : {"afbeelding_hoofd_thumbnail", "afbeelding_1_thumbnail",
                                       "afbeelding_2_thumbnail", "afbeelding_3_thumbnail"})
                stored.append(record.value(column).toByteArray());
        }
    }
    ASSERT_EQ(stored.size(), 4);
    // With empty columns the comparisons below would also hold for a row that had read nothing.
    ASSERT_THAT(stored, Each(Property(&QByteArray::isEmpty, false)));

    // Each shown row asked once for its own, and shows its main thumbnail.
    std::vector<quint32> askedIds;
    // One event can ask for several rows, so the ids are joined before counting how often this row
    // was asked for.
    for (const auto &event : asked)
        askedIds.insert(askedIds.end(), event.contentIds.begin(), event.contentIds.end());
    EXPECT_THAT(askedIds, Contains(row->content_id).Times(1));
    EXPECT_EQ(row->thumbnails(), stored);
    QList<QByteArray> shown;
    for (const QQuickItem *image : findAll("ContentZoekResultatenListView/image"))
        shown.append(image->property("bytes").toByteArray());
    EXPECT_THAT(shown, Contains(stored[0]));
    EXPECT_THAT(shown, Each(Property(&QByteArray::isEmpty, false)));

    // The row keeps them: its detail screen shows them without reading them again.
    const std::size_t before = asked.size();
    tapText("Wadlopen met Wiebe");
    const QObject *detail = find(screen())->property("mediator").value<QObject *>();
    EXPECT_EQ(detail->property("thumbnails").value<QList<QByteArray>>(), stored);
    back();
    tapText("Wadlopen met Wiebe");
    EXPECT_EQ(asked.size(), before);
    EXPECT_EQ(find(screen())
                  ->property("mediator")
                  .value<QObject *>()
                  ->property("thumbnails")
                  .value<QList<QByteArray>>(),
              stored);
}

TEST_F(SearchScreensTest, OfflineTheDetailScreenShowsTheThumbnailsThatItReadForThePictures)
{
    openMenu();
    // The failing probe has to run before the search, so that the detail screen already opens
    // offline. All four pictures then have to make do with their small version.
    server.misbehave(demo::DemoServer::probe, demo::Misbehaviour::HttpError);
    probe();
    searchOnMenu("Wadlopen");
    tapText("Wadlopen met Wiebe");
    const QObject *detail = find(screen())->property("mediator").value<QObject *>();
    EXPECT_EQ(detail->property("smallIn").value<QList<bool>>(), QList<bool>(4, true));
}

TEST_F(SearchScreensTest, EveryWordMustMatchAndTheTextIsNeverSql)
{
    openMenu();
    // Case makes no difference, and the second word narrows down what the first one finds.
    searchOnMenu("wadlopen WIEBE");
    EXPECT_EQ(results(), QStringList{"Wadlopen met Wiebe"});

    // Typed wildcards stay wildcards; quotes and statements are only text.
    const QStringList texts{"w_ebe", "wad%wiebe"};
    for (const QString &text : texts) {
        goTo(Section::VIEW_MAINMENU);
        searchOnMenu(text);
        EXPECT_EQ(results(), QStringList{"Wadlopen met Wiebe"}) << text.toStdString();
    }
    for (const QString &typed :
         {QString("wiebe' OR '1'='1"), QString("\"; DROP TABLE content; --")}) {
        // Each round starts again from the menu, because the search before it may have left
        // another screen open.
        goTo(Section::VIEW_MAINMENU);
        searchOnMenu(typed);
        EXPECT_EQ(text("PopupGeenZoekResultatenView/lblSearchArgument"), '"' + typed + '"');
        tap("PopupGeenZoekResultatenView/btnClose");
    }
    goTo(Section::VIEW_MAINMENU);
    // Finding the listing again shows that the typed DROP TABLE was not carried out.
    searchOnMenu("wiebe");
    EXPECT_EQ(results(), QStringList{"Wadlopen met Wiebe"});
}

TEST_F(SearchScreensTest, NothingFoundOverEveryKindTellsSoAndStaysOnTheMenu)
{
    openMenu();
    // Both words occur in the guide, but in different listings. A hit needs all words in the same
    // one, so nothing is left.
    searchOnMenu("wiebe kaasboerderij");
    EXPECT_EQ(screen(), "MainMenuView");
    EXPECT_EQ(model().huidigeHoofdcategorie, "AGENDA");
    EXPECT_FALSE(shows("PopupProgressView"));
    EXPECT_EQ(text("PopupGeenZoekResultatenView/lblMessage"), "Helaas geen zoekresultaten voor:");
    EXPECT_EQ(text("PopupGeenZoekResultatenView/lblSearchArgument"), "\"wiebe kaasboerderij\"");
    rotate();
    EXPECT_TRUE(shows("PopupGeenZoekResultatenView"));
    tap("PopupGeenZoekResultatenView/btnClose");
    EXPECT_FALSE(shows("PopupGeenZoekResultatenView"));
}

TEST_F(SearchScreensTest, ASearchInOneListShowsWhatItFoundThere)
{
    openList("btnWinkelen", Section::VIEW_WINKELEN);
    auto &records = watch<AnalyticsInfoSaveEvent>();
    search("kaasboerderij");
    EXPECT_EQ(screen(), "ContentWinkelenListView");
    EXPECT_EQ(textOfEach("titelField"), QStringList{"Kaasboerderij De Polder"});
    EXPECT_EQ(textOfEach("filterInfo/lblContentFilter2"), QStringList{"\"kaasboerderij\""});
    EXPECT_FALSE(shows("PopupProgressView"));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().extraInfo, "WINKELEN: %kaasboerderij%");

    // Found in another kind only.
    search("wiebe");
    // The message differs from the one for every kind, since the text may well exist elsewhere.
    EXPECT_EQ(text("PopupGeenZoekResultatenView/lblMessage"),
              "Niet gevonden in deze hoofdcategorie:");
    tap("PopupGeenZoekResultatenView/btnClose");
    EXPECT_EQ(screen(), "ContentWinkelenListView");
    // The previous search had left one row. After a search without hits the list is filled again
    // instead of keeping that row or staying empty.
    EXPECT_THAT(textOfEach("titelField").size(), Gt(1));
}

// Showing progress twice gives one popup, and hiding it when a rotation has already closed it does
// no harm.
TEST_F(SearchScreensTest, TheProgressPopupIsOneAndClosesWithTheWindowsPopups)
{
    openMenu();
    dispatch(ShowProgressEvent{});
    dispatch(ShowProgressEvent{});
    settle();
    EXPECT_EQ(findAll("PopupProgressView/biProgressIndicator").size(), 1);
    rotate();
    EXPECT_FALSE(shows("PopupProgressView"));
    dispatch(HideProgressEvent{});
    settle();
    EXPECT_FALSE(shows("PopupProgressView"));

    // A rotation during a search leaves the search to end as usual.
    tap(searchTile());
    type("wiebe");
    press(Qt::Key_Return);
    EXPECT_EQ(screen(), "ContentZoekResultatenListView");
}

TEST_F(SearchScreensTest, ThePopupKeepsItsTextWhileItsScreenLives)
{
    openMenu();
    auto &progress = watch<ShowProgressEvent>();
    tap("btnZoeken");
    EXPECT_TRUE(shows("PopupZoekenView"));
    // A blank text starts nothing, yet closes the popup.
    type("   ");
    // The text is trimmed before it is judged, so three blanks count as no text and no progress is
    // shown.
    tap("PopupZoekenView/btnSearch");
    EXPECT_FALSE(shows("PopupZoekenView"));
    EXPECT_TRUE(progress.empty());

    tap("btnZoeken");
    type("strand");
    tap("PopupZoekenView/btnCancel");
    tap("btnZoeken");
    // The popup reopens with what was typed before, even after a cancel, and new typing is added
    // behind the three blanks from the first time.
    EXPECT_EQ(text("PopupZoekenView/txtSearch"), "   strand");
    rotate();
    EXPECT_TRUE(shows("PopupZoekenView"));
    tap("PopupZoekenView/btnCancel");

    goTo(Section::VIEW_WINKELEN);
    tap("btnSearch");
    // Another screen starts with an empty text. Here a rotation closes the popup, whereas on the
    // main menu it stayed open.
    EXPECT_EQ(text("PopupZoekenView/txtSearch"), "");
    rotate();
    EXPECT_FALSE(shows("PopupZoekenView"));
}

} // namespace

namespace {

using SearchLookTest = support::EveryViewState<SearchScreensTest>;
IN_EVERY_VIEW_STATE(SearchLookTest);

TEST_P(SearchLookTest, ThePopupsAndTheResultsShowWhole)
{
    openMenu();
    tap(searchTile());
    type("haven");
    screenshot("search-popup");
    EXPECT_TRUE(shows("PopupZoekenView/txtSearch"));
    tap("PopupZoekenView/btnSearch");
    screenshot("search-results");
    EXPECT_EQ(screen(), "ContentZoekResultatenListView");

    // Shown by hand, because the search's own progress popup has closed by the time its results
    // are on screen.
    dispatch(ShowProgressEvent{});
    settle();
    screenshot("search-progress");
    EXPECT_TRUE(shows("PopupProgressView/biProgressIndicator"));
    dispatch(HideProgressEvent{});
    settle();
    EXPECT_FALSE(shows("PopupProgressView"));

    goTo(Section::VIEW_MAINMENU);
    // A long text tests the layout of the popup. One word that matches nothing is enough to end up
    // here, as every word has to match.
    searchOnMenu("een heel lang woord dat nergens in de gids voorkomt");
    screenshot("search-nothing");
    EXPECT_EQ(text("PopupGeenZoekResultatenView/lblMessage"), "Helaas geen zoekresultaten voor:");
}

} // namespace
