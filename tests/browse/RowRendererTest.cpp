/*
 * Checks the texts that a list row shows for a record, and the choice of the row that a list uses.
 * The value tests fill a record by hand and pass it to setValues, either straight on
 * ContentRenderer or on a RowRenderer looked up by name, so they need no running app. The choice
 * tests build on AppTest, because chooseItemRenderer also reads the agenda period from the
 * FilterManager. The two halves meet in the names: the choice returns a name such as
 * "PhoneBushalteRenderer", and RowRenderer::named turns it into a layout and a setValues.
 */
#include "framework/WiringError.h"
#include "models/filter/FilterManager.h"
#include "support/AppTest.h"
#include "views/browse/ContentRenderer.h"
#include "vo/content/ContentEtenEnDrinkenVO.h"
#include "vo/content/ContentKindVO.h"
#include "vo/content/ContentOvernachtenVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

TEST(ContentRendererTest, ShowsTheTitleAddressAndShortTextsWithoutOuterBlanks)
{
    ContentOverVorlaVO record;
    record.titel = "  Duinhuis  ";
    record.straatnaam = "Helmweg";
    // A house number "0" counts as none: the address becomes "Helmweg, Westerduin", without a "0"
    // after the street.
    record.nummer = "0";
    record.plaatsnaam = "Westerduin";
    record.omschrijving_kort_1 = " een ";
    // Trimming takes spaces but leaves a tab, so this text must come out unchanged.
    // QString::trimmed() would strip the tab too and break the expectation.
    record.omschrijving_kort_2 = "\ttwee";
    record.afstand_vanaf_huidige_positie = 2;
    record.afbeelding_hoofd_thumbnail = "bytes";
    const RowValues values = ContentRenderer::setValues(record);
    EXPECT_EQ(values.titel, "Duinhuis");
    EXPECT_EQ(values.adres, "Helmweg, Westerduin");
    EXPECT_EQ(values.omschrijving1, "een");
    EXPECT_EQ(values.omschrijving2, "\ttwee");
    EXPECT_EQ(values.thumbnail, "bytes");
    // The plain row shows no distance, whatever the record knows.
    EXPECT_EQ(values.afstand, "");
    EXPECT_EQ(values.categorie, "");
}

