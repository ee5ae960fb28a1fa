/*
 * Checks how stops and route segments are read out of the JSON that a web page carries inside a
 * script variable. Small pages built by hand pin the cleaning of names and popup texts, the choice
 * between stop and route, and the refusal of broken input. The demo server's page then shows that
 * both readers work on the same whole page.
 */
#include "demo/island/Feeds.h"
#include "models/bus/VorlaHopperManager.h"
#include "support/Testing.h"

using namespace kelvaro;
using namespace testing;

namespace {

QString page(const QStringList &objects)
{
    // The JSON stands inside a single-quoted script string, as the reader expects it, with a
    // second, similarly named variable after it that must not be mistaken for it.
    return "<script>\n  var json_markers = '[" + objects.join(',') + "]';\n  var markers = [];";
}

QStringList stops(const QString &text)
{
    QStringList found;
    // Popup texts may hold a '|' of their own, so an expected row can have more than two of them.
    for (const auto &stop : VorlaHopperManager::getBusstopsFromResults(text))
        found.append(stop->name + '|' + stop->icon + '|' + stop->popup);
    return found;
}

TEST(StopPageReaderTest, ReadsStopsWithoutTheirNameInThePopup)
{
    // The first name loses its outer spaces, and the popup loses its markup and the repeated name.
    // Its latitude is a string and its longitude a number; both forms are read. In the second, the
    // link goes together with its text. An empty icon still makes a stop, but the third object,
    // with neither icon nor popup, makes none.
    const QString text = page({
        R"({"name":" Badweg ","latitude":"53.6","longitude":5.3,"icon":"busstop-red.png","popup":"<strong>Badweg<\/strong><br \/>Badweg-Noord | 28"})",
        R"({"name":"Paal 8","latitude":1,"longitude":2,"icon":"","popup":"Paal 8 \u00eb&#039;s <a href=\"x\">link</a>"})",
        R"({"name":"Kaap","line":"28"})",
    });
    EXPECT_THAT(stops(text),
                ElementsAre("Badweg|busstop-red.png|Badweg-Noord | 28", "Paal 8||ë`;s"));
    const auto read = VorlaHopperManager::getBusstopsFromResults(text);
    EXPECT_DOUBLE_EQ(read.first()->latitude, 53.6);
    EXPECT_TRUE(std::isnan(read.last()->longitude) == false);
}

TEST(StopPageReaderTest, ReadsRouteSegmentsWithTheirNamesAsTheyStand)
{
    // Unlike popup texts, route names keep their entities. A number in quotes, such as "3", is
    // read as 3, while a line that is no number becomes NaN and its segment stays in the list.
    const QString text = page({
        R"({"name":"A&#039;u00eb","line":28,"start_latitude":1,"start_longitude":2,"end_latitude":"3","end_longitude":4})",
        R"({"name":"B","line":"lijn","icon":"x.png"})",
    });
    const auto routes = VorlaHopperManager::getRoutesFromResults(text);
    ASSERT_EQ(routes.size(), 2);
    EXPECT_EQ(routes[0]->name, "A&#039;u00eb");
    EXPECT_EQ(routes[0]->line, 28);
    EXPECT_EQ(routes[0]->end_latitude, 3);
    EXPECT_TRUE(std::isnan(routes[1]->line));
}

TEST(StopPageReaderTest, RefusesAPageThatItCannotRead)
{
    const QString good = demo::Feeds::stopPage();
    // In turn: nothing, half a page, the variable's name without its content, a popup that is not
    // text, an object cut short, and arrays nested very deep without an end. Each must throw
    // rather than give an empty list, so that a caller can tell a broken page from one without
    // stops.
    const QString cases[] = {
        "",
        good.left(good.size() / 2),
        "var markers var json_markers = '",
        page({R"({"name":"x","icon":"a.png","popup":7})"}),
        page({R"({"name":"x",)"}),
        page({"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}),
    };
    for (const QString &text : cases) {
        EXPECT_THROW(VorlaHopperManager::getBusstopsFromResults(text), std::runtime_error)
            << qPrintable(text.left(60));
    }
}

TEST(StopPageReaderTest, ReadsTheDemoServersPage)
{
    const QString text = demo::Feeds::stopPage();
    const auto read = VorlaHopperManager::getBusstopsFromResults(text);
    ASSERT_EQ(read.size(), 10);
    EXPECT_EQ(read.first()->name, "Vuurtoren");
    EXPECT_EQ(read.first()->popup, "28, eindpunt bij de vuurtoren");
    EXPECT_THAT(stops(text),
                Contains("Veerhaven|busstop-red.png|28 en 629, aansluiting op de veerboot"));
    // The same text goes through the route reader, which must find segments of both lines that the
    // Veerhaven popup mentions.
    const auto routes = VorlaHopperManager::getRoutesFromResults(text);
    EXPECT_THAT(routes, Contains(Pointee(Field(&VorlaHopperRouteVO::line, 629))));
    EXPECT_THAT(routes, Contains(Pointee(Field(&VorlaHopperRouteVO::line, 28))));
}

} // namespace
