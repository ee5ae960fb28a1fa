/*
 * Checks what the detail screen shows and where its parts stand, in each view state: the texts and
 * pictures of the kinds, the room above the columns, the file's web view, and the widths and
 * captions of the footer. Positions are mapped to the scene first, so that items with different
 * parents can be compared. The last test checks the footer's shares and order directly, without a
 * screen.
 */
#include "browse/DetailTestBase.h"
#include "messages/content/MediaEvents.h"
#include "messages/reference/DeelnemerEvents.h"
#include "views/browse/DetailFooter.h"
#include "vo/reference/DeelnemerVO.h"

#include <algorithm>
#include <map>
#include <ranges>

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;

namespace {

using DetailScreenTest = support::EveryViewState<support::DetailTest>;
IN_EVERY_VIEW_STATE(DetailScreenTest);

QList<quint32> picturesAsked(const demo::DemoServer &server, quint32 contentId)
{
    // Keeps the order of the calls and any repeats. The server's list runs on over all listings
    // opened in a test, hence the filter on the id.
    QList<quint32> numbers;
    for (const auto &call : server.calls("ContentService.getAfbeelding")) {
        if (call.arguments.value(0).toUInt() == contentId)
            numbers.append(call.arguments.value(1).toUInt());
    }
    return numbers;
}

TEST_P(DetailScreenTest, EveryKindShowsItsListingThenItsFullPicturesOneAfterTheOther)
{
    const struct
    {
        QString code;
        quint32 id;
        QStringList footer;
    } kinds[] = {
        {"OVERNACHTEN",
         1001,
         {"btnContact", "_btnGekoppeldBestand", "_btnOnlineBoeken", "_btnLastMinute", "btnHtml"}},
        {"ETEN_EN_DRINKEN",
         1201,
         {"btnContact", "_btnGekoppeldBestand", "_btnOnlineReserveren", "_btnAanbieding",
          "btnHtml"}},
        {"BEDRIJVEN", 1401, {"btnContact", "_btnAanbieding", "btnHtml"}},
        {"WINKELEN", 1601, {"btnContact", "_btnAanbieding"}},
        {"ACTIVITEITEN", 1801, {"btnContact", "_btnGekoppeldBestand", "btnHtml"}},
        {"HULPDIENSTEN", 2006, {"btnContact"}},
        {"OVER_VORLA", 2214, {"btnBack", "btnContact", "btnHtml"}},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.code.toStdString());
        open(kind.code, kind.id);
        const auto &content = *model().huidigeGeselecteerdeContent;
        EXPECT_EQ(text("lblTitel"), content.titel);
        EXPECT_EQ(text("lblAdres"), content.adresUitgebreid());
        EXPECT_EQ(text("lblCategorie"), content.categorieAanduiding());
        // Exactly four calls in rising order: none skipped, and none asked twice.
        EXPECT_THAT(picturesAsked(server, kind.id), ElementsAre(0, 1, 2, 3));

        // The full picture has taken the thumbnail's place, so the two must not show together.
        EXPECT_TRUE(find("imgHoofdLarge/image")->property("ready").toBool());
        EXPECT_FALSE(shows("imgHoofd"));
        EXPECT_EQ(footer(), kind.footer);
        screenshot("detail-" + kind.code.toLower());
        QQuickItem *body = find("scroller");
        QQuickItem *route = find("hgroupGeolokatie");
        // Puts the route row a third of the way down. Mapping to the content item gives a position
        // that does not depend on the scrolling so far: a row at 900 in a body 600 high scrolls to
        // 900 - 200 = 700.
        body->setProperty(
            "contentY",
            route->mapToItem(body->property("contentItem").value<QQuickItem *>(), {0, 0}).y()
                - body->height() / 3);
        screenshot("detail-" + kind.code.toLower() + "-middle");
        // The furthest the body scrolls, where its last line touches the lower edge.
        body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
        screenshot("detail-" + kind.code.toLower() + "-end");
    }
}

