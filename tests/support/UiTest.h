#pragma once

#include "messages/shell/ApplicationEvents.h"
#include "messages/shell/Navigation.h"
#include "support/AppTest.h"

#include <QImage>
#include <QQuickItem>

namespace kelvaro {
class kelvaro_app;
}

namespace support {

class SteppedAnimations;

/// The real app in its window, used as a person would: it taps what can be seen, and reads what is
/// shown. A warning from QML or Qt fails the test.
///
/// A *name* is an objectName, or a path of them such as "PopupAlertComponent/btnClose". It finds
/// visible items only, those in popups first. Every action waits until the app has come to rest.
class UiTest : public AppTest
{
protected:
    UiTest();
    ~UiTest() override;

    /// Opens the window, which begins the start-up. A run of the app has one window: quit() first
    /// to launch again.
    void launch();
    bool launched() const { return m_app != nullptr; }
    void quit() override;
    /// Also ends slides, fades and the decoding of pictures.
    void settle() override;

    void goTo(kelvaro::Section section);

    /// These scroll their target into view first.
    void tap(const QString &name);
    void tap(QQuickItem *item);
    /// Taps the first visible text that equals `text`, such as a row's title.
    void tapText(const QString &text);
    void longPress(const QString &name);
    /// Drags from the middle of the item.
    void drag(const QString &name, QPoint distance);
    /// Types into the control that has the focus.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { press(Qt::Key_Escape); }
    void rotate() { press(Qt::Key_R, Qt::ControlModifier); }

    /// The class of the current screen.
    QString screen();
    bool shows(const QString &name) { return !findAll(name).isEmpty(); }
    /// In reading order.
    QList<QQuickItem *> findAll(const QString &name);
    /// Ends the test when there is none.
    QQuickItem *find(const QString &name);
    /// The `text` of that control.
    QString text(const QString &name);
    /// Every visible text within the item or, by default, the window; in reading order.
    QStringList texts(const QString &name = {});
    /// The `text` of every control of that name, such as the titles of the rows.
    QStringList textOfEach(const QString &name);

    /// Draws the window. If KELVARO_SCREENSHOTS names a folder, the picture is saved there as
    /// "<name>-<view state>.png".
    QImage screenshot(const QString &name);

    QQuickWindow &window();

private:
    QPoint reach(QQuickItem *item);
    void draw();

    std::unique_ptr<SteppedAnimations> m_animations;
    std::unique_ptr<kelvaro::kelvaro_app> m_app;
    QtMessageHandler m_previousHandler;
};

/// Runs a test once in each of the six view states:
///
///     using MenuLookTest = support::EveryViewState<>;
///     IN_EVERY_VIEW_STATE(MenuLookTest);
///     TEST_P(MenuLookTest, ...)
template<typename Base = UiTest>
class EveryViewState : public Base, public testing::WithParamInterface<const char *>
{
protected:
    EveryViewState()
    {
        using Device = platform::SimulatedDevice;
        const QString state = GetParam();
        this->profile.landscape = state.startsWith("landscape");
        this->profile.screen = state.endsWith("Tablet")  ? Device::Tablet
                               : state.endsWith("HiRes") ? Device::PhoneHiRes
                                                         : Device::Phone;
    }
};

#define IN_EVERY_VIEW_STATE(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                              \
                             testing::Values("portraitPhone", "landscapePhone",                    \
                                             "portraitPhoneHiRes", "landscapePhoneHiRes",          \
                                             "portraitTablet", "landscapeTablet"),                 \
                             [](const auto &state) { return state.param; })

} // namespace support
