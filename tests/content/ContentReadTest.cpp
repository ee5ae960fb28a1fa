/*
 * Runs the content reads from request to answer against the test island and compares the results
 * with the island's own records. A test dispatches an event or runs a kind's filter, calls
 * settle() to let the work finish, and then looks at the collection of that kind and at the events
 * it watched. Watches are set before the dispatch whose answers they should count. Besides the
 * successful reads, the tests pin down which requests get an empty answer, which get none, and how
 * a failed read is reported.
 */
#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/bus/Connexxion.h"
#include "models/filter/FilterManager.h"
#include "models/filter/KindFilters.h"
#include "models/reference/CategorieCollections.h"
#include "models/shell/GeolocationManager.h"
#include "support/SyncTest.h"
#include "support/content/ContentFixture.h"

using namespace kelvaro;
using namespace testing;

namespace {

class ContentReadTest : public support::SyncTest, protected support::ContentFixture
{
protected:
    // install() comes before start(), and ASSERT stops the test here if the start fails, since the
    // reads need the data it loads.
    void SetUp() override
    {
        install();
        // Loads the category tree and the locations.
        ASSERT_TRUE(start());
    }

    ContentFilter &filter(const QString &code) { return *get<FilterManager>().getFilter(code); }
    ContentCollection &collection(const QString &code) { return collectionOf(model(), code); }

    /// The listings of the kind that the island has, optionally of one subcategory only.
    QList<quint32> islandIds(const QString &code, quint32 subcategorie = 0)
    {
        QList<quint32> ids;
        for (const auto &row : island->records(tableOf(code))) {
            const auto general = island->record("content", row.value("content_id").toUInt());
            if (subcategorie == 0 || general.value("subcategorie_id").toUInt() == subcategorie)
                ids.append(row.value("content_id").toUInt());
        }
        std::ranges::sort(ids);
        return ids;
    }

