/*
 * Checks how departures become the text of a stop, how a line and direction lead to their
 * collection, and how a stop's tag is read. Times are minutes since midnight and run on past 1440
 * for buses after midnight, so 1445 is the 00:05 of the same service day.
 */
#include "models/bus/Connexxion.h"
#include "models/bus/ConnexxionManager.h"
#include "support/AppTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

// The label comes from the same minutes, so the two cannot disagree in a test.
std::shared_ptr<VertrektijdVO> departure(const QString &stop, double minutes)
{
    auto row = std::make_shared<VertrektijdVO>();
    row->bushalte_id = stop;
    row->tijd_minuten = minutes;
    row->tijd_weergave = TijdVO::weergave(minutes);
    return row;
}

QDateTime at(int hour, int minute)
{
    return {QDate(2026, 12, 29), QTime(hour, minute)};
}

TEST(DeparturesTest, ShowTheClockTimeAlsoAfterMidnight)
{
    EXPECT_EQ(TijdVO::weergave(65), "01:05");
    EXPECT_EQ(TijdVO::weergave(24 * 60 + 5), "00:05");
    EXPECT_EQ(TijdVO::weergave(25 * 60 + 5), "01:05");
}

using Departures = support::AppTest;

// At 10:00, minute 600, stop A has passed 590 and shows 600 with the next three, 620, 640 and 660;
// 680 falls off. At 23:50 just 1445 is left, so it is the last bus. Stop B's single bus at 605
// still counts at 10:05, and a minute later it is tomorrow's. A stop without rows has no service.
TEST_F(Departures, TellTheNextDeparturesOfAStop)
{
    auto &timetable = model().connexxionDienstregeling0291Collection;
    // Unsorted, with another stop's departures between them.
    timetable.setSource({departure("A", 660), departure("A", 590), departure("B", 605),
                         departure("A", 620), departure("A", 600), departure("A", 640),
                         departure("A", 680), departure("A", 290), departure("A", 1445),
                         departure("A", 310)});

    const std::tuple<QString, QDateTime, QString> cases[] = {
        {"A", at(10, 0), "10:00 (10:20, 10:40, 11:00)"}, {"A", at(11, 10), "11:20 (00:05)"},
        {"A", at(23, 50), "00:05 (laatste bus)"},        {"B", at(10, 5), "10:05 (laatste bus)"},
        {"B", at(10, 6), "morgenochtend 10:05"},         {"C", at(8, 0), "GEEN DIENST"},
    };
    for (const auto &[stop, now, text] : cases)
        EXPECT_EQ(timetable.getVertrektijd(stop, now), text) << qPrintable(now.toString());

    // Tomorrow's first bus is the first from 05:00, not the night's.
    timetable.setSource({departure("A", 290), departure("A", 310), departure("A", 1380)});
    // Minute 290 is 04:50 and is passed over; 310 gives 05:10.
    EXPECT_EQ(timetable.getVertrektijd("A", at(23, 30)), "morgenochtend 05:10");
    // The early bus is skipped in the answer but stays in the collection.
    EXPECT_THAT(timetable.rows(),
                ElementsAre(Pointee(Field(&VertrektijdVO::tijd_minuten, 290)), _, _));
}

// At 10:00 the bus of minute 600 is too close and 602 is the first that counts. At 11:39 the 11:40
// is one minute away, so the answer is tomorrow's first, and an empty table gives an empty text.
TEST(DeparturesTest, ParsedStopTellsItsFirstDepartureFromTwoMinutesOn)
{
    BushalteVO stop;
    EXPECT_EQ(stop.getEerstvolgendeVertrektijd(at(10, 0)), "");
    stop.tijdTabel = {{600, "10:00"}, {602, "10:02"}, {700, "11:40"}};
    EXPECT_EQ(stop.getEerstvolgendeVertrektijd(at(10, 0)), "10:02");
    EXPECT_EQ(stop.getEerstvolgendeVertrektijd(at(11, 39)), "10:00 (morgenochtend)");
}

TEST_F(Departures, ReadStopTagsAndChooseTheCollectionOfTheirLine)
{
    auto &m = model();
    // A direction other than "1" leads to the second collection, even an empty one, and an unknown
    // line ends at 8272.
    const std::tuple<QString, QString, ConnexxionDienstregelingCollection *> choices[] = {
        {"M028", "1", &m.connexxionDienstregeling0281Collection},
        {"M028", "2", &m.connexxionDienstregeling0282Collection},
        {"M029", "1", &m.connexxionDienstregeling0291Collection},
        {"M029", "", &m.connexxionDienstregeling0292Collection},
        {"M827", "1", &m.connexxionDienstregeling8271Collection},
        {"X", "x", &m.connexxionDienstregeling8272Collection},
    };
    // Compares addresses, since equal contents would not prove that it is the same collection.
    for (const auto &[line, direction, collection] : choices)
        EXPECT_EQ(&m.connexxionDienstregelingCollection(line, direction), collection);
    EXPECT_NE(&m.connexxionDienstregeling0281Collection, &m.connexxionDienstregeling0282Collection);

    const QString tag = "id=28900010&lijn=M029&richting=2";
    EXPECT_EQ(ConnexxionManager::getBushalteIdFromTag(tag), "28900010");
    EXPECT_EQ(ConnexxionManager::getBuslijnFromTag(tag), "M029");
    EXPECT_EQ(ConnexxionManager::getRichtingFromTag(tag), "2");
    EXPECT_EQ(ConnexxionManager::getRichtingFromTag("id=2890"), "");
}

} // namespace
