/*
 * Drives the content lists of the running app through taps, section changes and events, then
 * compares the screen with the model's collections. A test usually opens a list, starts watching
 * for events, acts, and reads what was recorded. The watched lists are references that keep
 * filling, so they are taken before the action whose events they should hold. Where a test changes
 * the model or dispatches an event directly, it settles before looking at the screen.
 */
#include "browse/ListTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

using ListScreenTest = support::ListTest;

// One line of the table below: the menu tile, the section and view it belongs to, and the way to
// its collection. The collections have different types, so each function returns its own as the
// common base, looked up in the model at the moment of use.
struct Kind
{
    const char *tile;
    Section list;
    const char *view;
    ContentCollection &(*collection)(ApplicationModel &);
};

// For each of the seven kinds, the collection must be sorted by ranking and the screen must show
// its titles in that same order.
TEST_F(ListScreenTest, EachKindListsTheRowsOfItsCollectionByRanking)
{
    const Kind kinds[] = {
        {"btnOvernachten", Section::VIEW_OVERNACHTEN, "ContentOvernachtenListView",
         [](ApplicationModel &m) -> ContentCollection & { return m.contentOvernachtenCollection; }},
        {"btnEtenEnDrinken", Section::VIEW_ETEN_EN_DRINKEN, "ContentEtenEnDrinkenListView",
         [](ApplicationModel &m) -> ContentCollection & {
             return m.contentEtenEnDrinkenCollection;
         }},
        {"btnBedrijven", Section::VIEW_BEDRIJVEN, "ContentBedrijvenListView",
         [](ApplicationModel &m) -> ContentCollection & { return m.contentBedrijvenCollection; }},
        {"btnWinkelen", Section::VIEW_WINKELEN, "ContentWinkelenListView",
         [](ApplicationModel &m) -> ContentCollection & { return m.contentWinkelenCollection; }},
        {"btnWatTeDoen", Section::VIEW_ACTIVITEITEN, "ContentActiviteitenListView",
         [](ApplicationModel &m) -> ContentCollection & {
             return m.contentActiviteitenCollection;
         }},
        {"btnHulpdiensten", Section::VIEW_HULPDIENSTEN, "ContentHulpdienstenListView",
         [](ApplicationModel &m) -> ContentCollection & {
             return m.contentHulpdienstenCollection;
         }},
        {"btnOverVorla", Section::VIEW_OVER_VORLA, "ContentOverVorlaListView",
         [](ApplicationModel &m) -> ContentCollection & { return m.contentOverVorlaCollection; }},
    };
    openMenu();
    for (const Kind &kind : kinds) {
        // A tile does not have to end on the list: btnBedrijven opens the category selection
        // first. Going to the section explicitly reaches the list either way, and watching only
        // after the tap keeps events of the tile itself out of the record.
        tap(kind.tile);
        const auto &filtered = watch<ContentFilteredEvent>();
        goTo(kind.list);
        ASSERT_EQ(screen(), kind.view);
        const ContentCollection &collection = kind.collection(model());
        ASSERT_GT(collection.aantal(), 3) << kind.view;
        // Sorted from high to low, with ties allowed: rankings of 9, 7, 7 and 2 pass.
        EXPECT_TRUE(std::ranges::is_sorted(collection.rows(), std::greater(),
                                           [](const auto &row) { return row->ranking; }));
        const QStringList shown = textOfEach("titelField");
        ASSERT_THAT(shown, Not(IsEmpty()));
        // The list only has items for the rows near the visible part, so the titles on screen are
        // compared with the same number from the start of the collection. With five shown, those
        // are the first five.
        EXPECT_EQ(shown, titlesOf(collection).mid(0, shown.size())) << kind.view;
        EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentRenderer");
        EXPECT_TRUE(shows("btnFilter"));
        ASSERT_THAT(filtered, Not(IsEmpty()));
        // Compares addresses, so the event must carry this very collection and not one with equal
        // rows.
        EXPECT_EQ(filtered.back().collection, &collection);
        goTo(Section::VIEW_MAINMENU);
    }
}