    /// As a selection screen does.
    void reload(const QString &code)
    {
        filter(code).filter();
        settle();
    }
};

TEST_F(ContentReadTest, EveryKindReloadsUnderItsFilter)
{
    const auto &filtered = watch<ContentFilteredEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    for (const QString &code : kinds) {
        SCOPED_TRACE(qPrintable(code));
        // Starts the kind without conditions, so that the first reload must give all ids of
        // islandIds(code).
        filter(code).reset();
        reload(code);
        EXPECT_EQ(idsIn(collection(code)), islandIds(code));
        ASSERT_FALSE(collection(code).source().isEmpty());
        const auto &first = *collection(code).source().first();
        EXPECT_EQ(first.hoofdcategorie_code(), code);
        EXPECT_FALSE(first.hoofdcategorie_benaming.isEmpty());
        EXPECT_FALSE(first.titel.isEmpty());
        EXPECT_EQ(collection(code).huidige().get(), collection(code).source().first().get());

        // The first subcategory of the kind narrows the list.
        const quint32 subcategorie = first.subcategorie_id;
        // The id was copied out of the row beforehand, because the reload replaces the rows and
        // the id is needed again for the comparison after it.
        filter(code).setSubcategorie(model().subcategorieCollection.getItemByID(subcategorie));
        reload(code);
        EXPECT_EQ(idsIn(collection(code)), islandIds(code, subcategorie));
    }
    // Two reloads per kind, and a reload that finds rows sends two ContentFilteredEvents but one
    // DataLoadedEvent. A reload without any match sends a single ContentFilteredEvent, as a later
    // test shows.
    EXPECT_THAT(filtered, SizeIs(4 * kinds.size()));
    EXPECT_THAT(loaded, SizeIs(2 * kinds.size()));
}

TEST_F(ContentReadTest, TheFlagsOfAKindsFilterKeepOnlyCurrentDeals)
{
    // The static_cast is unchecked: the code passed to filter() and the filter class named here
    // must belong together.
    auto &overnachten = static_cast<ContentOvernachtenFilter &>(filter("OVERNACHTEN"));
    overnachten.setLastMinute(JA);
    reload("OVERNACHTEN");
    EXPECT_THAT(idsIn(collection("OVERNACHTEN")), ElementsAre(1001, 1003, 1005, 1008, 1013));

    auto &eten = static_cast<ContentAanbiedingFilter &>(filter("ETEN_EN_DRINKEN"));
    eten.setAanbieding(JA);
    reload("ETEN_EN_DRINKEN");
    EXPECT_THAT(idsIn(collection("ETEN_EN_DRINKEN")), ElementsAre(1201, 1205, 1207, 1211));

    // Neither "JA" nor "NEE" passes nothing, and still answers.
    const auto &loaded = watch<DataLoadedEvent>();
    // The flag is compared with its case, so "ja" counts as neither value. The list becomes empty
    // but DataLoadedEvent still comes, unlike for a subcategory without listings.
    eten.setAanbieding("ja");
    reload("ETEN_EN_DRINKEN");
    EXPECT_THAT(collection("ETEN_EN_DRINKEN").source(), IsEmpty());
    EXPECT_THAT(loaded, SizeIs(1));
}

TEST_F(ContentReadTest, AFilterThatMatchesNoListingEmptiesTheListAndReadsNoKindRows)
{
    // Loads the list first, so that the later emptiness comes from the second reload. The watches
    // start after it and count that second reload alone.
    reload("BEDRIJVEN");
    const auto &filtered = watch<ContentFilteredEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    const auto &checked = watch<TableCheckedEvent>();
    const auto none = std::make_shared<SubcategorieVO>();
    // No listing has this subcategory, so the read stops at the general rows.
    none->subcategorie_id = 99;
    filter("BEDRIJVEN").setSubcategorie(none);
    reload("BEDRIJVEN");
    EXPECT_THAT(collection("BEDRIJVEN").source(), IsEmpty());
    EXPECT_THAT(filtered, SizeIs(1));
    EXPECT_THAT(loaded, IsEmpty());
    // One check, and it is for the general table: the kind's table is not reached. The empty flag
    // speaks of the filtered result, as the table itself does hold listings.
    EXPECT_THAT(checked, ElementsAre(AllOf(
                             Field(&TableCheckedEvent::tableName, TableName::TABLE_NAME_CONTENT),
                             Field(&TableCheckedEvent::existing, true),
                             Field(&TableCheckedEvent::empty, true))));
}

TEST_F(ContentReadTest, EveryKindFindsAWordAndReadsItsHitsById)
{
    // Set before the reads by id. The test of those reads further down leaves it alone, and there
    // a read of ACTIVITEITEN answers with ContentEvenementCollectedEvent instead of
    // ContentCollectedEvent.
    model().activateSearchManagerAfterContentCollected = true;
    const auto &searched = watch<ContentSearchedEvent>();
    const auto &collected = watch<ContentCollectedEvent>();
    for (const QString &code : kinds) {
        SCOPED_TRACE(qPrintable(code));
        const quint32 id = islandIds(code).first();
        // Takes the last word of the title. It is sent in lower case between percent signs, so a
        // hit proves both that case is ignored and that the word may stand at the end of a longer
        // text.
        const QString word =
            island->record("content", id).value("titel").toString().section(' ', -1);
        dispatch(ContentSpecifiekGetBySearchArgumentEvent{code, '%' + word.toLower() + '%'});
        settle();
        // ASSERT, because the loop below dereferences the optional, which is absent when a search
        // finds nothing.
        ASSERT_TRUE(searched.back().arrayOfIds.has_value());
        QStringList hits;
        for (const auto &hit : *searched.back().arrayOfIds)
            hits.append(QString::number(hit->content_id));
        // Contains and not equality: other listings may have the same word in one of their texts.
        EXPECT_THAT(hits, Contains(QString::number(id)));

        // The ids travel as one text in brackets; hits 1001 and 1003 would give "(1001,1003)".
        dispatch(ContentGetByIdEvent{code, '(' + hits.join(',') + ')'});
        settle();
        EXPECT_EQ(collected.back().hoofdcategorie_code, code);
        EXPECT_THAT(idsIn(collection(code)), Contains(id));
        EXPECT_FALSE(collection(code).getItemByID(id)->titel.isEmpty());
    }

    dispatch(ContentSpecifiekGetBySearchArgumentEvent{"WINKELEN", "%zeppelin%"});
    settle();
    // No hit is told by an absent list, not by an empty one.
    EXPECT_FALSE(searched.back().arrayOfIds.has_value());
    // No argument is no search, although many listings have an empty film address.
    for (const QString &none : {QString(), QString("")}) {
        dispatch(ContentSpecifiekGetBySearchArgumentEvent{"OVERNACHTEN", none});
        settle();
        EXPECT_FALSE(searched.back().arrayOfIds.has_value());
    }
    // A word of a sub-classification's name is enough.
    dispatch(ContentSpecifiekGetBySearchArgumentEvent{"OVERNACHTEN", "%tot 4 personen%"});
    settle();
    EXPECT_THAT(*searched.back().arrayOfIds, SizeIs(Ge(3)));
}

TEST_F(ContentReadTest, AReadByIdsAnswersTheSearchOrTheSpecialEvent)
{
    const auto &collected = watch<ContentCollectedEvent>();
    const auto &evenement = watch<ContentEvenementCollectedEvent>();
    dispatch(ContentGetByIdEvent{"ACTIVITEITEN", "(1801)"});
    dispatch(ContentGetByIdEvent{"HULPDIENSTEN", "(2001)"});
    // An empty list gets no answer at all, so HULPDIENSTEN remains the single entry in collected.
    dispatch(ContentGetByIdEvent{"WINKELEN", "()"});
    settle();
    EXPECT_THAT(collected,
                ElementsAre(Field(&ContentCollectedEvent::hoofdcategorie_code, "HULPDIENSTEN")));
    ASSERT_THAT(evenement, SizeIs(1));
    // This event carries the record itself, where ContentCollectedEvent names the kind and leaves
    // the rows in its collection.
    EXPECT_EQ(evenement.front().content->content_id, 1801u);

    // Only a list of numbers reaches the statement.
    dispatch(ContentGetByIdEvent{"OVERNACHTEN", "(1001) OR 1=1"});
    dispatch(ContentGetByIdEvent{"OVERNACHTEN", {}});
    settle();
    // Both requests are answered, raising the count from one to three, but with an empty
    // collection. Had the first text been used as it stands, listing 1001 would be in it.
    EXPECT_THAT(collected, SizeIs(3));
    EXPECT_THAT(collection("OVERNACHTEN").source(), IsEmpty());

    // This code has no listings to read by id, so the count stays at three.
    dispatch(ContentGetByIdEvent{"ZOEKRESULTATEN", "(1001)"});
    settle();
    EXPECT_THAT(collected, SizeIs(3));
}

TEST_F(ContentReadTest, OverlappingReadsOfOneKindKeepTheirOwnRows)
{
    QStringList answers;
    // The rows are noted inside the listener because the three reads fill the same collection:
    // after settle() only the last fill would be left to look at.
    const auto subscription = get<framework::EventBus>().listen<ContentCollectedEvent>(
        [&](const ContentCollectedEvent &) {
            for (const auto &row : collection("OVERNACHTEN").source())
                answers.append(QString::number(row->content_id) + ' ' + row->titel);
        });
    // The three requests go out before settle(), so they are under way together. A read that took
    // over another's ids or rows would give a title twice or lose one.
    for (const char *ids : {"(1001)", "(1002)", "(1003,1004)"})
        dispatch(ContentGetByIdEvent{"OVERNACHTEN", ids});
    settle();
    const auto title = [&](uint id) {
        return QString::number(id) + ' ' + island->record("content", id).value("titel").toString();
    };
    // Unordered, as the reads may finish in any order.
    EXPECT_THAT(answers, UnorderedElementsAre(title(1001), title(1002), title(1003), title(1004)));
}

TEST_F(ContentReadTest, TheDistanceKindsMeasureFromTheirOwnPointAndTheStopsTellTheirBuses)
{
    sensor.setPosition({{53.40, 5.20}});
    model().geolocationManager.start();
    // Gives the started manager time to take over the sensor's position before the listings are
    // read and measured.
    advance(std::chrono::seconds(2));
    // Takes the point away from one listing, which makes its distance unknown. It has to happen
    // before the reload that reads the row.
    query("UPDATE content_hulpdiensten SET geolokatie_latitude = 0 WHERE content_id = 2003");
    reload("HULPDIENSTEN");
    reload("OVER_VORLA");

    auto &hulpdiensten = dynamic_cast<ContentHulpdienstenCollection &>(collection("HULPDIENSTEN"));
    for (const auto &row : hulpdiensten.source()) {
        const auto &own = dynamic_cast<const ContentHulpdienstenVO &>(*row);
        EXPECT_EQ(row->afstand_vanaf_huidige_positie,
                  model().geolocationManager.distanceBetweenCoordinates(own.geolokatie_latitude,
                                                                        own.geolokatie_longitude));
        // Each listing but 2003 has a distance above zero; for 2003 the value is not positive,
        // which stands for unknown.
        EXPECT_EQ(row->afstand_vanaf_huidige_positie > 0, row->content_id != 2003);
    }
    // An unknown distance comes last, after the farthest.
    hulpdiensten.sortOnDistanceCollection();
    const auto &sorted = hulpdiensten.source();
    EXPECT_EQ(sorted.last()->content_id, 2003u);
    // The last row is left out of the check: its distance is not above zero, so by plain ascending
    // order it would belong in front.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end() - 1, [](const auto &a, const auto &b) {
        return a->afstand_vanaf_huidige_positie < b->afstand_vanaf_huidige_positie;
    }));

    // 2220 is measured from its own point, though it has none for the map.
    auto &vorla = collection("OVER_VORLA");
    // Refers to a row of the present fill, so it is used before the next reload replaces the rows.
    const auto &museum = dynamic_cast<const ContentOverVorlaVO &>(*vorla.getItemByID(2220));
    EXPECT_FALSE(museum.geolokatieIncluded());
    EXPECT_GT(museum.afstand_vanaf_huidige_positie, 0);

    EXPECT_EQ(vorla.getItemByID(2201)->specifiekeInformatie, "");
    // The start-up has read the stored departures.
    EXPECT_NE(vorla.getItemByID(2204)->specifiekeInformatie, "GEEN DIENST");

    // Stop 28900010 lies on line 29 in direction 1, and it is past eleven in the morning.
    record::List<VertrektijdVO> departures;
    // The minutes count from midnight: 10:50 is 10 * 60 + 50 = 650 and 11:05 is 665. The first
    // departure lies before the present time, the other two after it.
    for (const auto &[minute, time] : {std::pair(650, "10:50"), {665, "11:05"}, {695, "11:35"}}) {
        auto departure = std::make_shared<VertrektijdVO>();
        departure->bushalte_id = "28900010";
        departure->tijd_minuten = minute;
        departure->tijd_weergave = time;
        departures.append(departure);
    }
    model().connexxionDienstregeling0291Collection.setSource(departures);
    // The text about the next bus is checked after a fresh read of the listings, made once the new
    // departures are in place.
    reload("OVER_VORLA");
    // 10:50 has gone, so 11:05 is the next departure and the one after it follows in brackets.
    EXPECT_EQ(vorla.getItemByID(2204)->specifiekeInformatie, "11:05 (11:35)");
}