TEST(ContentRendererTest, AnAbsentTextShowsAsAnEmptyOne)
{
    const RowValues values = ContentRenderer::setValues(ContentVO{});
    for (const QString &text : {values.titel, values.adres, values.omschrijving1, values.datum}) {
        // A null QString compares equal to "", so the comparison below cannot tell them apart and
        // null needs its own check.
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(values.thumbnail.isEmpty());
}

// The unit is chosen before rounding. 0.4567 km gives 456.7 and shows as "457 m"; 0.9996 km is
// still below one kilometre, so it rounds to "1000 m" and does not turn into "1.0 km". A distance
// of 0 means unknown and leaves the text empty.
TEST(ContentRendererTest, TheDefibrillatorRowsShowTheDistanceOfTheirOwnKindOnly)
{
    const auto aed = RowRenderer::named("TabletContentHulpdienstenAEDRenderer");
    // The row's name differs from its layout's name: the defibrillator row borrows the plain
    // layout and differs in the values that it fills in.
    EXPECT_EQ(aed.layout, "TabletContentRenderer");
    for (const auto &[kilometres, label] : {std::pair(0.4567, "457 m"), std::pair(12.34, "12.3 km"),
                                            std::pair(0.9996, "1000 m"), std::pair(0.0, "")}) {
        ContentHulpdienstenVO record;
        record.afstand_vanaf_huidige_positie = kilometres;
        EXPECT_EQ(aed.setValues(record, {}).afstand, label) << kilometres;
    }
    // A record of another kind gets no distance from this row, even though it holds one.
    ContentOverVorlaVO other;
    other.afstand_vanaf_huidige_positie = 2;
    EXPECT_EQ(aed.setValues(other, {}).afstand, "");
}

TEST(ContentRendererTest, AnOfferRowPutsTheOfferFirst)
{
    ContentWinkelenVO shop;
    shop.titel = " Winkel ";
    shop.straatnaam = "Kade";
    shop.nummer = "3";
    shop.plaatsnaam = "Oosterhaven";
    shop.aanbieding_datum_start = "2026-06-01";
    // A zero date formats as nothing, so the period ends in "tot " with no date after it.
    shop.aanbieding_datum_einde = "0000-00-00";
    shop.aanbieding_prijs_van = 25;
    shop.aanbieding_prijs_voor = 19.5;
    shop.aanbieding_titel = "Twee halen";
    // An empty offer picture falls back to the record's main thumbnail; the food record below has
    // an offer picture, which then wins.
    shop.aanbieding_afbeelding_thumbnail = "";
    shop.afbeelding_hoofd_thumbnail = "main";
    const auto row = RowRenderer::named("TabletContentAanbiedingWinkelenRenderer");
    EXPECT_EQ(row.layout, "TabletContentRenderer");
    const RowValues values = row.setValues(shop, {});
    // The offer row passes the title on as it stands, with its outer blanks, unlike the plain row.
    EXPECT_EQ(values.titel, " Winkel ");
    EXPECT_EQ(values.adres, "Kade 3,  Oosterhaven");
    EXPECT_EQ(values.categorie, "01-06-2026 tot ");
    EXPECT_EQ(values.omschrijving3, "van € 25,00 voor € 19,50");
    EXPECT_EQ(values.thumbnail, "main");

    // For food and drink the offer's title takes the address line, where the shop's row above
    // shows the street and place.
    ContentEtenEnDrinkenVO food;
    food.aanbieding_titel = "Twee halen";
    food.aanbieding_afbeelding_thumbnail = "offer";
    const RowValues foodValues =
        RowRenderer::named("PhoneContentAanbiedingEtenEnDrinkenRenderer").setValues(food, {});
    EXPECT_EQ(foodValues.adres, "Twee halen");
    EXPECT_EQ(foodValues.thumbnail, "offer");
}

TEST(ContentRendererTest, ALastMinuteRowShowsItsDealInRedAndOtherwiseItsShortTexts)
{
    const auto row = RowRenderer::named("PhoneHiResContentLastMinuteRenderer");
    ContentOvernachtenVO deal;
    deal.omschrijving_kort_1 = "gewoon";
    deal.last_minute_geactiveerd = "JA";
    deal.last_minute_periode_vrij_van = "2026-07-05";
    deal.last_minute_periode_vrij_tot = "2026-07-12";
    deal.last_minute_periode_weekend = "JA";
    deal.last_minute_periode_midweek = "NEE";
    deal.last_minute_periode_week = "NEE";
    deal.last_minute_prijs_voor = 0;
    // The deal runs through the whole of its first free day, so 23:59 is the last minute at which
    // it must still show. Two minutes later, at 00:01 on the 6th, the short texts are back, and
    // the red style is cleared with them.
    const QDateTime firstFreeDay(QDate(2026, 7, 5), QTime(23, 59));
    RowValues values = row.setValues(deal, firstFreeDay);
    EXPECT_EQ(values.omschrijving1, "*** LAST MINUTE ***");
    EXPECT_EQ(values.omschrijving1Style, "LastMinute");
    EXPECT_EQ(values.omschrijving2, "05-07-2026 tot 12-07-2026");
    // A price of 0 is still printed. With the weekend alone the text is "Prijs"; once the week is
    // on offer as well, it becomes "Prijs vanaf".
    EXPECT_EQ(values.omschrijving3, "Prijs € 0,00");
    deal.last_minute_periode_week = "JA";
    EXPECT_EQ(row.setValues(deal, firstFreeDay).omschrijving3, "Prijs vanaf € 0,00");

    // The next day the deal is over, though its last free day lies later.
    values = row.setValues(deal, QDateTime(QDate(2026, 7, 6), QTime(0, 1)));
    EXPECT_EQ(values.omschrijving1, "gewoon");
    EXPECT_EQ(values.omschrijving1Style, "");

    // The switch alone turns the deal off, on a moment at which its dates would still let it show.
    deal.last_minute_geactiveerd = "NEE";
    values = row.setValues(deal, firstFreeDay);
    EXPECT_EQ(values.omschrijving1, "gewoon");
    EXPECT_EQ(values.omschrijving1Style, "");
}

TEST(ContentRendererTest, TheBusStopAndTaxiRowsHaveTheirOwnLayoutsAndShowDeparturesAndDistance)
{
    EXPECT_EQ(RowRenderer::named("PhoneHiResBushalteRenderer").layout,
              "PhoneHiResBushalteRenderer");
    EXPECT_EQ(RowRenderer::named("TabletTaxiRenderer").layout, "TabletTaxiRenderer");
    // An unknown name throws instead of falling back to a plain row, so a name that
    // chooseItemRenderer makes up without a matching entry shows itself at once.
    EXPECT_THROW(RowRenderer::named("PhoneBestaatNietRenderer"), framework::WiringError);

    ContentOverVorlaVO stop;
    stop.titel = " Halte Badweg ";
    stop.straatnaam = "Badweg";
    stop.omschrijving_kort_3 = "  Richting Kooiburen ";
    // Both row kinds take the departures from specifiekeInformatie, and leave the address empty
    // although the record has a street.
    stop.specifiekeInformatie = "10:15 (10:45)";
    stop.afstand_vanaf_huidige_positie = 0.25;
    for (const char *name : {"PhoneBushalteRenderer", "PhoneTaxiRenderer"}) {
        RowValues values = RowRenderer::named(name).setValues(stop, {});
        EXPECT_EQ(values.titel, "Halte Badweg") << name;
        EXPECT_EQ(values.omschrijving3, "Richting Kooiburen") << name;
        EXPECT_EQ(values.vertrektijd, "10:15 (10:45)") << name;
        EXPECT_EQ(values.afstand, "250 m") << name;
        EXPECT_EQ(values.adres, "") << name;
    }
    // A listing without a stop tag, and a device without a position.
    const RowValues values =
        RowRenderer::named("TabletBushalteRenderer").setValues(ContentOverVorlaVO{}, {});
    EXPECT_FALSE(values.vertrektijd.isNull());
    EXPECT_EQ(values.vertrektijd, "");
    EXPECT_EQ(values.afstand, "");
}

class ItemRendererChoiceTest : public support::AppTest
{
protected:
    QString choose(const ItemRendererQuery &query) { return chooseItemRenderer(query, filters()); }
    FilterManager &filters() { return get<FilterManager>(); }
};

// The device type gives the prefix, and the kind picks the special row if the flag is set. For
// OVER_VORLA the indeling then decides between taxi and bus stop; without the flag, or for another
// kind, "TAXI" changes nothing. A special list without a code falls back to the plain row.
TEST_F(ItemRendererChoiceTest, TheDeviceKindAndSpecialFlagChooseTheRow)
{
    struct Case
    {
        const char *deviceType;
        const char *code;
        bool special;
        const char *indeling;
        const char *row;
    };
    const Case cases[] = {
        // Before the mediator gives the device class, the phone rows.
        {"Phone", "OVERNACHTEN", false, "", "PhoneContentRenderer"},
        {"PHONE", "OVERNACHTEN", true, "", "PhoneContentLastMinuteRenderer"},
        {"PHONE_HIRES", "ETEN_EN_DRINKEN", true, "",
         "PhoneHiResContentAanbiedingEtenEnDrinkenRenderer"},
        {"TABLET", "BEDRIJVEN", true, "", "TabletContentAanbiedingBedrijvenRenderer"},
        {"TABLET", "WINKELEN", false, "", "TabletContentRenderer"},
        {"PHONE_HIRES", "HULPDIENSTEN", true, "", "PhoneHiResContentHulpdienstenAEDRenderer"},
        {"PHONE", "OVER_VORLA", true, "", "PhoneBushalteRenderer"},
        {"TABLET", "OVER_VORLA", true, "TAXI", "TabletTaxiRenderer"},
        {"TABLET", "OVER_VORLA", false, "TAXI", "TabletContentRenderer"},
        {"PHONE_HIRES", "ACTIVITEITEN", true, "TAXI", "PhoneHiResContentRenderer"},
        {"TABLET", "", true, "", "TabletContentRenderer"},
    };
    for (const Case &c : cases) {
        // The query takes the indeling before the flag, the reverse of their order in Case.
        EXPECT_EQ(choose({c.deviceType, c.code, c.indeling, c.special}), c.row)
            << c.deviceType << ' ' << c.code;
    }
}

TEST_F(ItemRendererChoiceTest, TheAgendaGoesByItsPeriodAlone)
{
    ContentAgendaFilter &agenda = filters().contentAgendaFilter;
    const ItemRendererQuery query{"PHONE_HIRES", "AGENDA", "", false};
    EXPECT_EQ(choose(query), "PhoneHiResContentAgendaRenderer");
    agenda.setPeriode(ContentAgendaFilter::periodeMorgen());
    EXPECT_EQ(choose({"TABLET", "AGENDA", "", true}), "TabletContentAgendaRenderer");
    // A new object with just its name set is enough to get the row for today, so the choice goes
    // by benaming and not by the identity of a shared period.
    agenda.setPeriode(std::make_shared<PeriodeVO>(PeriodeVO{.benaming = "Vandaag"}));
    EXPECT_EQ(choose(query), "PhoneHiResContentAgendaVandaagRenderer");
}

} // namespace