// Scrolling through a long list must not create an item for each row. The test counts the items
// that exist while it drags to the end.
TEST_F(ListScreenTest, RowsAreReusedAndTheirThumbnailsDecodedAtTheBoxSize)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    QQuickItem *list = find("list");
    EXPECT_TRUE(list->property("reuseItems").toBool());
    const auto pictures = findAll("list/image");
    ASSERT_THAT(pictures, Not(IsEmpty()));
    for (QQuickItem *picture : pictures)
        EXPECT_TRUE(picture->property("ready").toBool());

    const int rows = model().contentOvernachtenCollection.aantal();
    // Counts the children of the list's content item, which is where the view puts the row items
    // it has made.
    const auto made = [list] {
        return list->property("contentItem").value<QQuickItem *>()->childItems().size();
    };
    drag("list", {0, -400});
    // Measured after a first drag, because scrolling starts by making a few extra items. If 8
    // exist here, at most 10 may exist after six more drags.
    const auto before = made();
    for (int drags = 0; drags < 6; ++drags)
        drag("list", {0, -400});
    EXPECT_LT(made(), rows);
    EXPECT_LE(made(), before + 2) << rows;
    // Proves that the drags did reach the end. Otherwise a low count could simply mean that little
    // was scrolled.
    EXPECT_EQ(textOfEach("titelField").last(),
              titlesOf(model().contentOvernachtenCollection).last());
}

TEST_F(ListScreenTest, ATextOfSeveralLinesShowsItsFirstLineWhole)
{
    // The record is changed before the list is opened, so the row arrives with line breaks in its
    // texts.
    island->change("content", 1001,
                   {{"titel", "Duinhuis\nDe Zilvermeeuw"},
                    {"omschrijving_kort_1", "Licht huis\nin de duinen\nvlak bij het strand"}});
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    QQuickItem *title = nullptr;
    for (QQuickItem *field : findAll("titelField")) {
        if (field->property("text").toString().startsWith("Duinhuis"))
            title = field;
    }
    ASSERT_NE(title, nullptr);
    const QQuickItem *row = title->parentItem();
    // The address is a single line and serves as the measure. If it is 20 high, the title must be
    // more than 30 high, which a title cut to one line would not reach.
    const QQuickItem *next = row->findChild<QQuickItem *>("adresField");
    // Both lines of the title, and the address below them.
    EXPECT_GT(title->height(), 1.5 * next->height());
    EXPECT_LE(title->y() + title->height(), next->y());
}

TEST_F(ListScreenTest, ATapOnARowOpensItsListing)
{
    openList("btnEtenEnDrinken", Section::VIEW_ETEN_EN_DRINKEN);
    const auto &sections = watchSections();
    // The second row is used because a list that always opened its first row would otherwise pass.
    const auto second = model().contentEtenEnDrinkenCollection.rows().at(1);
    tapText(second->titel.trimmed());
    EXPECT_EQ(model().huidigeGeselecteerdeContent, second);
    EXPECT_EQ(model().contentEtenEnDrinkenCollection.huidige(), second);
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN));
}

TEST_F(ListScreenTest, OnlyATapOnAJoinedRowActs)
{
    openList("btnBedrijven", Section::VIEW_BEDRIJVEN);
    ContentBedrijvenCollection &bedrijven = model().contentBedrijvenCollection;
    const auto &sections = watchSections();

    // The general read has put its rows in; the kind's own read has not joined them yet.
    auto general = std::make_shared<ContentVO>();
    general->titel = "Nog niet samengevoegd";
    bedrijven.replaceRows({general});
    settle();
    tapText("Nog niet samengevoegd");
    EXPECT_THAT(sections, IsEmpty());
    EXPECT_NE(model().huidigeGeselecteerdeContent, general);
}