TEST_F(ContentReadTest, OneListingsPicturesAndFragmentNameTheirListing)
{
    const auto &pictures = watch<PictureLoadedEvent>();
    const auto &fragments = watch<HtmlFragmentLoadedEvent>();
    for (quint32 nummer = 0; nummer < 4; ++nummer)
        dispatch(PictureGetEvent{1001, nummer});
    // A listing without this picture still gets an answer, with an empty picture, so five requests
    // give five events.
    dispatch(PictureGetEvent{1214, 3});
    dispatch(HtmlGetEvent{1001});
    settle();
    ASSERT_THAT(pictures, SizeIs(5));
    for (const auto &picture : pictures) {
        EXPECT_EQ(picture.picture.isEmpty(), picture.content_id == 1214) << picture.nummer;
        // Each answer carries its listing and number, so it can be checked without relying on the
        // order of arrival.
        EXPECT_EQ(picture.picture, island->picture(picture.content_id, int(picture.nummer)));
    }
    ASSERT_THAT(fragments, SizeIs(1));
    EXPECT_EQ(fragments.front().content_id, 1001u);
    EXPECT_EQ(fragments.front().html_fragment, island->htmlFragment(1001));
    EXPECT_THAT(called("ContentService.get*"), Contains("getHtml(1001)"));

    // A failure text is shown, and answers nothing.
    const auto &errors = watchErrors();
    // From here on the server returns a text where picture data is expected. The text goes to the
    // user as an error and no PictureLoadedEvent follows, so the count stays at five.
    server.addMethod("ContentService", "getAfbeelding",
                     [](const auto &) { return QVariant("EXCEPTION: geen afbeelding"); });
    dispatch(PictureGetEvent{1001, 1});
    settle();
    EXPECT_THAT(errors, ElementsAre("ContentService-3: EXCEPTION: geen afbeelding"));
    EXPECT_THAT(pictures, SizeIs(5));
}

