#include "support/Testing.h"
#include "vo/agenda/ContentAgendaVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

/// A happening with day parts given as "10:00-12:00"; more than one makes a broken day.
ContentAgendaVO happening(const QStringList &parts, bool naMiddernacht = false)
{
    ContentAgendaVO row;
    row.isGebrokenDag(parts.size() > 1);
    row.eindigtNaMiddernacht(naMiddernacht);
    QString *times[][2] = {{&row.tijd_start_1, &row.tijd_einde_1},
                           {&row.tijd_start_2, &row.tijd_einde_2},
                           {&row.tijd_start_3, &row.tijd_einde_3},
                           {&row.tijd_start_4, &row.tijd_einde_4}};
    QString *used[] = {&row.dagdeel_1, &row.dagdeel_2, &row.dagdeel_3, &row.dagdeel_4};
    for (int part = 0; part < parts.size(); ++part) {
        if (parts[part].isEmpty())
            continue;
        *used[part] = JA;
        *times[part][0] = parts[part].section('-', 0, 0) + ":00";
        *times[part][1] = parts[part].section('-', 1, 1) + ":00";
    }
    return row;
}

QDateTime on(const QString &time)
{
    return support::at("2026-06-17 " + time + ":00");
}

TEST(AgendaTimesTest, ADayPartPassesAt30PercentAndEndsAfterItsWholeTime)
{
    const struct
    {
        QStringList parts;
        bool naMiddernacht;
        const char *now;
        double nogNietVerstreken;
        bool dertigProcent, compleet;
    } cases[] = {
        // Not broken, past midnight: 300 minutes.
        {{"20:00-01:00"}, true, "21:00", 1200, false, false},
        {{"20:00-01:00"}, true, "21:31", 0, true, false},
        {{"20:00-01:00"}, true, "23:00", 0, true, false},
        // At exactly 30 % neither rule holds.
        {{"10:00-12:00"}, false, "10:36", 0, false, false},
        {{"10:00-12:00"}, false, "10:37", 0, true, false},
        {{"10:00-12:00"}, false, "12:01", 0, true, true},
        // The lowest part decides whether a row has passed; the first that has not run 30 %
        // is where it stands.
        {{"10:00-12:00", "14:00-18:00"}, false, "15:00", 840, true, true},
        // A part of a broken day that crosses midnight ends on the next day.
        {{"", "", "22:00-01:00"}, false, "23:00", 0, true, false},
        {{"", "", "22:00-01:00"}, false, "22:30", 1320, false, false},
        // Day part 4 lies after midnight, and so never passes today.
        {{"", "", "", "00:00-03:00"}, false, "23:59", 1440, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.parts.join(' ') + " at " + c.now));
        const ContentAgendaVO row = happening(c.parts, c.naMiddernacht);
        EXPECT_TRUE(row.heeftTijdenIngevuld());
        EXPECT_EQ(row.startTijdWelkeNogNietIsVerstrekenInMinuten(true, on(c.now)),
                  c.nogNietVerstreken);
        EXPECT_EQ(row.reedsVerstrekenVoorBepaaldePeriode(on(c.now)), c.dertigProcent);
        EXPECT_EQ(row.reedsVerstrekenCompleet(on(c.now)), c.compleet);
    }
}

TEST(AgendaTimesTest, OnlyFilledDayPartsCountAndTellTheirTimes)
{
    ContentAgendaVO single = happening({"10:00-12:00"});
    // On a day that is not broken the first part counts without its flag.
    single.heeftDagdeel1(false);
    EXPECT_EQ(single.tijdenString(true, false, on("09:00")), "(10:00-12:00)");

    ContentAgendaVO broken = happening({"10:00-12:00", "", "19:00-21:30"});
    EXPECT_EQ(broken.tijdenString(true, false, on("09:00")), "(10:00-12:00, 19:00-21:30)");
    EXPECT_EQ(broken.tijdenString(false, true, on("11:00")), "19:00-21:30");
    EXPECT_EQ(broken.startTijdWelkeNogNietIsVerstrekenInMinuten(false, on("20:00")), 600);

    // An end of 00:00:00, and a time that is missing or no time at all, make a part not count.
    ContentAgendaVO none = happening({"10:00-12:00"});
    none.tijd_einde_1 = "00:00:00";
    EXPECT_FALSE(none.heeftTijdenIngevuld());
    EXPECT_EQ(none.tijdenString(true, false, on("09:00")), "");
    for (const QString &time : {QString(), QString(""), QString("tien uur")}) {
        none.tijd_einde_1 = time;
        EXPECT_FALSE(none.heeftTijdenIngevuld());
        EXPECT_FALSE(none.reedsVerstrekenCompleet(on("23:00")));
        EXPECT_EQ(none.startTijdWelkeNogNietIsVerstrekenInMinuten(true, on("09:00")), 0);
    }
}

TEST(AgendaTimesTest, NamesItsDaysAndKnowsItsBookingAndPosition)
{
    ContentAgendaVO row;
    EXPECT_EQ(row.dagenString(), "");
    row.isOptieMaandag(true);
    row.isOptieZondag(true);
    EXPECT_EQ(row.dagenString(), "ma, zo");
    void (ContentAgendaVO::*const others[])(bool) = {
        &ContentAgendaVO::isOptieDinsdag, &ContentAgendaVO::isOptieWoensdag,
        &ContentAgendaVO::isOptieDonderdag, &ContentAgendaVO::isOptieVrijdag,
        &ContentAgendaVO::isOptieZaterdag};
    for (const auto setter : others)
        (row.*setter)(true);
    EXPECT_EQ(row.dagenString(), "alle dagen");

    EXPECT_FALSE(row.heeftBoekingsInfo());
    row.telefoon_boekingsinfo = "0500-1";
    EXPECT_TRUE(row.heeftBoekingsInfo());
    row.geolokatie_latitude = 53.5;
    EXPECT_FALSE(row.geolokatieIncluded());
    row.geolokatie_longitude = 5.3;
    EXPECT_TRUE(row.geolokatieIncluded());
    EXPECT_EQ(row.hoofdcategorie_code(), "AGENDA");
    EXPECT_EQ(row.toParamObject().size(), 36);

    // A copy is a record of its own.
    const auto copy = row.clone();
    copy->datum_weergave = "18-06-2026";
    copy->ranking = 3;
    EXPECT_TRUE(row.datum_weergave.isNull());
    EXPECT_EQ(row.ranking, 0);
}

} // namespace