// Goes through both menu entries and both ways to open the menu, and then checks that the filter
// button has the same effect as the menu's filter entry.
TEST_F(ListScreenTest, TheViewMenuAsksForAnUpdateOrTheSelection)
{
    openList("btnWinkelen", Section::VIEW_WINKELEN);
    const auto &updates = watch<UpdateDatabaseEvent>();
    const auto &totals = watch<ContentGetAllEvent>();
    const auto &sections = watchSections();
    EXPECT_FALSE(shows("viewMenu"));
    press(Qt::Key_F10);
    EXPECT_EQ(texts("viewMenu"), QStringList({"Vernieuwen", "Filteren"}));
    tap("btnUpdateDatabase");
    EXPECT_THAT(updates, SizeIs(1));
    EXPECT_FALSE(shows("viewMenu"));

    // Turning the device closes the menu, and the list keeps its rows.
    longPress("actionBar");
    const QStringList rows = textOfEach("titelField");
    rotate();
    EXPECT_FALSE(shows("viewMenu"));
    // Fewer rows may fit after turning, so only the first two of the earlier titles have to be on
    // screen, in any order.
    EXPECT_THAT(textOfEach("titelField"), IsSupersetOf(rows.mid(0, 2)));
    EXPECT_EQ(find(screen())->property("state"), "updated");

    longPress("actionBar");
    tap("btnMenuFilter");
    EXPECT_THAT(totals, SizeIs(1));
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_CONTENT_SELECTIE_CATEGORIE));
    EXPECT_EQ(screen(), "ContentSelectieCategorieView");
    // Returns to the list to take the second route. The totals are counted from the start of the
    // test, so this route brings them to two.
    goTo(Section::VIEW_WINKELEN);
    tap("btnFilter");
    EXPECT_THAT(totals, SizeIs(2));
    EXPECT_EQ(sections.back(), Section::VIEW_CONTENT_SELECTIE_CATEGORIE);
}

TEST_F(ListScreenTest, RefreshingFromTheListShowsItWhileItRuns)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    const auto &starts = watch<ApplicationStartEvent>();
    // Holding the server's answer keeps the refresh running, so that the updating state can be
    // observed. Without it the refresh could finish before the check.
    server.misbehave("DeleteHistoryService.*", demo::Misbehaviour::Hold);
    press(Qt::Key_F10);
    tap("btnUpdateDatabase");
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_TRUE(starts[0].forceDataRefresh);
    EXPECT_EQ(find(screen())->property("state"), "updating");

    // Releases the held answer, after which the refresh can run to its end.
    server.heal();
    settle();
    EXPECT_EQ(find(screen())->property("state"), "updated");
    EXPECT_THAT(textOfEach("titelField"), Not(IsEmpty()));
}

TEST_F(ListScreenTest, TheSelectionLeadsToTheNarrowedListAndBackToItself)
{
    openMenu();
    tap("btnBedrijven");
    ASSERT_EQ(screen(), "ContentSelectieCategorieView");
    // Choosing a subcategory narrows the collection before the list opens.
    tapText("Bouw en techniek");
    ASSERT_EQ(screen(), "ContentBedrijvenListView");
    EXPECT_EQ(text("filterInfo/lblContentFilter2"), "Bouw en techniek");
    const auto &rows = model().contentBedrijvenCollection.rows();
    ASSERT_THAT(rows, Not(IsEmpty()));
    // Compares the complete collection and not just its start, which requires the narrowed list to
    // be short enough to fit on the screen.
    EXPECT_EQ(textOfEach("titelField"), titlesOf(model().contentBedrijvenCollection));
    for (const auto &row : rows)
        EXPECT_EQ(row->subcategorie, "Bouw en techniek");

    back();
    EXPECT_EQ(screen(), "ContentSelectieCategorieView");
}

