#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "messages/shell/Navigation.h"
#include "vo/reference/DeelnemerVO.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class DetailBehaviourTest : public support::DetailTest
{
protected:
    QString view() { return screen(); }
    QString form() { return state("form").toString(); }
    QUrl lastLink() { return links.opened.isEmpty() ? QUrl() : links.opened.last(); }
    QStringList asked(const QString &page, const QString &key)
    {
        QStringList values;
        for (const auto &call : server.calls(page))
            values.append(call.query.value(key));
        return values;
    }
};

TEST_F(DetailBehaviourTest, TheRoutePageDrawsWithTheMapsStandInAndTheBackButtonClosesIt)
{
    sensor.setPosition({{53.6, 5.25}});
    open("OVERNACHTEN", 1001);
    advance(2s);
    EXPECT_FALSE(shows(view() + "/btnBack"));

    tap("hgroupGeolokatie");
    EXPECT_EQ(form(), "map");
    // The others step aside; the back button closes the map.
    EXPECT_THAT(footer(), ElementsAre("btnBack"));
    // The page's own script asks the stand-in where the address is, and then for the route.
    ASSERT_TRUE(
        support::waitUntil([&] { return asked("/maps/api/log", "drawn").contains("route"); }));
    EXPECT_THAT(asked("/maps/api/geocode/json", "address"),
                ElementsAre("Helmweg 12, Westerduin, the Netherlands"));
    EXPECT_THAT(asked("/maps/api/directions/json", "origin"), ElementsAre("53.6,5.25"));
    // The engine hands over its newest frame a little later.
    const QImage drawn = screenshot("detail-route");
    (void)support::waitUntil([&] { return screenshot("detail-route") != drawn; }, 3s);

    tap(view() + "/btnBack");
    EXPECT_EQ(form(), "plain");
    EXPECT_EQ(screen(), "ContentOvernachtenDetailView");
    EXPECT_THAT(footer(), Not(Contains("btnBack")));
    EXPECT_THAT(footer(), Contains("btnContact"));
}

} // namespace
