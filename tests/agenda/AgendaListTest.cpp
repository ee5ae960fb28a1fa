#include "messages/content/ContentEvents.h"
#include "messages/search/SearchEvents.h"
#include "messages/shell/ApplicationEvents.h"
#include "messages/sync/DataEvents.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "models/filter/FilterManager.h"
#include "support/SyncTest.h"

using namespace kelvaro;
using namespace testing;

namespace {

class AgendaListTest : public support::SyncTest
{
protected:
    void SetUp() override
    {
        install();
        ASSERT_TRUE(start());
    }

    ContentAgendaFilter &filter() { return model().filterManager.contentAgendaFilter; }
    ContentAgendaCollection &agenda() { return model().contentAgendaCollection; }

    void choose(const QString &benaming)
    {
        auto periode = std::make_shared<PeriodeVO>();
        periode->benaming = benaming;
        filter().setPeriode(periode);
        filter().filter();
        settle();
    }

    record::List<ContentAgendaVO> rows()
    {
        return record::listOf<ContentAgendaVO>(agenda().rows());
    }

    /// The first row of that listing; none when the list has none.
    std::shared_ptr<ContentAgendaVO> row(quint32 id)
    {
        for (const auto &shown : rows()) {
            if (shown->content_id == id)
                return shown;
        }
        return nullptr;
    }

    QList<quint32> ids()
    {
        QList<quint32> shown;
        for (const auto &row : rows())
            shown.append(row->content_id);
        return shown;
    }

    /// Every happening on every day, so that a list shows what its week day allows.
    void everyDay()
    {
        query("UPDATE content_agenda SET datum_start = '2000-01-01', datum_einde = '2099-12-31'");
    }
};

TEST_F(AgendaListTest, TodaysListShowsWhatHasRunFirstAndWhatHasNoTimesLast)
{
    everyDay();
    // A Wednesday.
    clock.setNow(support::at("2026-06-17 09:30:00"));
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    const auto &loaded = watch<DataLoadedEvent>();
    choose("Vandaag");
    EXPECT_THAT(loaded, Contains(Field(&DataLoadedEvent::dataName, Data::DATA_CONTENT_AGENDA)));
    EXPECT_THAT(
        statuses,
        IsSupersetOf(
            {Field(&ApplicationStatusChangedEvent::status, ApplicationStatus::STATUS_BUSY),
             Field(&ApplicationStatusChangedEvent::status, ApplicationStatus::STATUS_READY)}));

    const QList<quint32> order = ids();
    const auto at = [&](quint32 id) { return order.indexOf(id); };
    // Not on a Wednesday.
    for (const quint32 id : {3004u, 3007u, 3009u, 3013u, 3017u})
        EXPECT_EQ(at(id), -1) << id;
    EXPECT_EQ(at(3001), 0);
    // 06:00-08:00 and 08:00-09:00 have run, 09:00-11:30 has run less than 30 %, 11:00-13:00 has
    // not begun; those without times come last.
    EXPECT_LT(at(3005), at(3012));
    EXPECT_LT(at(3015), at(3012));
    EXPECT_LT(at(3012), at(3002));
    EXPECT_LT(at(3002), at(3006));
    EXPECT_GT(at(3020), at(3006));
    EXPECT_GT(at(3206), at(3006));

    const QDateTime now = clock.now();
    EXPECT_TRUE(row(3015)->reedsVerstrekenCompleet(now));
    EXPECT_TRUE(row(3005)->reedsVerstrekenVoorBepaaldePeriode(now));
    EXPECT_FALSE(row(3012)->reedsVerstrekenVoorBepaaldePeriode(now));
    EXPECT_FALSE(row(3002)->reedsVerstrekenVoorBepaaldePeriode(now));
    EXPECT_EQ(row(3002)->datum_weergave, "17-06-2026");
    EXPECT_TRUE(agenda().verstrekenToegepast());
}

TEST_F(AgendaListTest, TheStateFollowsTheClockAcrossAChangeOfSummerTime)
{
    everyDay();
    // The clocks go forward at 02:00 and back at 03:00 on these Sundays; 3003 sails at 10:30 for
    // 90 minutes, and counts as 30 % run after 27.
    for (const char *day : {"2027-03-28", "2026-10-25"}) {
        SCOPED_TRACE(day);
        const struct
        {
            const char *time;
            bool dertigProcent, compleet;
        } moments[] = {
            {"10:40:00", false, false}, {"10:58:00", true, false}, {"12:01:00", true, true}};
        for (const auto &moment : moments) {
            clock.setNow(support::at(QString(day) + ' ' + moment.time));
            choose("Vandaag");
            const auto found = row(3003);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->reedsVerstrekenVoorBepaaldePeriode(clock.now()), moment.dertigProcent)
                << moment.time;
            EXPECT_EQ(found->reedsVerstrekenCompleet(clock.now()), moment.compleet) << moment.time;
        }
    }
}

