/*
 * Plays the scripts of the pages that MapPages writes in a JavaScript engine and compares what
 * ends up in `log`. Each test builds a page from the configuration, a position and, where the page
 * takes one, an address. `run` then evaluates a fixture script, the page's own scripts and the
 * load handler in one engine, so that they share their globals. Later actions, such as a change of
 * mode, are script text handed to `run`.
 */
#include "models/shell/MapPages.h"

#include "app/Settings.h"
#include "support/Testing.h"

#include <QJSEngine>
#include <QRegularExpression>

using namespace kelvaro;
using namespace testing;

namespace {

class MapPagesTest : public Test
{
protected:
    /// Runs the page's scripts, each up to where a browser would end it, and then `afterLoad`.
    static QStringList run(const QString &page, const QString &afterLoad = {})
    {
        QStringList scripts{support::fixture("RecordingMaps.js")};
        // The lazy group stops at the first `</script`, also inside a string literal, so an
        // address holding that text raw would cut its script short.
        const QRegularExpression script("<script>(.*?)</script",
                                        QRegularExpression::DotMatchesEverythingOption);
        for (const auto &match : script.globalMatch(page))
            scripts.append(match.captured(1));
        scripts.append("handlers.load();" + afterLoad);

        QJSEngine engine;
        for (const QString &text : scripts) {
            const QJSValue result = engine.evaluate(text);
            EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        }
        return engine.evaluate("log").toVariant().toStringList();
    }

    const Configuration configuration = readConfiguration();
};

TEST_F(MapPagesTest, TheGeocoderGetsAnyAddressUnchanged)
{
    for (const QString address :
         {"", "'t Wad \\ 1\r\n%1 {{centre}}", "a</script><script>b(", "\u2028\u2029"}) {
        const QString destination = address + ", the Netherlands";
        // An empty position gives the centre, 53.6 5.3, and exactly three entries, so no route is
        // asked for.
        EXPECT_THAT(run(MapPages::address(configuration, "", address)),
                    ElementsAre("map 53.6 5.3", destination, "marker there"));
        EXPECT_THAT(run(MapPages::address(configuration, "53.5,5.25", address)),
                    Contains(destination));
    }
}

TEST_F(MapPagesTest, TheRouteIsAskedForAgainWhenTheModeChanges)
{
    // The `_` stands for the one geocoder entry: a second lookup after the change would make a
    // fifth entry and fail the match.
    EXPECT_THAT(run(MapPages::address(configuration, "53.5,5.25", "Badweg 1"),
                    "mode.value = 'BICYCLING'; handlers.change();"),
                ElementsAre("map 53.5 5.25", _, "WALKING / 53.5 5.25 / there",
                            "BICYCLING / 53.5 5.25 / there"));
}

TEST_F(MapPagesTest, TheStopMapStartsAtTheDeviceOrAtTheIslandsCentre)
{
    EXPECT_THAT(run(MapPages::busStops(configuration, "53.5,5.25")),
                IsSupersetOf({"map 53.5 5.25", "marker 53.6054 5.21364 with icon", "line #0063A4",
                              "line #31B550"}));
    EXPECT_THAT(run(MapPages::busStops(configuration, "")),
                IsSupersetOf({"map 53.6 5.3", "marker 53.6054 5.21364"}));
}

} // namespace
