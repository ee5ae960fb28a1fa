/*
 * Opens the bus stop and taxi lists in the app's window and checks what their rows draw. The tests
 * first set up the demo island and the position sensor, then open the list, and then read fields
 * from the row items by object name. Rows are followed by their item pointer, because the list
 * reuses an item for another record while it scrolls; the title that an item shows tells which
 * record it holds at that moment.
 */
#include "browse/ListTest.h"
#include "models/shell/GeolocationManager.h"

#include <QColor>

using namespace kelvaro;
using namespace testing;

namespace {

class BusStopRowsTest : public support::ListTest
{
protected:
    /// The bus stops, as the main menu opens them once their departures are read.
    void openStops()
    {
        openMenu();
        // The event stands in for the end of the read chain and is what opens the list, so it has
        // to follow the menu.
        dispatch(DataLoadedEvent{Data::DATA_CONNEXXION_VERTREKTIJDEN});
        settle();
        // An ASSERT in a helper ends the helper and not the test, so the test itself goes on after
        // a failure here.
        ASSERT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResBushalteRenderer");
    }

    /// Each shown row, with the title that it shows.
    QHash<QQuickItem *, QString> rows()
    {
        // Keyed by item and not by title, so that two snapshots can show whether the same item
        // came back with another stop.
        QHash<QQuickItem *, QString> rows;
        for (QQuickItem *title : findAll("titelField"))
            rows.insert(title->parentItem(), title->property("text").toString());
        return rows;
    }

