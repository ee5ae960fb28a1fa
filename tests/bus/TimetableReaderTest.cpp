/*
 * Checks how departure times are read from a timetable page whose stops and times stand in two
 * separate parts. The time cells come as one flat run, so the reader can match them to stops only
 * by counting the header's columns. Helpers build such pages and flatten the rows to text for
 * comparison. Further tests feed it pages that are damaged, hugely expanding or deeply nested, for
 * which it must return no rows, and pages with repeated wrappers, which must not multiply the
 * stops.
 */
#include "demo/DemoServer.h"
#include "demo/island/Feeds.h"
#include "models/bus/ConnexxionManager.h"
#include "support/Testing.h"

using namespace kelvaro;
using namespace testing;

namespace {

/// A page of `stops` stop links and `columns` header cells, with the given cells' minutes.
QString page(const QStringList &links, int columns, const QStringList &minutes)
{
    QString stops;
    for (const QString &link : links)
        stops += "<tr><td><a href=\"" + link + "\" title=\"Halte\">x</a></td></tr>";
    QString header;
    for (int i = 0; i < columns; ++i)
        header += "<span class=\"kop\">06:00</span>";
    // An extra span that is not a column heading. Were it counted, every row would be taken one
    // cell too long and all stops after the first would get the wrong times.
    header += "<span class=\"note\"/>";
    QString cells;
    // Nothing marks where a stop's row ends; that follows from the number of columns alone.
    for (const QString &minute : minutes)
        cells += "<span data-minuten=\"" + minute + "\"/>";
    return "<div id=\"drtabelcontent\"><div id=\"dienstregeling-wrapper\">"
           "<div id=\"halteoverzicht-tablewrapper\"><table class=\"dienstregeling\">"
           + stops
           + "</table></div><div id=\"dienstregelingpane-wrapper\">"
             "<div class=\"dienstregelingpane\"><div class=\"header\">"
           + header + "</div><div>" + cells + "</div></div></div></div></div>";
}

QString link(const QString &stop, const QString &direction = "1")
{
    // The ampersands are escaped as in real markup, so the reader has to decode the link before it
    // can split off the line and the direction.
    return "/dienstregeling/halte?id=" + stop + "&amp;lijn=M029&amp;richting=" + direction;
}

QStringList stored(const QString &text)
{
    QStringList rows;
    for (const auto &row : ConnexxionManager::vertrektijdenFromPage(text))
        rows.append(row->bushalte_id + ' ' + row->buslijn + ' ' + row->richting + ' '
                    + row->tijd_weergave);
    return rows;
}

TEST(TimetableReaderTest, GivesEachStopItsRowOfCells)
{
    // With four columns, cells 1 to 4 belong to the first stop, 5 to 8 to the second and the last
    // three to the third, whose row is one short. Minutes count from midnight: 364 is 6 × 60 + 4,
    // so 06:04, and 1445 runs past 1440 and shows as 00:05. The cells "0", "" and "x" give no
    // departure.
    const QStringList minutes{"360", "390", "420", "450", "364", "394",
                              "0",   "",    "368", "x",   "1445"};
    EXPECT_THAT(
        stored(page({link("28900010"), link("28900020", "2"), link("28900030")}, 4, minutes)),
        ElementsAre("28900010 M029 1 06:00", "28900010 M029 1 06:30", "28900010 M029 1 07:00",
                    "28900010 M029 1 07:30", "28900020 M029 2 06:04", "28900020 M029 2 06:34",
                    "28900030 M029 1 06:08", "28900030 M029 1 00:05"));
    // No columns, a link too short for a stop id.
    EXPECT_THAT(stored(page({link("28900010")}, 0, minutes)), IsEmpty());
    EXPECT_THAT(stored(page({"/halte?id=1"}, 4, minutes)), IsEmpty());
}

TEST(TimetableReaderTest, TakesNothingFromAPageOfAnotherShape)
{
    const QString good = page({link("28900010")}, 1, {"360"});
    // Besides cut, foreign and renamed pages, one declares entities that each repeat the one
    // before, so that a few lines would grow to tens of thousands of characters. All of them must
    // give an empty list without throwing, where the stop page reader throws.
    const QString cases[] = {
        "",
        good.left(good.size() / 2),
        "<html><body>Storing</body></html>",
        QString(good).replace("drtabelcontent", "elders"),
        "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<div id=\"drtabelcontent\">&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</div>",
        // Deep enough to take the parser a minute, and a walk over the tree past its stack.
        QString(good)
            .replace("<tr>", QString("<b>").repeated(100000) + "<tr>")
            .replace("</tr>", "</tr>" + QString("</b>").repeated(100000)),
    };
    for (const QString &text : cases)
        EXPECT_THAT(stored(text), IsEmpty()) << qPrintable(text.left(40));
}

TEST(TimetableReaderTest, FindsEachStopOnceInsideNestedLookAlikes)
{
    const QString plain =
        page({link("28900010"), link("28900020")}, 2, {"360", "390", "364", "394"});
    // Thirty wrappers and tables inside each other: found again inside one another, they would
    // multiply the stops of every later step.
    const QString wrapper = R"(<div id="dienstregeling-wrapper">)";
    const QString table = R"(<table class="dienstregeling">)";
    // Putting thirty opening tags in place of one adds 29, so the tables get thirty closing tags
    // for their one, and 29 closing divs go in before the last one. The page stays well formed,
    // and only the nesting differs from the plain page.
    QString nested = QString(plain)
                         .replace(wrapper, wrapper.repeated(30))
                         .replace(table, table.repeated(30))
                         .replace("</table>", QString("</table>").repeated(30));
    nested.insert(nested.lastIndexOf("</div>"), QString("</div>").repeated(29));
    EXPECT_THAT(stored(nested), ElementsAreArray(stored(plain)));
    // Two stops with two columns give four rows. Without this check, two empty lists would pass as
    // equal.
    EXPECT_THAT(stored(plain), SizeIs(4));
}

TEST(TimetableReaderTest, ReadsTheDemoServersPages)
{
    demo::Query query;
    // The demo page is built from these query items, so the rows must come back with the direction
    // asked for here.
    query.items = {{"id", "M029"}, {"richting", "2"}};
    const auto rows = ConnexxionManager::vertrektijdenFromPage(demo::Feeds::timetablePage(query));
    ASSERT_THAT(rows, Not(IsEmpty()));
    EXPECT_EQ(rows.first()->bushalte_id, "28900100");
    EXPECT_EQ(rows.first()->richting, "2");
    EXPECT_EQ(rows.first()->naam, "Kooiburen");
}

} // namespace
