/*
 * Checks the weather screen in the running app, from the demo server's page to the labels. Each
 * screen case calls open(), which sets the clock, launches and goes to the section; after that the
 * items are found by name and their text, visibility or place is compared. The look cases repeat
 * this in every view state and compare rectangles in scene coordinates, because the labels have
 * different parents.
 */
#include "support/SyncTest.h"
#include "views/weather/WeersvoorspellingMediator.h"

using namespace kelvaro;
using namespace testing;

namespace {

class WeatherScreenTest : public support::IslandUiTest
{
protected:
    void open()
    {
        // The clock is set before the launch, so that the forecast fetched then starts on 29
        // December.
        clock.setNow(support::at("2026-12-29 09:00:00"));
        launch();
        goTo(Section::VIEW_WEERSVOORSPELLING);
    }
};

TEST_F(WeatherScreenTest, ShowsTheStoredForecastAndTides)
{
    open();
    EXPECT_EQ(screen(), "WeersvoorspellingView");
    EXPECT_FALSE(shows("lblNoValues"));
    EXPECT_EQ(text("lblDag1"), "Dinsdag");
    EXPECT_EQ(text("lblDatum3"), "31-12-2026");
    EXPECT_EQ(text("lblDag2KansOpNeerslag"), "60%");
    EXPECT_EQ(text("lblDag3Zonsondergang"), "16:33");
    EXPECT_EQ(text("lblGetijDag1"), "Di 29");
    EXPECT_EQ(text("lblStandHoog1_1"), "03:12");
    // In these names the first number is the water and the second the day: the fourth day has no
    // second low water.
    EXPECT_EQ(text("lblStandLaag2_4"), "-");
    EXPECT_EQ(text("lblGetijDesc1"), "Laag");
    EXPECT_TRUE(text("lblTekst").startsWith("Vandaag eerst zon"));
}

TEST_F(WeatherScreenTest, WithoutAForecastShowsTheMessage)
{
    // This has to come before open(): once the app has launched, a forecast may already be stored
    // and shown.
    server.misbehave("/weerengetij/", demo::Misbehaviour::HttpError);
    open();
    EXPECT_TRUE(shows("lblNoValues"));
    EXPECT_FALSE(shows("tileGroup"));
    EXPECT_FALSE(shows("grpGetij"));
}

TEST(WeatherMarkupTest, KeepsOnlyTheMarkupOfPlainText)
{
    // The image goes altogether, the link loses its tags but keeps its text, and line breaks stay
    // as they were written, in either case.
    EXPECT_EQ(WeersvoorspellingMediator::simpleMarkup(
                  R"(Zon<br/><img src="http://x/y.png"><b>vet</b><a href="z">link</a><BR>)"),
              "Zon<br/><b>vet</b>link<BR>");
}

using WeatherLookTest = support::EveryViewState<WeatherScreenTest>;
// TEST_P builds class names from its first argument, so the template instance needs the plain name
// given above.
IN_EVERY_VIEW_STATE(WeatherLookTest);

TEST_P(WeatherLookTest, ShowsEveryValueWhole)
{
    open();
    const QRectF screenArea = find("WeersvoorspellingView")
                                  ->mapRectToScene(find("WeersvoorspellingView")->boundingRect());
    for (const char *name : {"lblDag3", "lblDatum3", "lblAanduidingKansOpNeerslag",
                             "lblDag3Zonsondergang", "lblStandHoog2_1", "lblGetijDag7"}) {
        QQuickItem *label = find(name);
        EXPECT_FALSE(label->property("truncated").toBool()) << name;
        EXPECT_GE(label->mapRectToScene(label->boundingRect()).left(), screenArea.left()) << name;
        EXPECT_LE(label->mapRectToScene(label->boundingRect()).right(), screenArea.right()) << name;
    }
    screenshot("weather");
}

TEST_P(WeatherLookTest, TheTidesStandInAColumnPerDayUnderLowAndHigh)
{
    open();
    // What the label draws: its text, in the middle of its box.
    const auto area = [&](const QString &name) {
        QQuickItem *label = find(name);
        EXPECT_FALSE(label->property("truncated").toBool()) << name.toStdString();
        QRectF drawn = label->mapRectToScene(label->boundingRect());
        const qreal width = label->property("contentWidth").toReal();
        EXPECT_LE(width, drawn.width() + 0.5) << name.toStdString();
        // The order matters: setLeft() leaves the right edge in place, and setWidth() then moves
        // it. A box from 0 to 100 with 40 of text gives left 50 - 20 = 30, and then 30 to 70.
        drawn.setLeft(drawn.center().x() - width / 2);
        drawn.setWidth(width);
        return drawn;
    };
    const QRectF block = find("grpGetij")->mapRectToScene(find("grpGetij")->boundingRect());
    const QRectF laag = area("lblGetijDesc1");
    const QRectF hoog = area("lblGetijDesc2");
    EXPECT_LT(laag.bottom(), hoog.top() + 0.5);
    QRectF previous;
    for (int day = 1; day <= 7; ++day) {
        const QString column = QString::number(day);
        const QRectF title = area("lblGetijDag" + column);
        EXPECT_TRUE(block.contains(title)) << day;
        EXPECT_GE(title.left(), laag.right()) << day;
        if (day > 1) {
            EXPECT_GE(title.left(), previous.right()) << day;
        }
        previous = title;
        // Below the day, the two low waters level with "Laag" and then the two high ones level
        // with "Hoog", one under the other.
        const QRectF waters[] = {area("lblStandLaag1_" + column), area("lblStandLaag2_" + column),
                                 area("lblStandHoog1_" + column), area("lblStandHoog2_" + column)};
        // Apart from the day before.
        if (day > 1) {
            const QString before = QString::number(day - 1);
            EXPECT_GE(waters[0].left() - area("lblStandLaag1_" + before).right(), 3) << day;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(waters[i].center().x(), title.center().x(), 1) << day << " " << i;
            // The first water is measured against the day's title, each later one against the
            // water above it, with half a pixel of slack for rounding.
            EXPECT_GE(waters[i].top(), i ? waters[i - 1].bottom() - 0.5 : title.bottom()) << day;
            EXPECT_TRUE(block.contains(waters[i])) << day << " " << i;
        }
        const auto beside = [](const QRectF &caption, const QRectF &first, const QRectF &second) {
            // The caption's middle must lie within the height of its two waters together. With
            // waters at 40 to 50 and 50 to 60, a caption centred at 50 fits and one at 65 does
            // not.
            return first.top() <= caption.center().y() && caption.center().y() <= second.bottom();
        };
        EXPECT_TRUE(beside(laag, waters[0], waters[1])) << day;
        EXPECT_TRUE(beside(hoog, waters[2], waters[3])) << day;
    }
    QQuickItem *scroller = find("WeersvoorspellingScroller");
    // Scrolls to the end only after measuring, since scrolling shifts the scene coordinates.
    // Content of 500 in a view of 800 would give -300, hence the lower bound of 0.
    scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal()
                                                        - scroller->height()));
    screenshot("weather-tides");
}

} // namespace
