/*
 * Checks the status bar of the main menu: its wording, its look and whether its text fits. The
 * wording is tested on refreshingText() alone, the rest on a launched app into which events are
 * raised by hand. The bar takes the time of the last update from the model's settings and
 * remembers a blocked refresh until its view is left.
 */
#include "messages/sync/DataEvents.h"
#include "support/SyncTest.h"
#include "views/sync/DatabaseUpdateInfoMediator.h"
#include "vo/sync/SettingVO.h"

using namespace kelvaro;
using namespace testing;
using enum ApplicationStatus;
using enum Data;

namespace {

// The spaces are part of the expected texts. An empty progress leaves a trailing space, while
// "1/0", a progress without a total, is dropped together with it. Kinds without a name of their
// own, and statuses, give the general text.
TEST(StatusBarText, NamesTheStepAndItsProgress)
{
    const struct
    {
        std::variant<Data, ApplicationStatus> dataName;
        QString currentId;
        QString text;
    } cases[] = {
        {DATA_LOKATIE, "", "Gegevens vernieuwen: Lokaties "},
        {DATA_LOKATIE, "3/120", "Gegevens vernieuwen: Lokaties 3/120"},
        {DATA_LOKATIE, "1/0", "Gegevens vernieuwen: Lokaties"},
        {DATA_DELETE_HISTORY, "2/5", "Gegevens vernieuwen: Verwijderen advertenties  2/5"},
        {DATA_CONNEXXION_827_2, "", "Gegevens vernieuwen: Buslijnen "},
        {DATA_CONTENT_ETEN_EN_DRINKEN, "1/0", "Gegevens vernieuwen: Eten Drinken Uitgaan"},
        {DATA_CONTENT_STANDAARD_FILTER, "", "Gegevens vernieuwen..."},
        {DATA_CONTENT_COLLAGE_ID, "4/9", "Gegevens vernieuwen..."},
        {STATUS_DATABASE_CREATING, "geen", "Gegevens vernieuwen..."},
    };
    for (const auto &[dataName, currentId, text] : cases)
        EXPECT_EQ(DatabaseUpdateInfoMediator::refreshingText({dataName, currentId}), text)
            << currentId.toStdString();
}

class StatusBarTest : public support::IslandUiTest
{
protected:
    void openMenu()
    {
        launch();
        goTo(Section::VIEW_MAINMENU);
    }
    QString look() { return find("DatabaseUpdateInfo")->state(); }
    QString shown() { return text("DatabaseUpdateInfo/lblUpdateStatus"); }
    // settle() lets the view take in the event before its state or text is read.
    void raise(const auto &event)
    {
        dispatch(event);
        settle();
    }
};

TEST_F(StatusBarTest, FollowsTheRefreshChainToTheTimeOfTheLastUpdate)
{
    // The start screen's start-up has built and filled the database.
    openMenu();
    EXPECT_EQ(look(), "updatedPhoneHiRes");
    const QString stamp = model().setting->tijdstip_laatste_update;
    // The slices below count on exactly 19 characters. From "2026-12-24 08:05:09" they take "24",
    // "12" and "2026", and then " 08:05:09" with its leading space, which gives "24-12-2026
    // 08:05:09".
    ASSERT_THAT(stamp, SizeIs(19));
    // Stored year first, shown day first.
    EXPECT_EQ(shown(), "Gegevens vernieuwd op " + stamp.mid(8, 2) + '-' + stamp.mid(5, 2) + '-'
                           + stamp.left(4) + stamp.mid(10));

    raise(DataRefreshingEvent{DATA_INDELING, ""});
    EXPECT_EQ(look(), "updatingPhoneHiRes");
    EXPECT_EQ(shown(), "Gegevens vernieuwen: Indelingen ");
    EXPECT_TRUE(shows("DatabaseUpdateInfo/bi"));
}

TEST_F(StatusBarTest, ABlockedRefreshIsShownUntilTheBarLeaves)
{
    openMenu();
    // Fresh settings have no stamp, which the bar words as "geen (initiële gegevens)".
    model().setting = std::make_shared<SettingVO>();
    raise(ApplicationStatusChangedEvent{STATUS_DATA_REFRESH_BLOCKED});
    EXPECT_EQ(look(), "updatedPhoneHiRes");
    EXPECT_EQ(shown(), "Gegevens vernieuwd op geen (initiële gegevens) (geen verbinding mogelijk)");
    EXPECT_FALSE(shows("DatabaseUpdateInfo/bi"));

    // Progress that arrives after the block must not replace the message about it.
    raise(DataRefreshingEvent{DATA_LOKATIE, "3/120"});
    EXPECT_EQ(look(), "updatedPhoneHiRes");

    model().setting->tijdstip_laatste_update = "2026-12-24 08:05:09";
    // Leaving the menu and coming back ends the blocked state. The bar then shows the stamp set
    // above without the remark about the connection, and follows progress again.
    goTo(Section::VIEW_SUBCATEGORIE);
    goTo(Section::VIEW_MAINMENU);
    EXPECT_EQ(shown(), "Gegevens vernieuwd op 24-12-2026 08:05:09");
    raise(DataRefreshingEvent{DATA_LOKATIE, "3/120"});
    EXPECT_EQ(shown(), "Gegevens vernieuwen: Lokaties 3/120");
    raise(ApplicationStatusChangedEvent{STATUS_DATABASE_CHECKING});
    EXPECT_EQ(shown(), "Database controleren...");
}

using StatusBarLookTest = support::EveryViewState<StatusBarTest>;
IN_EVERY_VIEW_STATE(StatusBarLookTest);

// Both texts are long ones: a long name with full progress, and the blocked message with its two
// remarks in brackets. The label reports by itself whether it had to cut them.
TEST_P(StatusBarLookTest, ItsTextFitsInBothLooks)
{
    openMenu();
    raise(DataRefreshingEvent{DATA_APPARTEMENTENCOMPLEX, "120/120"});
    const QQuickItem *label = find("DatabaseUpdateInfo/lblUpdateStatus");
    EXPECT_FALSE(label->property("truncated").toBool());
    screenshot("status-bar-updating");
    model().setting = std::make_shared<SettingVO>();
    raise(ApplicationStatusChangedEvent{STATUS_DATA_REFRESH_BLOCKED});
    EXPECT_FALSE(label->property("truncated").toBool());
    screenshot("status-bar-blocked");
}

} // namespace