// Both routes end on the main menu, and the difference is in the event. From a whole category no
// GoBackEvent is sent, while from the AED shortcut, which chooses a subcategory, exactly one is
// sent and it does not ask the app to exit.
TEST_F(ListScreenTest, BackGoesHomeUnlessASubcategoryWasChosen)
{
    openList("btnWatTeDoen", Section::VIEW_ACTIVITEITEN);
    const auto &backs = watch<GoBackEvent>();
    back();
    EXPECT_EQ(screen(), "MainMenuView");
    EXPECT_THAT(backs, IsEmpty());

    tap("btnAED");
    back();
    EXPECT_EQ(screen(), "MainMenuView");
    ASSERT_THAT(backs, SizeIs(1));
    EXPECT_FALSE(backs[0].exit_application);
}

TEST_F(ListScreenTest, WithoutAFilterOrAKnownItemNothingSpecialHappens)
{
    openList("btnHulpdiensten", Section::VIEW_HULPDIENSTEN);
    // A category that has no filter of its own.
    model().huidigeHoofdcategorie = "EVENEMENT";
    // Entering the section again makes the list set itself up for the changed category. It must
    // fall back to the ordinary renderer, the filter button and the order by ranking.
    goTo(Section::VIEW_HULPDIENSTEN);
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentRenderer");
    EXPECT_TRUE(shows("btnFilter"));
    EXPECT_TRUE(std::ranges::is_sorted(model().contentHulpdienstenCollection.rows(), std::greater(),
                                       [](const auto &row) { return row->ranking; }));

    const auto &updates = watch<UpdateDatabaseEvent>();
    const auto &sections = watchSections();
    // The mediator is called by method name because a tap cannot produce a button that the menu
    // lacks or an arbitrary row index.
    QObject *mediator = find(screen())->property("mediator").value<QObject *>();
    QMetaObject::invokeMethod(mediator, "menuItemClick", Q_ARG(QString, "btnOnbekend"));
    QMetaObject::invokeMethod(mediator, "listClick", Q_ARG(int, 99));
    settle();
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_THAT(sections, IsEmpty());

    const auto &backs = watch<GoBackEvent>();
    back();
    EXPECT_EQ(screen(), "MainMenuView");
    EXPECT_THAT(backs, IsEmpty());
}

// Loads of other kinds are announced by the same event, and the list must tell them apart by the
// data it names.
TEST_F(ListScreenTest, OnlyTheKindsOwnLoadRefillsTheList)
{
    openList("btnOverVorla", Section::VIEW_OVER_VORLA);
    const auto &filtered = watch<ContentFilteredEvent>();
    dispatch(DataLoadedEvent{Data::DATA_CONTENT_OVERNACHTEN});
    settle();
    EXPECT_THAT(filtered, IsEmpty());
    dispatch(DataLoadedEvent{Data::DATA_CONTENT_OVER_VORLA});
    settle();
    ASSERT_THAT(filtered, SizeIs(1));
    EXPECT_EQ(filtered[0].hoofdcategorie_code, "OVER_VORLA");
}

TEST_F(ListScreenTest, ARefillMakesTheRowsOnce)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    const auto *rows = find("list")->property("model").value<QAbstractItemModel *>();
    ASSERT_NE(rows, nullptr);
    int resets = 0;
    // Connected after the list has opened, so the resets of its first filling are not counted.
    // Clearing the model and then filling it as two steps would give 2 instead of 1.
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    dispatch(DataLoadedEvent{Data::DATA_CONTENT_OVERNACHTEN});
    settle();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(textOfEach("titelField").first(),
              titlesOf(model().contentOvernachtenCollection).first());
}