TEST_P(DetailScreenTest, TheColumnsTopPaddingAndTheFilesWebViewsStandWhereTheyAreGiven)
{
    // The parameter's name tells the orientation by its start and the device by its end; a name
    // with neither ending is a phone of ordinary resolution.
    const QString state = GetParam();
    const bool tablet = state.endsWith("Tablet");
    const bool hiRes = state.endsWith("HiRes");
    open("OVERNACHTEN", 1001);
    const QString view = screen();
    const auto area = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    // Design units, in logical pixels, each rounded as the theme rounds it.
    const auto du = [](int units) { return std::round(units / 3.0); };
    // The gap between the lower edge of the update bar and the upper edge of the named item.
    const auto belowBar = [&](const QString &name) {
        return area(find(name)).top() - area(find(view + "/DatabaseUpdateInfo")).bottom();
    };

    EXPECT_EQ(belowBar("scroller"), du(35) + du(10));

    tap("_btnGekoppeldBestand");
    // Three ways to show a file: at once on a tablet, after the hint on an upright phone, and in a
    // view of its own on a phone in landscape.
    if (tablet) {
        EXPECT_EQ(belowBar("gekoppeldBestandView"), du(65) + du(10));
        screenshot("detail-file");
    } else if (state.startsWith("portrait")) {
        advance(3s);
        // Each part is rounded before adding. For 55 and 10 that is 18 + 3 = 21, whereas rounding
        // their sum of 65 would give 22.
        EXPECT_EQ(belowBar("gekoppeldBestandView"), du(hiRes ? 55 : 35) + du(10));
        screenshot("detail-file");
    } else {
        // Lifted by 160 or 130 over the action bar, but never above the window.
        const qreal lift = du(hiRes ? 160 : 130);
        const QRectF page = area(find("gekoppeldBestandLandscapePhoneView"));
        const QRectF bar = area(find("actionBar"));
        // Down is positive, so the larger value is the lower edge: the lift stops at the top of
        // the action bar.
        EXPECT_EQ(page.top(), std::max(area(find(view)).top() - lift, bar.top()));
        // The lower edge is lifted in full even when the upper one is stopped, which makes the
        // page shorter and leaves the back button free.
        EXPECT_EQ(page.bottom(), area(find(view)).bottom() - lift);
        EXPECT_EQ(page.top(), bar.top()) << "the action bar's room is the file's";
        EXPECT_FALSE(page.intersects(area(find(view + "/btnBack"))));
        EXPECT_EQ(page.width(), bar.width());
        // The page draws over the action bar, beside its title.
        const QUrl file(model().huidigeGeselecteerdeContent->gekoppeld_bestand_url);
        // Before the file is fetched there is nothing to draw, so the look at the pixel waits for
        // the call.
        ASSERT_TRUE(support::waitUntil([&] { return !server.calls(file.path()).isEmpty(); }));
        const QPointF free(bar.left() + bar.width() / 4, bar.center().y());
        EXPECT_TRUE(support::waitUntil([&] {
            const QImage shot = screenshot("detail-file-lifted");
            // The point is in logical pixels and the picture in device pixels: at a ratio of 2,
            // (100, 20) is read at (200, 40).
            return QColor(shot.pixel((free * shot.devicePixelRatio()).toPoint()))
                   != QColor(0xC0, 0xD0, 0xF9);
        }));
    }
}

