/*
 * Checks how readPage() turns the body of a weather page into forecast days and tide days. It is
 * given the body, the advert's markup and the first day's date; the advert has to go before the
 * rest can be parsed as XML. One case reads the demo site's page, the others use small or broken
 * bodies to fix what happens to missing cells, nested markup and input that does not parse.
 */
#include "demo/island/Feeds.h"
#include "models/weather/WeersvoorspellingManager.h"
#include "support/Testing.h"

using namespace kelvaro;
using namespace testing;

namespace {

using Manager = WeersvoorspellingManager;

// Three days from here end on 31 December, but seven run to 4 January, so the tides also cross the
// year.
const QDate today(2026, 12, 29);
const QString site = "http://eiland.example.org";
// The tag is never closed, which XML does not allow, so it must match the page's text exactly to
// be taken out.
const QString advert =
    R"(<img id="weather_ad" src="http://eiland.example.org/content/images/weather_ad.jpg" height="476" width="190">)";

TEST(WeatherReaderTest, ReadsTheDemoSitesPageByPosition)
{
    const auto page = Manager::readPage(demo::Feeds::weatherPage(today, site), advert, today);
    ASSERT_EQ(page.forecast.size(), 3);
    const auto &first = *page.forecast.first();
    EXPECT_EQ(first.dag, "Dinsdag");
    EXPECT_EQ(first.datum, "29-12-2026");
    EXPECT_EQ(first.kans_op_zon, "70%");
    EXPECT_EQ(first.tijdstip_zonsondergang, "16:31");
    EXPECT_EQ(page.forecast.last()->datum, "31-12-2026");
    EXPECT_EQ(page.forecast.last()->min_temp, "1 °C");
    EXPECT_TRUE(first.tekst.startsWith("Vandaag eerst zon"));
    EXPECT_TRUE(first.tekst.contains("wind. <br/>Morgen")) << qPrintable(first.tekst);

    ASSERT_EQ(page.tides.size(), 7);
    EXPECT_EQ(page.tides[0]->dag, "Di 29");
    EXPECT_EQ(page.tides[0]->stand_hoog_1, "03:12");
    EXPECT_EQ(page.tides[0]->stand_laag_2, "21:58");
    EXPECT_EQ(page.tides[6]->datum, "04-01-2027");
    EXPECT_EQ(page.tides[6]->stand_laag_1, "01:47");
}

TEST(WeatherReaderTest, TakesTextsAndMarkupAsTheyComeAndMarksMissingWaters)
{
    const QString body = R"(<html><div id="weather_text">Eerst<br/>dan<b>vet</b></div>
        <!-- niets --><div id="weather_table"><div class="weather_cell_title"><p>Di<i>sdag</i></p></div></div>
        <div class="tide_column"><p class="tide_cell_title">Di</p></div>
        <p class="tide_cell">kop</p><p class="tide_cell">01:00</p></html>)";
    const auto page = Manager::readPage(body, advert, today);
    // The bold word comes twice: once for the element and once for the text node inside it. An
    // element that holds only text gives that text, one with elements inside gives its markup, as
    // the title below shows.
    EXPECT_EQ(page.forecast[0]->tekst, "Eerst <br/>dan vet vet ");
    EXPECT_EQ(page.forecast[0]->dag, "<p>Di<i>sdag</i></p>");
    EXPECT_EQ(page.forecast[1]->dag, "Di");
    EXPECT_TRUE(page.forecast[0]->kans_op_zon.isNull());
    // The first tide cell, "kop", is passed over as a heading.
    EXPECT_EQ(page.tides[0]->stand_hoog_1, "01:00");
    EXPECT_EQ(page.tides[0]->stand_hoog_2, "-");
    EXPECT_EQ(page.tides[1]->dag, "");
}

TEST(WeatherReaderTest, EndsAnOverlongTextAtTheNodeThatMakesItSo)
{
    // Each element of nested markup repeats all inside it: 250 levels of a 300 kB text, in full,
    // would make a text of 75 MB.
    const QString inner = QString("<i>zon</i>").repeated(30000);
    const QString body = R"(<html><div id="weather_text">Eerst)" + QString("<b>").repeated(250)
                         + inner + QString("</b>").repeated(250) + "</div></html>";
    const QString tekst = Manager::readPage(body, advert, today).forecast[0]->tekst;
    EXPECT_TRUE(tekst.startsWith("Eerst <b><b>")) << qPrintable(tekst.left(40));
    // The outermost bold element alone is about 302 kB, nearly the whole body. It may go in once;
    // a second level would double the text and break this bound.
    EXPECT_LT(tekst.size(), body.size() + 100);
}

TEST(WeatherReaderTest, RefusesWhatIsNoXmlOnceTheStrayTagsAreGone)
{
    const QString good = demo::Feeds::weatherPage(today, site);
    const QString icon =
        R"(<img src="../content/images/icons/search_icon_black.png" height="17" width="17">)";
    // Half a page leaves elements open, an extra image tag is never closed, and XML itself does
    // not define the entity nbsp.
    const QString cases[] = {
        "",
        good.left(good.size() / 2),
        QString(good).replace("<html>", "<html>" + icon),
        QString(good).replace(advert, advert + advert),
        "<html>&nbsp;</html>",
        // Deep enough to take the parser a minute, and a walk over the tree past its stack.
        "<html>" + QString("<b>").repeated(100000) + QString("</b>").repeated(100000) + "</html>",
    };
    for (const QString &body : cases)
        EXPECT_THROW(Manager::readPage(body, advert, today), std::runtime_error)
            << qPrintable(body.left(60));

    // An external entity is never fetched.
    const auto page = Manager::readPage(
        R"(<!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]><html><div id="weather_text">&e;</div></html>)",
        advert, today);
    // On Unix systems that file lists the account root, so the word would appear if the parser had
    // put the file's text in place of the entity.
    EXPECT_FALSE(page.forecast[0]->tekst.contains("root")) << qPrintable(page.forecast[0]->tekst);
}

} // namespace
