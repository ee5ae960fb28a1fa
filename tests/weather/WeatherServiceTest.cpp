/*
 * Checks the weather service from the fetched page through the database to the model. A refresh is
 * requested by signal and must answer with one event; readAll() then asks for each day and reports
 * which ones were found. The demo server supplies good and bad pages, and the test clock decides
 * which days they are about, so moving it a day on is what makes new data.
 */
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "messages/sync/SyncSignals.h"
#include "messages/weather/WeatherEvents.h"
#include "support/SyncTest.h"
#include "vo/weather/WeersvoorspellingVO.h"

using namespace kelvaro;
using namespace testing;
using namespace std::chrono_literals;
using demo::Misbehaviour;
using enum Data;

namespace {

class WeatherServiceTest : public support::SyncTest
{
protected:
    int rows(const QString &table) const { return query("SELECT count(*) FROM " + table).toInt(); }

    /// Asks for all that the weather screen shows; gives the data names that answered.
    QList<Data> readAll()
    {
        auto &loaded = watch<DataLoadedEvent>();
        // Both loops ask for one day more than is stored, three and seven, so a day too many would
        // show up in the list of answers.
        for (unsigned day = 0; day < 4; ++day)
            dispatch(WeersvoorspellingGetEvent{day});
        for (unsigned day = 0; day < 8; ++day)
            dispatch(GetijGetEvent{day});
        settle();
        QList<Data> names;
        for (const auto &event : loaded)
            names.append(event.dataName);
        // Sorted by enumerator, so that the expected list does not depend on the order in which
        // the answers arrive.
        std::ranges::sort(names);
        return names;
    }

    void refresh()
    {
        auto &refreshed = watch<DataRefreshedEvent>();
        request<WeersvoorspellingReadLatestForecastSignal>();
        settle();
        // Exactly one answer is expected, also when the page is bad: whoever waits for this step
        // would otherwise not get on.
        EXPECT_THAT(refreshed,
                    ElementsAre(Field(&DataRefreshedEvent::dataName, DATA_WEERSVOORSPELLING)));
    }
};

TEST_F(WeatherServiceTest, StoresThreeDaysOfForecastAndAWeekOfTidesByDate)
{
    EXPECT_THAT(readAll(), IsEmpty());
    // The last day of the year puts the order to the test: written day first, "01-01-2027" sorts
    // as text before "31-12-2026".
    clock.setNow(support::at("2026-12-31 10:00:00"));
    EXPECT_TRUE(start());
    EXPECT_EQ(rows("weersvoorspelling"), 3);
    EXPECT_EQ(rows("getij"), 7);

    EXPECT_THAT(readAll(), ElementsAre(DATA_WEERSVOORSPELLING_DAG_1, DATA_WEERSVOORSPELLING_DAG_2,
                                       DATA_WEERSVOORSPELLING_DAG_3, DATA_GETIJ_DAG_0,
                                       DATA_GETIJ_DAG_1, DATA_GETIJ_DAG_2, DATA_GETIJ_DAG_3,
                                       DATA_GETIJ_DAG_4, DATA_GETIJ_DAG_5, DATA_GETIJ_DAG_6));
    EXPECT_EQ(model().weervoorspellingDag[0]->datum, "31-12-2026");
    EXPECT_EQ(model().weervoorspellingDag[0]->dag, "Donderdag");
    EXPECT_EQ(model().weervoorspellingDag[2]->datum, "02-01-2027");
    EXPECT_EQ(model().getijDag[0]->datum, "31-12-2026");
    EXPECT_EQ(model().getijDag[6]->datum, "06-01-2027");
    EXPECT_EQ(model().getijDag[3]->stand_laag_2, "-");

    // A day later one row is added to each, and the same places give the newer days.
    clock.advance(24h);
    refresh();
    // The second fetch covers 1 to 3 January, of which two days were stored already. Those rows
    // are replaced and 31 December stays: 3 + 1 = 4, and likewise 7 + 1 = 8 for the tides.
    EXPECT_EQ(rows("weersvoorspelling"), 4);
    EXPECT_EQ(rows("getij"), 8);
    readAll();
    EXPECT_EQ(model().weervoorspellingDag[0]->datum, "01-01-2027");
    EXPECT_EQ(model().weervoorspellingDag[2]->datum, "03-01-2027");
    EXPECT_EQ(model().getijDag[0]->datum, "01-01-2027");
}

TEST_F(WeatherServiceTest, ABadPageLeavesTheStoredWeatherAndTheStepAnswers)
{
    install();
    // All rows are joined into one string, so that a single comparison shows any change in dates
    // or texts.
    const auto before = query("SELECT group_concat(datum || tekst) FROM weersvoorspelling");
    const auto tides = query("SELECT group_concat(datum || stand_hoog_1) FROM getij");
    const auto &errors = watchErrors();
    auto &logged = watch<ExceptionLogEvent>();
    auto &statuses = watch<ApplicationStatusChangedEvent>();
    // With the clock a day on, a page that was stored after all would add a new date and change
    // the strings compared below.
    clock.advance(24h);

    for (const auto how : {Misbehaviour::HttpError, Misbehaviour::Garbage, Misbehaviour::CutOff}) {
        server.misbehave("/weerengetij/", how);
        refresh();
    }
    // Too few cells for the third day: its row cannot be stored, nor can the tides.
    server.addPage("/weerengetij/", [](const demo::Query &) {
        return demo::Page{"text/html", R"(<html><div id="weather_table">
            <p class="weather_cell_title">Vrijdag</p><p class="weather_cell">70%</p></div></html>)"};
    });
    // Ends the cut-off left by the loop, which would otherwise spoil the new page as well.
    server.heal();
    refresh();

    EXPECT_EQ(query("SELECT group_concat(datum || tekst) FROM weersvoorspelling"), before);
    EXPECT_EQ(query("SELECT group_concat(datum || stand_hoog_1) FROM getij"), tides);
    // A fetch that fails, also part-way, is shown; a page that cannot be read is only logged.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("WeersvoorspellingService: Error transferring"))
        << qPrintable(errors[0]);
    EXPECT_EQ(logged.size(), 1);
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD)));
}

} // namespace