TEST_P(DetailScreenTest, TheFootersButtonsShareTheRowEvenlyWithEqualMarginsAndGaps)
{
    // Five buttons of a fifth each; and the back button's quarter before two thirds of the rest,
    // which leaves the row's last twelfth empty.
    const struct
    {
        const char *code;
        quint32 id;
        bool fullRow;
    } listings[] = {{"OVERNACHTEN", 1001, true}, {"OVER_VORLA", 2214, false}};
    for (const auto &[code, id, fullRow] : listings) {
        SCOPED_TRACE(code);
        open(code, id);
        QQuickItem *bar = find("buttons");
        const auto area = [](QQuickItem *item) {
            return item->mapRectToScene(item->boundingRect());
        };
        QList<QRectF> buttons;
        for (const QString &name : footer())
            buttons.append(area(find("buttons/" + name)));
        // Fewer than three buttons would leave too little to compare in the loops below.
        ASSERT_GE(buttons.size(), 3);
        // The first button's distance from the edge is the measure that the other gaps, and a full
        // row's right margin, are held to.
        const qreal margin = buttons.first().left() - area(bar).left();
        EXPECT_GT(margin, 0);
        if (fullRow) {
            EXPECT_NEAR(area(bar).right() - buttons.last().right(), margin, 0.5);
        }
        for (qsizetype i = 1; i < buttons.size(); ++i)
            EXPECT_NEAR(buttons[i].left() - buttons[i - 1].right(), margin, 0.5) << i;
        // The buttons after the back button have equal shares.
        const qsizetype equalFrom = QString(code) == "OVER_VORLA" ? 1 : 0;
        // Compares with the first of the equal buttons, which skips the narrower back button where
        // there is one.
        for (qsizetype i = equalFrom + 1; i < buttons.size(); ++i)
            EXPECT_NEAR(buttons[i].width(), buttons[equalFrom].width(), 0.5) << i;
    }
}

TEST_P(DetailScreenTest, TheFootersCaptionsShareOneSize)
{
    // Among short captions, a long one such as "Reserveren" or "Plattegrond" must fit its button.
    for (const auto &[code, id] : {std::pair{"ETEN_EN_DRINKEN", 1201u}, {"OVERNACHTEN", 1001u}}) {
        SCOPED_TRACE(code);
        open(code, id);
        // The height of a line, which follows the size; a caption may take two.
        std::map<QString, qreal> heights;
        for (const QString &name : footer()) {
            QQuickItem *button = find("buttons/" + name);
            const QString caption = button->property("text").toString();
            // A button holds other items too, so its label is found by being a text item with the
            // button's own caption.
            for (const QQuickItem *item : button->findChildren<QQuickItem *>()) {
                if (item->inherits("QQuickText") && item->property("text").toString() == caption)
                    heights[caption] = item->property("contentHeight").toReal()
                                       / item->property("lineCount").toInt();
            }
        }
        // Also keeps minmax from running on an empty range, which it does not allow, if no caption
        // was found.
        ASSERT_GE(heights.size(), 3U);
        const auto [low, high] = std::ranges::minmax(heights | std::views::values);
        EXPECT_NEAR(low, high, 0.5) << testing::PrintToString(heights);
    }
}

} // namespace

namespace {

TEST(DetailFooter, SharesTheRowByTheNumberOfButtons)
{
    const struct
    {
        // Buttons besides the contact button, which has a share even when nothing is added.
        qsizetype added;
        bool back;
        // Percentages from left to right, the back button first. With three added and a back
        // button, 25 and four times 20 make 105, so each is divided by 1.05 to fill exactly 100.
        // With one added they make about 91.7 and are not stretched.
        QList<double> shares;
    } cases[] = {
        {0, false, {100}},
        {0, true, {20, 80}},
        {1, false, {50, 50}},
        {1, true, {25, 100.0 / 3, 100.0 / 3}},
        {2, true, {25, 25, 25, 25}},
        {3, true, {25 / 1.05, 20 / 1.05, 20 / 1.05, 20 / 1.05, 20 / 1.05}},
    };
    for (const auto &[added, back, shares] : cases) {
        const QList<double> made = DetailFooter::shares(added, back);
        // The sizes must agree before the loop reads both lists by the same index.
        ASSERT_EQ(made.size(), shares.size()) << added << back;
        for (qsizetype index = 0; index < made.size(); ++index)
            EXPECT_NEAR(made[index], shares[index], 1e-9) << added << back << index;
    }

    DetailFooter footer;
    for (const char *name : {"A", "B", "C"})
        footer.addButton({name, name});
    // Called after the buttons are added, and without a back button, so the order below begins
    // with the contact button.
    footer.setButtonWidths(false);
    QStringList order;
    for (const FooterButton &button : footer.buttons())
        order.append(button.name);
    // The contact button comes first although it was never added here, and the added ones follow
    // with the latest in front.
    EXPECT_THAT(order, ElementsAre("btnContact", "C", "B", "A"));
}

} // namespace