TEST_F(ContentReadTest, AReloadWithoutAFilterDoesNothing)
{
    const auto &filtered = watch<ContentFilteredEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    // Without a filter there is nothing to select by, whether the code is that of a kind or not:
    // neither request starts a read that answers.
    dispatch(ContentReloadEvent{"OVERNACHTEN", nullptr});
    dispatch(ContentReloadEvent{"ZOEKRESULTATEN", nullptr});
    settle();
    EXPECT_THAT(filtered, IsEmpty());
    EXPECT_THAT(loaded, IsEmpty());
}

TEST_F(ContentReadTest, TheQrCodeFindsOnlyItsOwnListing)
{
    const auto &found = watch<VermeldingQrCodeLoadedEvent>();
    dispatch(ContentGetByQrCodeEvent{"CULINAIR-KOTTER", 1201});
    // Code and id must both match, and the code with its case. A request that finds nothing is
    // still answered, with a null content.
    dispatch(ContentGetByQrCodeEvent{"culinair-kotter", 1201});
    dispatch(ContentGetByQrCodeEvent{{}, 1201});
    // 1602 has no code of its own.
    dispatch(ContentGetByQrCodeEvent{"", 1602});
    dispatch(ContentGetByQrCodeEvent{{}, 1602});
    settle();
    ASSERT_THAT(found, SizeIs(5));
    // Indexing works because the answers arrive in the order of the requests; the first is the one
    // full match.
    EXPECT_EQ(found[0].content->content_id, 1201u);
    for (int other = 1; other < 5; ++other)
        EXPECT_EQ(found[other].content, nullptr) << other;
}

