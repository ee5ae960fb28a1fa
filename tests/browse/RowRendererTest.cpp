#include "framework/WiringError.h"
#include "models/filter/FilterManager.h"
#include "support/AppTest.h"
#include "views/browse/ContentRenderer.h"
#include "vo/content/ContentKindVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

TEST(ContentRendererTest, ShowsTheTitleAddressAndShortTextsWithoutOuterBlanks)
{
    ContentOverVorlaVO record;
    record.titel = "  Duinhuis  ";
    record.straatnaam = "Helmweg";
    record.nummer = "0";
    record.plaatsnaam = "Westerduin";
    record.omschrijving_kort_1 = " een ";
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
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(values.thumbnail.isEmpty());
}

TEST(ContentRendererTest, TheDefibrillatorRowsShowTheDistanceOfTheirOwnKindOnly)
{
    const auto aed = RowRenderer::named("TabletContentHulpdienstenAEDRenderer");
    EXPECT_EQ(aed.layout, "TabletContentRenderer");
    for (const auto &[kilometres, label] : {std::pair(0.4567, "457 m"), std::pair(12.34, "12.3 km"),
                                            std::pair(0.9996, "1000 m"), std::pair(0.0, "")}) {
        ContentHulpdienstenVO record;
        record.afstand_vanaf_huidige_positie = kilometres;
        EXPECT_EQ(aed.setValues(record, {}).afstand, label) << kilometres;
    }
    ContentOverVorlaVO other;
    other.afstand_vanaf_huidige_positie = 2;
    EXPECT_EQ(aed.setValues(other, {}).afstand, "");
}

TEST(ContentRendererTest, RowsStillToComeAreDrawnByThePlainRowOfTheirDevice)
{
    for (const char *name : {"PhoneTaxiRenderer", "PhoneHiResBushalteRenderer",
                             "TabletContentAanbiedingWinkelenRenderer"}) {
        const auto renderer = RowRenderer::named(name);
        EXPECT_EQ(renderer.name, name);
        EXPECT_TRUE(renderer.layout.endsWith("ContentRenderer")) << name;
        EXPECT_EQ(renderer.setValues, &ContentRenderer::setValues);
    }
    EXPECT_EQ(RowRenderer::named("PhoneHiResTaxiRenderer").layout, "PhoneHiResContentRenderer");
    EXPECT_THROW(RowRenderer::named("PhoneBestaatNietRenderer"), framework::WiringError);
}

class ItemRendererChoiceTest : public support::AppTest
{
protected:
    QString choose(const ItemRendererQuery &query) { return chooseItemRenderer(query, filters()); }
    FilterManager &filters() { return get<FilterManager>(); }
};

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
    agenda.setPeriode(std::make_shared<PeriodeVO>(PeriodeVO{.benaming = "Vandaag"}));
    EXPECT_EQ(choose(query), "PhoneHiResContentAgendaVandaagRenderer");
}

} // namespace
