#include "framework/MediatorMap.h"
#include "framework/WiringError.h"
#include "models/ApplicationModel.h"
#include "models/shell/ViewManager.h"
#include "support/UiTest.h"
#include "views/shell/ScreenMediator.h"
#include "views/shell/ViewFactory.h"
#include "views/shell/ViewHost.h"

namespace {

using namespace kelvaro;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Collects what Qt is told to log while it lives, in place of failing the test on it.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(collect))
    {
        s_lines = &lines;
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    Q_DISABLE_COPY_MOVE(LogCapture)

    std::vector<std::string> lines;

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_lines->push_back(message.toStdString());
    }

    static inline std::vector<std::string> *s_lines = nullptr;
    QtMessageHandler m_previous;
};

/// Stands for a mediator that asks for what the build lacks, such as a row class.
class UnbuiltMediator : public ScreenMediator
{
public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override { throw framework::WiringError("No such row class", "Unbuilt"); }
};

/// The composition root as a whole, against the views that the build holds.
using WiringTest = support::UiTest;
using EveryScreenTest = support::EveryViewState<>;

TEST_P(EveryScreenTest, LoadsWithItsMediator)
{
    launch();
    const SectionMap sections = get<SectionMap>();
    ASSERT_EQ(sections.size(), 37);
    for (const auto &[section, viewClass] : sections.asKeyValueRange()) {
        goTo(section);
        EXPECT_EQ(screen(), viewClass);
    }
}

IN_EVERY_VIEW_STATE(EveryScreenTest);

TEST_F(WiringTest, EveryPopupLoadsAndNoTwoViewsShareAName)
{
    launch();
    const auto &popups = get<framework::MediatorMap>().popupClasses();
    EXPECT_GE(popups.size(), 30);
    for (const QString &popup : popups)
        EXPECT_NO_THROW(get<ViewFactory>().check(popup)) << popup.toStdString();
    EXPECT_THAT(get<ViewFactory>().clashes(), IsEmpty());
}

TEST_F(WiringTest, AScreenThatCannotBeMadeIsLoggedAndTheCurrentOneStays)
{
    get<framework::MediatorMap>().mapView<ScreenMediator>("ContentVorlaCulinairView");
    get<framework::MediatorMap>().mapView<UnbuiltMediator>("MessagePopup");
    launch();
    goTo(Section::VIEW_MAINMENU);

    const LogCapture log;
    request<GoToSectionSignal>(Section::VIEW_VORLA_CULINAIR_1, true); // no screen
    for (const char *viewClass : {"ActionBar", "ContentVorlaCulinairView", "MessagePopup"}) {
        get<ViewNavigator>().pushView(viewClass, true, {}); // no mediator, no view, no rows
        settle();
    }

    EXPECT_EQ(screen(), "MainMenuView");
    EXPECT_TRUE(get<ViewHost>().currentMediator()->isAttached());
    EXPECT_THAT(log.lines,
                ElementsAre(HasSubstr("without a screen"), HasSubstr("ActionBar"),
                            HasSubstr("ContentVorlaCulinairView"), HasSubstr("Unbuilt")));

    goTo(Section::VIEW_WEERSVOORSPELLING);
    EXPECT_EQ(screen(), "WeersvoorspellingView");
}

TEST_F(WiringTest, AScreenThatCannotBeMadeLeavesTheBackStackAsTheCurrentOneHadIt)
{
    // A section whose screen has a mediator but no view.
    get<framework::MediatorMap>().mapView<ScreenMediator>("ContentVorlaCulinairView");
    get<SectionMap>().insert(Section::VIEW_VORLA_CULINAIR_1, "ContentVorlaCulinairView");
    launch();
    goTo(Section::VIEW_MAINMENU);
    const ViewManager &stack = model().viewManager;
    const QList<Section> shown = stack.sections();

    const LogCapture log;
    request<GoToSectionSignal>(Section::VIEW_VORLA_CULINAIR_1, true);
    settle();
    ASSERT_THAT(log.lines, ElementsAre(HasSubstr("ContentVorlaCulinairView")));
    EXPECT_EQ(screen(), "MainMenuView");
    // So back still ends the app from the main menu, and a search there still searches all kinds.
    EXPECT_EQ(stack.sections(), shown);
    EXPECT_TRUE(stack.currentSectionIsHoofdmenu());
}

} // namespace
