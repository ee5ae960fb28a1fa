/*
 * Checks how the lists look, by measuring items in scene coordinates and by examining screenshots,
 * once for each view state. The first test walks through ten kinds of list from the main menu and
 * checks that the parts of a row stay inside it and do not overlap. The second feeds pictures of
 * known size to the first row and measures the dark pixels that reach the screen. Both return to
 * the main menu after each case, because the next one starts from there.
 */
#include "browse/ListTest.h"

#include <QBuffer>
#include <QPainter>

using namespace kelvaro;
using namespace testing;

namespace {

using ListLookTest = support::EveryViewState<support::ListTest>;
IN_EVERY_VIEW_STATE(ListLookTest);

TEST_P(ListLookTest, EveryListShowsItsRowsWhole)
{
    const QString state = GetParam();
    // The tiles have a separate object name in each landscape layout, while the portrait states
    // share the bare name. In landscapePhone the taxi tile is therefore btnTaxiLandscapePhone, and
    // in a portrait state it is btnTaxi.
    const QString suffix = state.startsWith("portrait")     ? ""
                           : state == "landscapePhone"      ? "LandscapePhone"
                           : state == "landscapePhoneHiRes" ? "LandscapePhoneHiRes"
                                                            : "LandscapeTablet";
    // AED, TAXI and BUSDIENST are subdivisions that share a list section with a main category, so
    // the loop reaches them by a tile or an event instead of by filtering on a main category.
    const std::pair<const char *, Section> kinds[] = {
        {"OVERNACHTEN", Section::VIEW_OVERNACHTEN},
        {"ETEN_EN_DRINKEN", Section::VIEW_ETEN_EN_DRINKEN},
        {"BEDRIJVEN", Section::VIEW_BEDRIJVEN},
        {"WINKELEN", Section::VIEW_WINKELEN},
        {"ACTIVITEITEN", Section::VIEW_ACTIVITEITEN},
        {"HULPDIENSTEN", Section::VIEW_HULPDIENSTEN},
        {"OVER_VORLA", Section::VIEW_OVER_VORLA},
        {"AED", Section::VIEW_HULPDIENSTEN},
        {"TAXI", Section::VIEW_OVER_VORLA},
        {"BUSDIENST", Section::VIEW_OVER_VORLA},
    };
    openMenu();
    for (const auto &[name, list] : kinds) {
        const QString code = name;
        if (code == "AED" || code == "TAXI") {
            tap("btn" + (code == "AED" ? QString("AED") : QString("Taxi")) + suffix);
        } else if (code == "BUSDIENST") {
            // As the stops' departures come in on the main menu.
            dispatch(DataLoadedEvent{Data::DATA_CONNEXXION_VERTREKTIJDEN});
            settle();
        } else {
            // The main category and its filtered rows have to be in place before the section
            // opens, since the list is measured as soon as it is reached.
            model().huidigeHoofdcategorie = code;
            model().filterManager.filterCollection(code);
            goTo(list);
        }
        ASSERT_THAT(textOfEach("titelField"), Not(IsEmpty())) << name;

        // Items have coordinates relative to their parents, so each area is mapped to the scene
        // before it is compared. The half unit added to the width below absorbs rounding.
        const QRectF screenArea = find("content")->mapRectToScene(find("content")->boundingRect());
        for (QQuickItem *title : findAll("titelField")) {
            QQuickItem *row = title->parentItem();
            const QRectF rowArea = row->mapRectToScene(row->boundingRect());
            const auto area = [](QQuickItem *item) {
                return item->mapRectToScene(item->boundingRect());
            };
            const QRectF thumbnail = area(row->findChild<QQuickItem *>("imageHolder"));
            // A taxi row has no arrow.
            auto *arrowHolder = row->findChild<QQuickItem *>("imageContinueHolder");
            // A hidden arrow becomes a null rectangle. Such a rectangle intersects nothing, so the
            // overlap check below passes, but it is contained in nothing either, which is why the
            // containment check tests isNull first.
            const QRectF arrow = arrowHolder->isVisible() ? area(arrowHolder) : QRectF();
            EXPECT_LE(rowArea.width(), screenArea.width() + 0.5) << name;
            EXPECT_TRUE(rowArea.contains(thumbnail) && (arrow.isNull() || rowArea.contains(arrow)))
                << name;
            // The distance of a stop or a taxi stands beside the title on a tablet, else beside the
            // first short text.
            if (code == "TAXI" || code == "BUSDIENST") {
                // Equal top edges prove that the distance is on the same line as the text it
                // belongs to, whatever the height of the two fields.
                const char *line = state.endsWith("Tablet") ? "titelField" : "omschrijving1Field";
                EXPECT_EQ(area(row->findChild<QQuickItem *>("afstandField")).top(),
                          area(row->findChild<QQuickItem *>(line)).top())
                    << name;
            }
            // Holds the areas of the fields already visited in this row. Each new field is
            // compared with those before it, so a pair is tested once and a field is never
            // compared with itself.
            QList<QRectF> texts;
            for (QQuickItem *field : row->findChildren<QQuickItem *>()) {
                if (!field->objectName().endsWith("Field") || !field->isVisible())
                    continue;
                const QRectF text = area(field);
                const std::string what = field->objectName().toStdString() + " of " + name;
                EXPECT_TRUE(rowArea.contains(text)) << what;
                EXPECT_FALSE(text.intersects(thumbnail)) << what;
                EXPECT_FALSE(text.intersects(arrow)) << what;
                // These rows take another line for a text that does not fit.
                if (code == "TAXI" || code == "BUSDIENST") {
                    EXPECT_FALSE(field->property("truncated").toBool()) << what;
                }
                for (const QRectF &other : std::as_const(texts))
                    EXPECT_FALSE(text.intersects(other)) << what;
                texts.append(text);
            }
        }
        screenshot(QString("list-") + name);
        goTo(Section::VIEW_MAINMENU);
    }
    // The loop ended on the main menu, so the tile can be tapped again for a last picture of a
    // list with its menu open.
    tap("btnTaxi" + suffix);
    press(Qt::Key_F10);
    screenshot("list-menu");
}

} // namespace

