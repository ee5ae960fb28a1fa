#include "framework/MediatorMap.h"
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

/// The composition root as a whole, against the views that the build holds.
class WiringTest : public support::UiTest
{};

TEST_F(WiringTest, EveryScreenAndPopupLoadsWithItsMediator)
{
    launch();
    EXPECT_THAT(get<ViewFactory>().clashes(), IsEmpty());

    const SectionMap sections = get<SectionMap>();
    ASSERT_EQ(sections.size(), 37);
    for (const auto &[section, viewClass] : sections.asKeyValueRange()) {
        goTo(section);
        EXPECT_EQ(screen(), viewClass);
    }
    for (const QString &popup : get<framework::MediatorMap>().popupClasses())
        EXPECT_NO_THROW(get<ViewFactory>().check(popup)) << popup.toStdString();
}

TEST_F(WiringTest, AScreenThatCannotBeMadeIsLoggedAndTheCurrentOneStays)
{
    get<framework::MediatorMap>().mapView<ScreenMediator>("ContentVorlaCulinairView");
    launch();
    goTo(Section::VIEW_MAINMENU);

    const LogCapture log;
    request<GoToSectionSignal>(Section::VIEW_VORLA_CULINAIR_1, true); // no screen
    settle();
    get<ViewNavigator>().pushView("ActionBar", true, {}); // no mediator
    settle();
    get<ViewNavigator>().pushView("ContentVorlaCulinairView", true, {}); // no view
    settle();

    EXPECT_EQ(screen(), "MainMenuView");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("without a screen"), HasSubstr("ActionBar"),
                                       HasSubstr("ContentVorlaCulinairView")));

    goTo(Section::VIEW_WEERSVOORSPELLING);
    EXPECT_EQ(screen(), "WeersvoorspellingView");
}

} // namespace
