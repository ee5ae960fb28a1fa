/*
 * Checks the demo island, the made-up data set behind the demo server. Most tests read its records
 * by table and look for broken rules: references that lead nowhere, places in the sea, shared
 * pictures. Others change the data and look it up by time stamp, for which the island takes its
 * time from a manual clock. The last test builds a second, much larger island and checks that its
 * listings have equal sizes.
 */
#include "demo/island/Island.h"

#include "demo/island/Geography.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QImage>
#include <QPolygonF>
#include <QSet>

using namespace std::chrono_literals;
using namespace testing;

namespace {

class IslandTest : public Test
{
protected:
    // Everything is compared as text, so numbers and dates appear as quoted strings in the
    // expectations.
    QString text(const QString &table, uint id, const QString &column) const
    {
        return island.record(table, id).value(column).toString();
    }

    // Gives one column of the records, in their order. A stamp limits them to those changed at or
    // after that time; without one all records come.
    QList<QString> column(const QString &table, const QString &name,
                          const QString &stamp = {}) const
    {
        QList<QString> values;
        for (const auto &record : island.records(table, stamp))
            values.append(record.value(name).toString());
        return values;
    }

    // The clock must stay declared before the island: members are built in this order and
    // destroyed in reverse, so the clock exists whenever the island asks for the time.
    support::ManualClock clock;
    demo::Island island{[this] { return clock.now(); }};
};

TEST_F(IslandTest, ListingsAreCompleteAndTheirReferencesResolve)
{
    for (const auto &listing : island.records("content")) {
        SCOPED_TRACE(listing.value("titel").toString().toStdString());
        for (const auto *name : {"titel", "plaatsnaam", "datum_geplaatst", "omschrijving_kort_1"})
            EXPECT_NE(listing.value(name).toString(), "") << name;
        // Street and number may be empty, but a missing column or a null value is an error.
        for (const auto *name : {"straatnaam", "nummer"})
            EXPECT_FALSE(listing.value(name).toString().isNull()) << name;

        // The name of the table with "_id" after it is the listing's column that refers to it.
        for (const QString table : {"deelnemer", "hoofdcategorie", "subcategorie", "lokatie"})
            EXPECT_NO_THROW(island.record(table, listing.value(table + "_id").toUInt()));
        // A listing's division must belong to the listing's own subcategory, and its subdivision
        // to that same division.
        for (const auto &[table, parent] :
             {std::pair<QString, QString>{"indeling", "subcategorie_id"},
              {"subindeling", "indeling_id"}}) {
            // An id of 0 means that the listing has no such division, so there is nothing to
            // compare.
            if (const auto id = listing.value(table + "_id").toUInt()) {
                EXPECT_EQ(island.record(table, id).value(parent), listing.value(parent));
            }
        }

        const auto id = listing.value("content_id").toUInt();
        // The code of the main category, in lower case, names the table with the extra columns.
        // Each listing needs a row there under its own id.
        const auto kind =
            text("hoofdcategorie", listing.value("hoofdcategorie_id").toUInt(), "code");
        EXPECT_NO_THROW(island.record("content_" + kind.toLower(), id));
        // The column and the stored fragment must agree: both empty or both filled. The same goes
        // for the linked file below.
        EXPECT_EQ(island.htmlFragment(id).isEmpty(),
                  listing.value("html_fragment_omschrijving") == "");
        EXPECT_EQ(island.linkedFile(id).isEmpty(), listing.value("gekoppeld_bestand_url") == "");
    }
}

TEST_F(IslandTest, EveryListingLiesOnLandAndHasAPictureOfItsOwn)
{
    // Longitude is x and latitude is y, here and for the listing's point below; swapping them in
    // one place would put every listing off the island.
    QPolygonF land;
    for (const auto &point : demo::Geography::instance().outline)
        land.append({point.longitude, point.latitude});

    QSet<QByteArray> seen;
    for (const auto &listing : island.records("content")) {
        SCOPED_TRACE(listing.value("titel").toString().toStdString());
        const QPointF at(listing.value("geo_lon").toDouble(), listing.value("geo_lat").toDouble());
        EXPECT_TRUE(land.containsPoint(at, Qt::OddEvenFill));

        const auto thumbnail = listing.value("afbeelding_hoofd_thumbnail").toByteArray();
        EXPECT_FALSE(QImage::fromData(thumbnail).isNull());
        // Compared byte by byte, so two listings with the same thumbnail fail here.
        EXPECT_FALSE(seen.contains(thumbnail));
        seen.insert(thumbnail);
    }
    EXPECT_TRUE(island.picture(1214, 0).startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(island.picture(1001, 3), "JPEG").width(), 1080);
    // A picture that a listing does not have gives a null array and no exception.
    EXPECT_TRUE(island.picture(1002, 2).isNull());
}

TEST_F(IslandTest, HoldsWhatTheQuickButtonsLookFor)
{
    EXPECT_THAT(column("subcategorie", "code"), IsSupersetOf({"AED", "VERVOER"}));
    EXPECT_THAT(column("indeling", "code"), IsSupersetOf({"TAXI", "BUSDIENST"}));
    EXPECT_THAT(column("content_over_vorla", "content_id"), IsSupersetOf({"2679", "3530", "3473"}));
    EXPECT_EQ(text("content_agenda", 3206, "datum_einde"), "2027-06-17");
    for (const auto &stop : demo::Geography::instance().busStops)
        EXPECT_THAT(column("content", "tag"),
                    Contains(ResultOf(
                        [](const QString &tag) { return QString(tag.mid(3, 8) + tag.mid(17, 4)); },
                        QString(stop.id + "M029"))));
}

TEST_F(IslandTest, ShortFormsBecomeColumns)
{
    // Each case names a table, a record, one of its columns and the text expected there.
    const struct
    {
        const char *table;
        uint id;
        const char *column;
        QString expected;
    } cases[] = {
        {"content", 1001, "omschrijving_kort_2", "lopen van het strand."},
        {"content_eten_en_drinken", 1204, "aanbieding_datum_einde", "2026-06-16"},
        {"content_agenda", 3003, "gebroken_dag", "JA"},
        {"content_agenda", 3003, "tijd_start_3", "19:00:00"},
        {"content_agenda", 3008, "eindigt_na_middernacht", "JA"},
        {"content_agenda", 3008, "optie_woensdag", "JA"},
        {"content_agenda", 3008, "optie_zondag", "NEE"},
        {"content_evenement", 4001, "qr_code_tekst_4", "CULINAIR-KOTTER"},
        {"content_evenement", 4001, "hoofdcategorie_7_id", "4"},
        {"deelnemer", 101, "email", "info@duinhuisdezilvermeeuw.example.org"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(text(each.table, each.id, each.column), each.expected) << each.column;
}

TEST_F(IslandTest, ChangesAreFoundByTheirStamp)
{
    const QString stamp = "2026-06-17 10:00:00";
    // Nothing has changed yet, so the records from the start all carry an earlier stamp.
    EXPECT_THAT(island.records("content", stamp), IsEmpty());

    // The change gets the clock's present time, 10:00:00. A search from that very second finds it,
    // and one from 10:00:01 does not.
    island.change("content", 1001, {{"titel", "De Mantelmeeuw"}});
    // Moves the new listing an hour past the change, so that the later stamp below can tell them
    // apart.
    clock.advance(1h);
    // The new listing copies 1201 except for the given columns, which may belong to the table of
    // its kind: the empty reserveren_url ends up in content_eten_en_drinken.
    const auto added =
        island.addListingLike(1201, {{"titel", "De Botter"}, {"reserveren_url", ""}});
    // Removal takes the listing out of the table of its kind too, and leaves its id in
    // delete_history.
    island.remove("content", 1002);

    EXPECT_THAT(column("content", "titel", stamp), ElementsAre("De Mantelmeeuw", "De Botter"));
    EXPECT_THAT(column("content", "titel", "2026-06-17 10:00:01"), ElementsAre("De Botter"));
    EXPECT_EQ(text("content_eten_en_drinken", added, "reserveren_url"), "");
    EXPECT_THAT(column("delete_history", "id", stamp), ElementsAre("1002"));
    EXPECT_THAT(column("content_overnachten", "content_id"), Not(Contains("1002")));
    // A column that does not exist is refused, so a misspelt name in a test cannot pass unnoticed.
    EXPECT_THROW(island.change("content", 1001, {{"title", "x"}}), std::runtime_error);
}

TEST_F(IslandTest, TheCollageMovesOnAndStartsAgain)
{
    QList<int> numbers;
    // Each number is the picture last shown in one place of the collage: 1 goes on to 2, 4 and 3
    // were the last of theirs and go back to 1, and 0 starts at 1.
    for (const auto &picture : island.nextCollagePictures({4, 1, 3, 0, 0}))
        numbers.append(picture.value("fotonummer").toInt());
    EXPECT_THAT(numbers, ElementsAre(1, 2, 1, 1, 1));
}

TEST_F(IslandTest, GrowsToTheNumberAskedForAndGivesEveryListingOneShape)
{
    const demo::Island large([this] { return clock.now(); }, 5000);
    EXPECT_EQ(large.records("content").size(), 5000);
    EXPECT_EQ(large.records("content_overnachten").size(), 1000);

    // Collected from the tables of the kinds, so only the kinds named here are measured.
    QSet<uint> listings;
    for (const char *kind : {"overnachten", "eten_en_drinken", "bedrijven", "winkelen", "agenda",
                             "activiteiten", "hulpdiensten", "over_vorla"}) {
        for (const auto &record : large.records(QString("content_") + kind))
            listings.insert(record.value("content_id").toUInt());
    }
    // A set, so that a thumbnail used by many listings is decoded only once below, while its
    // length is still checked for each listing.
    QSet<QByteArray> thumbnails;
    for (const uint id : listings) {
        const auto listing = large.record("content", id);
        // The long text has 1024 characters and each thumbnail 4096 bytes, whatever the listing,
        // so all of these weigh the same.
        EXPECT_EQ(listing.value("omschrijving_lang").toString().size(), 1024) << id;
        for (const char *slot : {"hoofd", "1", "2", "3"}) {
            const auto bytes =
                listing.value(QString("afbeelding_%1_thumbnail").arg(slot)).toByteArray();
            EXPECT_EQ(bytes.size(), 4096) << id << " " << slot;
            thumbnails.insert(bytes);
        }
    }
    for (const auto &bytes : thumbnails)
        EXPECT_EQ(QImage::fromData(bytes, "JPEG").size(), QSize(240, 160));
}

} // namespace