TEST_F(ContentReadTest, TheReadOfAllListingsRanksThemByNearness)
{
    dispatch(ContentGetAllEvent{});
    settle();
    const auto &rows = model().contentTotaalCollection.source();
    EXPECT_EQ(rows.size(), island->records("content").size());
    // This test sets no position, so there is no nearness to rank by and the ranking stays 0 for
    // each row.
    EXPECT_TRUE(std::ranges::all_of(rows, [](const auto &row) { return row->ranking == 0; }));
}

TEST_F(ContentReadTest, AReadByIdFailsOnceForEitherHalf)
{
    // The kind's rows are read beside the general ones; either read failing tells it once, as the
    // read of its request, and nothing is collected.
    struct Case
    {
        const char *breakIt;
        const char *mendIt;
        const char *error;
    };
    QStringList ids;
    for (const quint32 id : islandIds("HULPDIENSTEN").mid(0, 2))
        ids.append(QString::number(id));
    ASSERT_THAT(ids, SizeIs(2));
    for (const auto &[breakIt, mendIt, error] : {
             // The first case breaks the kind's table and the second the general one, so each half
             // of the read fails once while the other can succeed.
             Case{"ALTER TABLE content_hulpdiensten RENAME TO weg",
                  "ALTER TABLE weg RENAME TO content_hulpdiensten", "no such table"},
             Case{"ALTER TABLE content RENAME COLUMN titel TO naam",
                  "ALTER TABLE content RENAME COLUMN naam TO titel", "no such column"},
         }) {
        SCOPED_TRACE(breakIt);
        // Watched anew in each round, so that exactly one error and one failure per case can be
        // demanded.
        const auto &errors = watchErrors();
        const auto &failed = watch<ReadFailedEvent>();
        const auto &collected = watch<ContentCollectedEvent>();
        query(breakIt);
        dispatch(ContentGetByIdEvent{"HULPDIENSTEN", '(' + ids.join(',') + ')', 41});
        settle();
        EXPECT_THAT(errors, ElementsAre(Truly([&](const QString &text) {
                        return text.startsWith("ContentService-9: ") && text.contains(error);
                    })));
        // The number given with the request comes back in the failure, so the sender can tell
        // which of its reads failed.
        EXPECT_THAT(failed, ElementsAre(Field(&ReadFailedEvent::request, 41u)));
        EXPECT_THAT(collected, IsEmpty());
        // Restores the table before the next case, which would otherwise fail for two reasons.
        query(mendIt);
    }
    const auto &collected = watch<ContentCollectedEvent>();
    // With both tables whole again, the same ids must be read normally: the earlier failures leave
    // nothing behind that blocks a read.
    dispatch(ContentGetByIdEvent{"HULPDIENSTEN", '(' + ids.join(',') + ')', 42});
    settle();
    EXPECT_THAT(collected, SizeIs(1));
    EXPECT_THAT(idsIn(collection("HULPDIENSTEN")), SizeIs(2));
}

TEST_F(ContentReadTest, AFailedReadIsShownAndAnswersNothingElse)
{
    const auto &errors = watchErrors();
    const auto &loaded = watch<DataLoadedEvent>();
    // The table goes after the start, so that only the reload meets the failure.
    query("DROP TABLE content_winkelen");
    reload("WINKELEN");
    EXPECT_THAT(errors, ElementsAre(AllOf(Truly([](const QString &text) {
                    return text.startsWith("ContentService-9: ") && text.contains("no such table");
                }))));
    EXPECT_THAT(loaded, IsEmpty());
}

} // namespace