namespace {

/// A picture of that size, white with a black rectangle from its top left corner.
QByteArray pictureWithCorner(QSize size, QSize corner, const char *format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is saved.
    QPainter(&picture).fillRect(QRect({}, corner), Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 95);
    return bytes;
}

/// What is dark within that area of the picture.
QRect darkPart(const QImage &picture, QRect area)
{
    // Starts as a null rectangle and grows to the bounding box of the dark pixels. It stays null
    // when none is found, and light gaps between dark pixels do not show in the result.
    QRect dark;
    // QRect's bottom and right are the last coordinates inside the rectangle, so both loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The threshold lies halfway between black and white, so the slight noise that JPEG
            // leaves around an edge does not count as dark.
            if (qGray(picture.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
        }
    }
    return dark;
}

TEST_P(ListLookTest, AThumbnailShowsAtItsOwnSizeFromTheBoxsTopLeftCornerCutAtTheBox)
{
    openMenu();
    auto &collection = model().contentOvernachtenCollection;
    model().huidigeHoofdcategorie = "OVERNACHTEN";
    model().filterManager.filterCollection("OVERNACHTEN");
    settle();
    ASSERT_THAT(collection.rows(), Not(IsEmpty()));
    const auto first = collection.rows().first();
    // A pixel of the picture to a design unit: a corner of 60 by 45 and, as the server sends them,
    // a whole picture of 240 by 160, which a phone's box cuts and a tablet's leaves room around;
    // and a wide and a tall one.
    const struct
    {
        QSize size;
        QSize corner;
        const char *format;
    } cases[] = {
        {{240, 160}, {60, 45}, "JPEG"},
        {{240, 160}, {240, 160}, "JPEG"},
        {{160, 240}, {160, 240}, "PNG"},
        {{900, 90}, {900, 90}, "PNG"},
    };
    for (const auto &[size, corner, format] : cases) {
        const std::string what =
            std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " + format;
        // The row object is changed in place before the list opens, so the list is built with this
        // case's picture.
        first->afbeelding_hoofd_thumbnail = pictureWithCorner(size, corner, format);
        goTo(Section::VIEW_OVERNACHTEN);
        QQuickItem *row = findAll("titelField").first()->parentItem();
        auto *holder = row->findChild<QQuickItem *>("imageHolder");
        auto *image = holder->findChild<QQuickItem *>("image");
        // The picture may become ready later than the screen itself, and a screenshot taken before
        // that would have no dark part to measure.
        ASSERT_TRUE(support::waitUntil([&] { return image->property("ready").toBool(); }));
        const QImage shot = screenshot("list-thumbnail");
        // Item areas are in scene units and the screenshot is in device pixels. This ratio
        // converts between them.
        const qreal ratio = shot.devicePixelRatio();
        // The row around the box as well, so that nothing drawn outside it goes unseen.
        const QRectF box = holder->mapRectToScene(holder->boundingRect());
        // The area is rounded outwards and widened by four pixels to catch drawing outside the
        // box, then clipped to the screenshot so that no pixel is read beyond its edge.
        const QRect around = QRectF(box.topLeft() * ratio, box.size() * ratio)
                                 .toAlignedRect()
                                 .adjusted(-4, -4, 4, 4)
                                 .intersected(shot.rect());
        const QRect dark = darkPart(shot, around);
        // Three picture pixels make one scene unit. A corner of 60 by 45 is thus 20 by 15 units,
        // or 40 by 30 pixels at a ratio of 2. In a box 80 units wide, a picture 900 wide is first
        // cut to 240 and so comes to 80 units.
        const QSizeF expected =
            QSizeF(corner.boundedTo(QSize(std::ceil(box.width() * 3), std::ceil(box.height() * 3))))
            / 3 * ratio;
        EXPECT_NEAR(dark.left(), box.left() * ratio, 1.5) << what;
        EXPECT_NEAR(dark.top(), box.top() * ratio, 1.5) << what;
        // Rounding the box up to whole picture pixels can make the expected size slightly larger
        // than the box, so it is limited to the box once more. The tolerance of 1.5 pixels covers
        // smoothed edges.
        EXPECT_NEAR(dark.width(), std::min(expected.width(), box.width() * ratio), 1.5) << what;
        EXPECT_NEAR(dark.height(), std::min(expected.height(), box.height() * ratio), 1.5) << what;
        goTo(Section::VIEW_MAINMENU);
    }
}

} // namespace