    static QQuickItem *part(QQuickItem *row, const char *name)
    {
        // Gives null if the row has no such part, and the helpers below use the result unchecked,
        // so the names must match those in the row's layout.
        return row->findChild<QQuickItem *>(name);
    }
    static QString text(QQuickItem *row, const char *field)
    {
        return part(row, field)->property("text").toString();
    }
    static QColor background(QQuickItem *row)
    {
        return part(row, "background")->property("color").value<QColor>();
    }
};

TEST_F(BusStopRowsTest, ARowLeavesNoDeparturesOrPictureOfTheStopThatItShowedBefore)
{
    // More stops than the list keeps rows for, so that the last ones come in rows that showed
    // others. The last of all has no departures and no picture.
    for (const uint stop : {2204, 2205, 2206, 2207, 2208, 2209, 2210, 2211, 2212})
        island->addListingLike(stop);
    const QString bare = "Halte Zonder Bus";
    island->addListingLike(
        2213, {{"titel", bare}, {"tag", ""}, {"afbeelding_hoofd_thumbnail", QByteArray()}});
    openStops();

    const auto check = [&](QQuickItem *row) {
        const QString title = text(row, "titelField");
        const bool picture = part(row, "image")->property("ready").toBool();
        if (title == bare) {
            EXPECT_EQ(text(row, "vertrektijdField"), "");
            EXPECT_FALSE(part(row, "vertrektijdField")->isVisible());
            EXPECT_FALSE(picture);
            EXPECT_TRUE(part(row, "emptyFrame")->isVisible());
            return;
        }
        // Compares with the stored title as it stands, while the row shows it trimmed, so the
        // stops in this test need titles without outer blanks.
        const auto stop = std::ranges::find_if(model().contentOverVorlaCollection.rows(),
                                               [&](const auto &r) { return r->titel == title; });
        EXPECT_EQ(text(row, "vertrektijdField"), (*stop)->specifiekeInformatie)
            << title.toStdString();
        EXPECT_NE(text(row, "vertrektijdField"), "") << title.toStdString();
        EXPECT_TRUE(picture) << title.toStdString();
        EXPECT_FALSE(part(row, "emptyFrame")->isVisible()) << title.toStdString();
    };
    const auto before = rows();
    // If the bare stop were visible from the start, its row would not have shown another stop
    // before and the test would prove nothing.
    ASSERT_FALSE(before.values().contains(bare));
    for (QQuickItem *row : before.keys())
        check(row);

    // As a finger would, a little at a time.
    QQuickItem *list = find("list");
    // Small steps, each settled, let rows leave at the top and return at the bottom. One jump to
    // the end could skip that reuse.
    while (!list->property("atYEnd").toBool()) {
        list->setProperty("contentY", list->property("contentY").toReal() + 40);
        settle();
    }
    const auto after = rows();
    QQuickItem *row = after.key(bare);
    // key() gives null when no row shows the bare stop, so this also checks that scrolling reached
    // it.
    ASSERT_TRUE(row);
    // The row showed another stop, with its departures and its picture.
    ASSERT_TRUE(before.contains(row));
    for (QQuickItem *row : after.keys())
        check(row);
}

TEST_F(BusStopRowsTest, WithoutAPositionTheDistanceLineIsEmptyAndLeavesItsRoom)
{
    // Takes back the position that the fixture's constructor set, before the app starts and reads
    // it.
    sensor.setPosition(std::nullopt);
    openStops();
    const auto shown = rows().keys();
    ASSERT_THAT(shown, Not(IsEmpty()));
    for (QQuickItem *row : shown) {
        EXPECT_EQ(text(row, "afstandField"), "");
        // With no distance beside it, the first short text gets the full width of the title.
        EXPECT_EQ(part(row, "omschrijving1Field")->width(), part(row, "titelField")->width());
        EXPECT_NE(text(row, "vertrektijdField"), "");
    }
}

TEST_F(BusStopRowsTest, ATaxiRowShowsItselfSelectedUntilAnotherIs)
{
    openMenu();
    tap("btnTaxi");
    ASSERT_EQ(mediatorProperty("itemRenderer"), "PhoneHiResTaxiRenderer");
    const auto &taxis = model().contentOverVorlaCollection.rows();
    ASSERT_THAT(taxis, SizeIs(3));
    // The rows show trimmed titles, so the lookup has to trim as well.
    QQuickItem *first = rows().key(taxis.at(0)->titel.trimmed());
    QQuickItem *second = rows().key(taxis.at(1)->titel.trimmed());
    ASSERT_TRUE(first && second);
    // The colour of an unselected row, taken before the first tap as the measure for both rows.
    const QColor up = background(first);
    EXPECT_EQ(text(first, "afstandField"), taxis.at(0)->afstandLabel());
    EXPECT_FALSE(part(first, "imageContinueHolder")->isVisible());

    tap(first);
    EXPECT_NE(background(first), up);
    EXPECT_EQ(background(second), up);
    tap(second);
    EXPECT_EQ(background(first), up);
    EXPECT_NE(background(second), up);
}

TEST_F(BusStopRowsTest, LongTextsWrapBesideAndBelowTheDistance)
{
    const QString title = "Halte Aan De Lange Dijk Tussen De Polder En Het Wad Van Vorla";
    // The record changes before the list opens, so that the rows are built with the long texts.
    island->change(
        "content", 2204,
        {{"titel", title},
         {"omschrijving_kort_1",
          "Richting Kooiburen, langs de dijk, de polder, de molen en de kaasboerderij"}});
    openStops();
    QQuickItem *row = nullptr;
    for (const auto &[item, shown] : rows().asKeyValueRange()) {
        if (shown == title)
            row = item;
    }
    ASSERT_NE(row, nullptr);
    // The fields may have different parents, so their boxes are brought into the row's coordinates
    // before they are compared.
    const auto box = [&](const char *name) {
        QQuickItem *field = part(row, name);
        return field->mapRectToItem(row, field->boundingRect());
    };
    // A title taller than the distance line shows that it wrapped and was not cut off at one line.
    EXPECT_GT(box("titelField").height(), box("afstandField").height());
    // The distance stands beside the first short text, which ends before it, and the next line
    // begins below it.
    EXPECT_LE(box("omschrijving1Field").right(), box("afstandField").left());
    EXPECT_GE(box("omschrijving2Field").top(), box("afstandField").bottom());
}

} // namespace
