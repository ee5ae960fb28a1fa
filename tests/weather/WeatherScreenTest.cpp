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
    EXPECT_EQ(text("lblStandLaag2_4"), "-");
    EXPECT_EQ(text("lblGetijDesc1"), "Laag");
    EXPECT_TRUE(text("lblTekst").startsWith("Vandaag eerst zon"));
}

TEST_F(WeatherScreenTest, WithoutAForecastShowsTheMessage)
{
    server.misbehave("/weerengetij/", demo::Misbehaviour::HttpError);
    open();
    EXPECT_TRUE(shows("lblNoValues"));
    EXPECT_FALSE(shows("tileGroup"));
    EXPECT_FALSE(shows("grpGetij"));
}

TEST(WeatherMarkupTest, KeepsOnlyTheMarkupOfPlainText)
{
    EXPECT_EQ(WeersvoorspellingMediator::simpleMarkup(
                  R"(Zon<br/><img src="http://x/y.png"><b>vet</b><a href="z">link</a><BR>)"),
              "Zon<br/><b>vet</b>link<BR>");
}

using WeatherLookTest = support::EveryViewState<WeatherScreenTest>;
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

} // namespace