TEST_F(AgendaListTest, ReloadsUnderItsPeriodById)
{
    EXPECT_EQ(query("SELECT count(*) FROM content_agenda"),
              island->records("content_agenda").size());

    // Without a period every happening once, also one that is over, without a day.
    filter().filterNone();
    settle();
    EXPECT_EQ(ids().size(), island->records("content_agenda").size());
    EXPECT_THAT(ids(), Contains(3014));
    EXPECT_TRUE(rows().first()->datum_weergave.isNull());

    // Tomorrow is a Thursday: the concert of tomorrow only and the Thursday shrimping.
    choose("Morgen");
    EXPECT_THAT(ids(), IsSupersetOf({3010u, 3004u}));
    EXPECT_THAT(ids(), AllOf(Not(Contains(3016u)), Not(Contains(3002u)), Not(Contains(3014u))));
    for (const auto &row : rows())
        EXPECT_EQ(row->datum_weergave, "18-06-2026");

    // Over several days "WAT TE DOEN" heads the list, day after day.
    choose("Komende 7 dagen");
    const auto all = rows();
    ASSERT_GE(all.size(), 8);
    for (int day = 0; day < 8; ++day) {
        EXPECT_EQ(all[day]->content_id, 3001u);
        EXPECT_EQ(all[day]->datumSortering.date(), clock.now().date().addDays(day));
    }
    for (int i = 9; i < all.size(); ++i)
        EXPECT_LE(all[i - 1]->datumSortering, all[i]->datumSortering);

    const auto &collected = watch<ContentCollectedEvent>();
    dispatch(ContentGetByIdEvent{"AGENDA", "(3002,3010)"});
    settle();
    EXPECT_THAT(collected,
                ElementsAre(Field(&ContentCollectedEvent::hoofdcategorie_code, "AGENDA")));
    EXPECT_THAT(ids(), UnorderedElementsAre(3002u, 3010u));
    ASSERT_TRUE(row(3002));
    EXPECT_EQ(row(3002)->telefoon_boekingsinfo, "0500-120166");
    EXPECT_EQ(row(3002)->titel, "Wadexcursie voor gezinnen");
}

TEST_F(AgendaListTest, AFailedWriteKeepsTheTableAndTheChainGoesOn)
{
    const auto &errors = watchErrors();
    const auto &statuses = watch<ApplicationStatusChangedEvent>();
    island->change("content_agenda", 3002, {{"prijs_kinderen", 8}});
    query("CREATE TRIGGER refuse BEFORE INSERT ON content_agenda BEGIN SELECT RAISE(ABORT, 'nee'); "
          "END");
    ASSERT_TRUE(start(true));
    EXPECT_EQ(query("SELECT prijs_kinderen FROM content_agenda WHERE content_id = 3002"), 7.5);
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_DATA_FAILED_TO_LOAD)));
    EXPECT_THAT(statuses, Contains(Field(&ApplicationStatusChangedEvent::status,
                                         ApplicationStatus::STATUS_EVENEMENT_LOADED)));
    // Only shown where the settings ask for it.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AgendaListTest, TheSearchFindsAHappeningThroughItsLastDayByTheDevicesDate)
{
    const auto &searched = watch<ContentSearchedEvent>();
    const auto hits = [&](const QString &word) {
        dispatch(ContentSpecifiekGetBySearchArgumentEvent{"AGENDA", '%' + word + '%'});
        settle();
        QList<quint32> found;
        for (const auto &hit : searched.back().arrayOfIds.value_or(record::List<FoundContentVO>()))
            found.append(hit->content_id);
        return found;
    };
    // The sand castles are today only; the jumble sale was last week.
    EXPECT_THAT(hits("zandkastelen"), ElementsAre(3016u));
    EXPECT_THAT(hits("rommelmarkt"), IsEmpty());
    // Past midnight the day is over here, although it is still yesterday in UTC.
    clock.setNow(support::at("2026-06-18 01:00:00"));
    EXPECT_THAT(hits("zandkastelen"), IsEmpty());
    EXPECT_EQ(searched.back().hoofdcategorie_code, "AGENDA");
}

} // namespace
