/*
 * Checks the bus timetable: which departure text a stop gives at a certain moment, and how a tag
 * is taken apart into stop, line and direction. The fixture fills the shared collection with
 * unsorted rows of two stops, and the tests then ask for texts by stop and time.
 */
#include "models/bus/Connexxion.h"
#include "support/AppTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

class DeparturesTest : public support::AppTest
{
protected:
    void SetUp() override
    {
        record::List<ConnexxionVertrektijdVO> rows;
        // Out of order, and another stop in between.
        for (const auto &[stop, minute] : {std::pair("A", 640),
                                           {"A", 400},
                                           {"B", 500},
                                           {"A", 600},
                                           {"A", 620},
                                           {"A", 200},
                                           {"A", 630}}) {
            auto row = std::make_shared<ConnexxionVertrektijdVO>();
            row->bushalte_id = stop;
            row->tijd_minuten = minute;
            row->tijd_weergave = clockTime(minute);
            rows.append(row);
        }
        timetable.setSource(rows);
    }

    // Turns minutes since midnight into a clock time of two digits each: 400 gives 400 / 60 = 6
    // and 400 % 60 = 40, so "06:40".
    static QString clockTime(int minute)
    {
        return QString("%1:%2")
            .arg(minute / 60, 2, 10, QChar('0'))
            .arg(minute % 60, 2, 10, QChar('0'));
    }

    // Bound when the fixture is constructed, before SetUp fills it.
    ConnexxionDienstregelingCollection &timetable = get<ConnexxionDienstregelingCollection>();
};

TEST_F(DeparturesTest, TellsTheNextBusesTheLastOneAndTomorrowsFirst)
{
    // Stop A leaves at minutes 200, 400, 600, 620, 630 and 640. At 09:00, minute 540, the next is
    // 600 with three more behind it. A bus leaving this very minute still counts, as 10:40 shows.
    // After the last one the answer is 06:40, not the earlier 03:20 of minute 200.
    const std::pair<const char *, const char *> cases[] = {
        {"09:00", "10:00 (10:20, 10:30, 10:40)"},
        {"10:25", "10:30 (10:40)"},
        {"10:40", "10:40 (laatste bus)"},
        {"10:41", "morgenochtend 06:40"},
    };
    for (const auto &[time, text] : cases) {
        const QDateTime now({2026, 6, 17}, QTime::fromString(time, "hh:mm"));
        EXPECT_EQ(timetable.getVertrektijd("A", now), text) << time;
    }
    // An unknown stop and an empty name get the same text.
    EXPECT_EQ(timetable.getVertrektijd("C", QDateTime({2026, 6, 17}, {9, 0})), "GEEN DIENST");
    EXPECT_EQ(timetable.getVertrektijd("", QDateTime({2026, 6, 17}, {9, 0})), "GEEN DIENST");

    // An empty read keeps what the collection had.
    timetable.setSource({});
    EXPECT_THAT(timetable.source(), SizeIs(7));
}

TEST_F(DeparturesTest, ATagNamesItsStopLineAndDirectionByPosition)
{
    // The parts stand in the order stop, line, direction. A part that is empty or absent gives an
    // empty text, as the last two checks show.
    const QString tag = "id=28900010&lijn=M029&richting=2";
    EXPECT_EQ(ConnexxionManager::getBushalteIdFromTag(tag), "28900010");
    EXPECT_EQ(ConnexxionManager::getBuslijnFromTag(tag), "M029");
    EXPECT_EQ(ConnexxionManager::getRichtingFromTag(tag), "2");
    EXPECT_EQ(ConnexxionManager::getBushalteIdFromTag("id="), "");
    EXPECT_EQ(ConnexxionManager::getRichtingFromTag({}), "");
}

} // namespace
