#include "models/ApplicationModel.h"
#include "support/SyncTest.h"
#include "views/info/InformationMediator.h"
#include "vo/info/InformatieKelvaroVO.h"
#include "vo/sync/SettingVO.h"

using namespace kelvaro;
using namespace testing;

namespace {

class InformationScreenTest : public support::IslandUiTest
{
protected:
    void open()
    {
        launch();
        goTo(Section::VIEW_INFORMATION);
    }

    QString page() { return find("InformationView/webView")->property("html").toString(); }
};

TEST_F(InformationScreenTest, ShowsTheInformationTextAndSwitchesToTheVersionPanel)
{
    open();
    EXPECT_EQ(screen(), "InformationView");
    EXPECT_TRUE(page().contains("Welkom op Vorla"));
    EXPECT_EQ(text("btnInformation"), "Versie");
    EXPECT_FALSE(shows("lblVersion"));

    tap("btnInformation");
    EXPECT_EQ(text("btnInformation"), "FAQ");
    EXPECT_EQ(text("lblVersion"), "Versie: 2.2.0");
    EXPECT_FALSE(shows("btnVersionReminder"));
    tap("btnEmail");
    ASSERT_THAT(links.opened, SizeIs(1));
    EXPECT_EQ(links.opened[0].toString(),
              "mailto:helpdesk@kelvaro.example.org?subject=Vraag, Opmerking of Suggestie voor het "
              "Kelvaro");

    tap("btnInformation");
    EXPECT_FALSE(shows("lblVersion"));
    rotate();
    EXPECT_EQ(text("btnInformation"), "FAQ");
}

TEST_F(InformationScreenTest, ComparesVersionsAsNumbers)
{
    open();
    for (const auto &[latest, label] : {std::pair{"2.3.0", "Update"},
                                        {"2.10.0", "Update"},
                                        {"2.2.0", "Versie"},
                                        {"1.0.0", "Versie"}}) {
        model().setting->laatst_beschikbare_app_versie_android = latest;
        goTo(Section::VIEW_MAINMENU);
        goTo(Section::VIEW_INFORMATION);
        EXPECT_EQ(text("btnInformation"), label) << latest;
    }
}

TEST_F(InformationScreenTest, WithoutAnInformationTextShowsAnEmptyPage)
{
    open();
    model().informatieKelvaro.reset();
    goTo(Section::VIEW_MAINMENU);
    goTo(Section::VIEW_INFORMATION);
    EXPECT_EQ(page(), "<!DOCTYPE HTML><html><body></body></html>");
    EXPECT_EQ(InformationMediator::pageOf("<p>Hallo</p>"),
              "<!DOCTYPE HTML><html><body><p>Hallo</p></body></html>");
}

using InformationLookTest = support::EveryViewState<InformationScreenTest>;
IN_EVERY_VIEW_STATE(InformationLookTest);

TEST_P(InformationLookTest, ShowsTheTextAndTheVersionPanel)
{
    open();
    screenshot("information");
    tap("btnInformation");
    screenshot("information-version");
}

} // namespace