TEST_F(ListScreenTest, AnEmptyListOfLastMinutesSaysSoUntilTheDeviceTurns)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    // The last-minute filter has to be on as well as the collection empty before the section is
    // entered again: the filter decides the renderer, and the lack of rows brings up the popup.
    model().filterManager.contentOvernachtenFilter.setLastMinute(JA);
    model().contentOvernachtenCollection.removeAll();
    goTo(Section::VIEW_OVERNACHTEN);
    EXPECT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResContentLastMinuteRenderer");
    EXPECT_TRUE(shows("PopupNoLastMinutesView/lbl1"));
    screenshot("no-last-minutes");
    rotate();
    EXPECT_FALSE(shows("PopupNoLastMinutesView"));
}

TEST_F(ListScreenTest, TheWordThatThereAreNoLastMinutesGoesWhenRowsCome)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    model().filterManager.contentOvernachtenFilter.setLastMinute(JA);
    model().contentOvernachtenCollection.removeAll();
    goTo(Section::VIEW_OVERNACHTEN);
    ASSERT_TRUE(shows("PopupNoLastMinutesView"));
    // Filtering again brings rows into the collection while the same screen stays open, so the
    // popup has to react to the rows and not to a change of section.
    model().filterManager.filterCollection("OVERNACHTEN");
    settle();
    EXPECT_FALSE(shows("PopupNoLastMinutesView"));
}

TEST_F(ListScreenTest, ASearchWithinTheKindShowsItsHitsOrGoesBackToTheList)
{
    openList("btnEtenEnDrinken", Section::VIEW_ETEN_EN_DRINKEN);
    ContentEtenEnDrinkenCollection &eten = model().contentEtenEnDrinkenCollection;
    const auto hit = eten.rows().last();
    // Leaves a single row in the collection as the outcome of a search. The event that follows
    // only announces that the results are there.
    eten.replaceRows({hit});
    const auto &hidden = watch<HideProgressEvent>();
    const auto &nothing = watch<ShowNietsGevondenEvent>();
    const auto &sections = watchSections();
    dispatch(ContentShowSearchResultsEvent{});
    settle();
    EXPECT_THAT(hidden, SizeIs(1));
    EXPECT_EQ(textOfEach("titelField"), QStringList{hit->titel.trimmed()});

    // The same event with no rows takes the other path: the user is told that nothing was found, a
    // reload is asked for and the list's section is entered again.
    eten.replaceRows({});
    const auto &reloads = watch<ContentReloadEvent>();
    dispatch(ContentShowSearchResultsEvent{});
    settle();
    ASSERT_THAT(nothing, SizeIs(1));
    EXPECT_FALSE(nothing[0].alle_hoofdcategorieen);
    EXPECT_THAT(reloads, SizeIs(1));
    // Watched since before the first search, so this single entry also proves that showing a hit
    // did not change the section.
    EXPECT_THAT(sections, ElementsAre(Section::VIEW_ETEN_EN_DRINKEN));
    // More than one row means that the reload replaced the emptied result with the kind's own
    // rows.
    EXPECT_GT(eten.aantal(), 1);
}

TEST_F(ListScreenTest, ServerTextIsShownAsItStands)
{
    openList("btnOvernachten", Section::VIEW_OVERNACHTEN);
    ContentOvernachtenCollection &overnachten = model().contentOvernachtenCollection;
    // The texts are changed in the collection's source, and the refresh below carries them through
    // to the rows on screen.
    overnachten.source().first()->titel = "<b>Vet</b> &amp; zo";
    overnachten.source().first()->omschrijving_kort_1 = QString();
    overnachten.refresh();
    settle();
    QQuickItem *title = findAll("titelField").first();
    EXPECT_EQ(title->property("text").toString(), "<b>Vet</b> &amp; zo");
    // With plain text the tags and the entity appear literally. A rich text format would turn them
    // into bold type and an ampersand.
    EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
    // An absent short text leaves its line out.
    for (const QString &shown : texts("list"))
        EXPECT_FALSE(shown.isEmpty() || shown.contains("undefined") || shown == "null")
            << shown.toStdString();
}

} // namespace
