/*
 * Checks what the content records derive from their own fields, without a model, database or
 * server, and how OmschrijvingManager splits a text into lines. Most tests set fields from a table
 * of cases and compare the derived text or flag. The cases centre on the borders: absent or blank
 * values, "ja" in place of JA, and dates on the very day of the fixed clock. Where a result
 * depends on time, that clock is passed in as an argument.
 */
#include "messages/Constants.h"
#include "models/content/OmschrijvingManager.h"
#include "support/Testing.h"
#include "vo/content/ContentEtenEnDrinkenVO.h"
#include "vo/content/ContentKindVO.h"
#include "vo/content/ContentOvernachtenVO.h"
#include "vo/reference/CategorieVO.h"

#include <limits>

using namespace kelvaro;
using namespace testing;

namespace {

// One minute before midnight, so a date of this same day passes only if whole days are compared
// and not moments.
const QDateTime now = support::at("2026-06-17 23:59:00");

TEST(ContentRecordsTest, TheDistanceLabelChoosesItsUnitBeforeRounding)
{
    // Below 1 the label is in metres, and only then is it rounded: 0.9996 becomes 999.6 and so
    // "1000 m", not "1.0 km". Zero, negative and NaN mean an unknown distance and give no text.
    const std::pair<double, const char *> cases[] = {
        {0, ""},         {-1, ""},           {std::nan(""), ""},
        {0.25, "250 m"}, {0.0004, "0 m"},    {0.9996, "1000 m"},
        {1, "1.0 km"},   {12.34, "12.3 km"}, {1234.56, "1234.6 km"},
    };
    ContentVO record;
    for (const auto &[distance, label] : cases) {
        record.afstand_vanaf_huidige_positie = distance;
        EXPECT_EQ(record.afstandLabel(), label) << distance;
    }
}

TEST(ContentRecordsTest, TheAddressTakesANumberOnlyIfItStartsAboveZero)
{
    struct Case
    {
        QString straat, nummer, plaats, adres, uitgebreid;
    };
    // The number is trimmed and must begin with a value above zero, so "12a" counts but "0", "-3"
    // and "a1" do not. Without a street the short address keeps the space before the number, while
    // the long one drops it.
    const Case cases[] = {
        {"Dorpsstraat", "12a", "Vorlum", "Dorpsstraat 12a", "Dorpsstraat 12a, Vorlum"},
        {" Dorpsstraat ", " 7 ", "", "Dorpsstraat 7", "Dorpsstraat 7"},
        {"Dorpsstraat", "0", {}, "Dorpsstraat", "Dorpsstraat"},
        {"Dorpsstraat", "-3", {}, "Dorpsstraat", "Dorpsstraat"},
        {"Dorpsstraat", "a1", {}, "Dorpsstraat", "Dorpsstraat"},
        {{}, "3", "Vorlum", " 3", "3, Vorlum"},
        {{}, {}, {}, "", ""},
    };
    ContentVO record;
    for (const auto &c : cases) {
        record.straatnaam = c.straat;
        record.nummer = c.nummer;
        record.plaatsnaam = c.plaats;
        EXPECT_EQ(record.adres(), c.adres) << qPrintable(c.straat + '|' + c.nummer);
        EXPECT_EQ(record.adresUitgebreid(), c.uitgebreid) << qPrintable(c.straat + '|' + c.nummer);
        // An address without parts is an empty string and not a null one.
        EXPECT_FALSE(record.adres().isNull());
    }
}

TEST(ContentRecordsTest, DerivedTextsNeverShowAnAbsentPart)
{
    ContentVO record;
    record.subcategorie = "Hotels";
    record.indeling = "Sterren";
    record.subindeling = "Vijf";
    record.subindeling_id = 5;
    // The sub-classification has an id, but its parent classification has none yet, so both stay
    // out. The separator stays even while the main category is empty.
    EXPECT_EQ(record.categorieAanduiding(), " / Hotels");
    record.indeling_id = 4;
    record.hoofdcategorie_benaming = "Overnachten";
    EXPECT_EQ(record.categorieAanduiding(), "Overnachten / Hotels / Sterren / Vijf");

    EXPECT_FALSE(record.htmlIncluded());
    EXPECT_EQ(record.buttonLabelHtml(), "HTML");
    record.html_fragment_omschrijving = "Menukaart";
    EXPECT_EQ(record.buttonLabelHtml(), "Menukaart");
    // Only the exact value JA switches the flag on; the setter writes that form.
    record.html_direct_weergeven = "ja";
    EXPECT_FALSE(record.showHtmlDirectly());
    record.setShowHtmlDirectly(true);
    EXPECT_EQ(record.html_direct_weergeven, "JA");
    EXPECT_FALSE(record.gekoppeldBestandAanwezig());
    // Adding to a record whose list is absent does not create the list.
    record.addIndeling(std::make_shared<IndelingVO>());
    EXPECT_FALSE(record.indelingen.has_value());
}

TEST(ContentRecordsTest, EachKindAnswersItsOwnCode)
{
    // The general record has a null code, which is why such rows get no main category name in a
    // collection.
    EXPECT_TRUE(ContentVO().hoofdcategorie_code().isNull());
    const std::pair<QString, QLatin1String> codes[] = {
        {ContentOvernachtenVO().hoofdcategorie_code(),
         Constants::HOOFDCATEGORIE_CONTENT_OVERNACHTEN},
        {ContentEtenEnDrinkenVO().hoofdcategorie_code(),
         Constants::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN},
        {ContentBedrijvenVO().hoofdcategorie_code(), Constants::HOOFDCATEGORIE_CONTENT_BEDRIJVEN},
        {ContentWinkelenVO().hoofdcategorie_code(), Constants::HOOFDCATEGORIE_CONTENT_WINKELEN},
        {ContentActiviteitenVO().hoofdcategorie_code(),
         Constants::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN},
        {ContentHulpdienstenVO().hoofdcategorie_code(),
         Constants::HOOFDCATEGORIE_CONTENT_HULPDIENSTEN},
        {ContentOverVorlaVO().hoofdcategorie_code(), Constants::HOOFDCATEGORIE_CONTENT_OVER_VORLA},
    };
    for (const auto &[code, constant] : codes)
        EXPECT_EQ(code, constant);
}

TEST(ContentRecordsTest, ALastMinuteHoldsThroughItsFirstFreeDay)
{
    ContentOvernachtenVO record;
    // Periods that were not set count as available.
    EXPECT_EQ(record.lastMinuteBeschikbaarheid(), "Weekend of Midweek of Week");
    // NEE takes the midweek out, and "ja" is not JA, so the weekend drops out too. Only the week
    // is left, which is not more than one period.
    record.last_minute_periode_midweek = NEE;
    record.last_minute_periode_weekend = "ja";
    EXPECT_EQ(record.lastMinuteBeschikbaarheid(), "Week");
    EXPECT_FALSE(record.lastMinuteMeerderePeriodesBeschikbaar());
    record.setLastMinuteBeschikbaarWeekend(true);
    EXPECT_EQ(record.lastMinuteBeschikbaarheid(), "Weekend of Week");
    EXPECT_TRUE(record.lastMinuteMeerderePeriodesBeschikbaar());

    // The date counts up to and including its own day: the 17th still holds at 23:59, the 16th
    // does not. A null or empty date does not hold, and therefore counts as expired.
    const std::pair<QString, bool> dates[] = {
        {"2026-06-17", true}, {"2026-06-16", false}, {"2026-06-24", true}, {{}, false}, {"", false},
    };
    for (const auto &[date, valid] : dates) {
        record.last_minute_periode_vrij_van = date;
        EXPECT_EQ(record.lastMinuteGeldigeDatum(now), valid) << qPrintable(date);
        EXPECT_EQ(record.isLastMinuteVerlopen(now), !valid);
    }
    EXPECT_FALSE(record.isLastMinuteGeactiveerd());

    EXPECT_FALSE(record.heeftBoekingsInfo());
    record.telefoon_boekingsinfo = "0500-1";
    EXPECT_TRUE(record.heeftBoekingsInfo());
    // This rental type is neither of the two others, so both questions answer no.
    record.verhuurtype = ContentOvernachtenVO::VERHUURTYPE_NVT;
    EXPECT_FALSE(record.isVerhuurtypeParticulier() || record.isVerhuurtypeBemiddeling());
    // These hold for a record on which none of these options has been set.
    EXPECT_TRUE(record.isAankomstVrijdag() && record.isHuisdierNietToegestaan()
                && record.isAantalPersonen2() && !record.isPriveSauna());
    EXPECT_TRUE(record.toParamObject().value("bungalowpark_id").isNull());
}

TEST(ContentRecordsTest, AnOfferHoldsThroughItsLastDayWhateverItsStart)
{
    ContentBedrijvenVO record;
    record.setAanbiedingGeactiveerd(true);
    // A week after the clock's day. The offer below that ends on the 17th is current all the same,
    // so the start date plays no part.
    record.aanbieding_datum_start = "2026-06-24";
    const std::pair<QString, bool> ends[] = {
        {"2026-06-17", true},
        {"2026-06-16", false},
        {"2026-07-17", true},
        {{}, false},
    };
    for (const auto &[end, current] : ends) {
        record.aanbieding_datum_einde = end;
        EXPECT_EQ(record.isAanbiedingActueel(now), current) << qPrintable(end);
    }
    // The end date is good again, so only the lower-case flag can make the offer lapse.
    record.aanbieding_geactiveerd = "ja";
    record.aanbieding_datum_einde = "2026-07-17";
    EXPECT_FALSE(record.isAanbiedingActueel(now));

    const ContentEtenEnDrinkenVO eten;
    EXPECT_TRUE(eten.reserveren_email.isEmpty() && !eten.reserveren_email.isNull());
    EXPECT_TRUE(eten.isOptiePrijsklasseVan15Tot20Euro() && eten.isOptieKeukenOpenTot1900()
                && !eten.isOptieBar());
}

TEST(ContentRecordsTest, AnIslandListingIsOnTheMapOnlyWithBothCoordinates)
{
    // Only the latitude varies. Zero, a negative value and NaN all count as absent, in spite of a
    // good longitude.
    const std::pair<double, double> cases[] = {
        {53.4, 5.6}, {0, 5.6}, {-53.4, 5.6}, {std::nan(""), 5.6}};
    ContentOverVorlaVO record;
    for (const auto &[latitude, longitude] : cases) {
        record.geolokatie_latitude = latitude;
        record.geolokatie_longitude = longitude;
        EXPECT_EQ(record.geolokatieIncluded(), latitude > 0) << latitude;
    }
}

} // namespace

namespace {

TEST(OmschrijvingManagerTest, FillsThreeLinesWordByWordAndDropsTheRest)
{
    const QString nine = "abcdefghi";
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty.append(nine);
    // Four words of nine letters and three spaces make 39 characters; a fifth word would make 49
    // and no longer fits on the line.
    const QString four = QStringList(4, nine).join(' ');
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // A first word of 46 characters fits no line and stops the filling, so "kort" is not placed
    // either. Of the sixty words twelve are used and the rest dropped. A double space survives the
    // splitting.
    const Case cases[] = {
        {"twee woorden", {"twee woorden", "", ""}},
        {QString(46, 'x') + " kort", {"", "", ""}},
        {sixty.join(' '), {four, four, four}},
        {"a  b", {"a  b", "", ""}},
        {{}, {"", "", ""}},
    };
    // One manager serves all cases, so a short or empty text must also clear the lines that the
    // case before it filled.
    OmschrijvingManager manager;
    for (const auto &c : cases) {
        manager.fillTextLines(c.text);
        EXPECT_THAT((QStringList{manager.textLine1(), manager.textLine2(), manager.textLine3()}),
                    ElementsAreArray(c.lines))
            << qPrintable(c.text.left(20));
    }
}

} // namespace
