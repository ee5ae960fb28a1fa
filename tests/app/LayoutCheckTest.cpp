/*
 * Builds small QML windows from snippets and reads back the names of the layout rules that the
 * check reports for them. One test sets a snippet that must break a rule beside a near twin that
 * must break none. The other moves popups about in the window and checks where their visible part
 * may lie. Both go through rulesBroken(), which builds a new window for each snippet, so no case
 * sees the items of another.
 */
#include "support/LayoutCheck.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// A stage of 300 by 300 under an action bar of 40, in the make-up of the main window.
std::unique_ptr<QQuickWindow> windowWith(const QByteArray &content)
{
    // Static, because the windows handed out must not outlive the engine that made their items; a
    // local one would be gone at the return.
    static QQmlEngine engine;
    QQmlComponent component(&engine);
    // The order of the three items under the filling one counts: the popup snippets find the layer
    // as children[2]. The content item starts at y 40, so a snippet's y of 270 lies at 310 in the
    // window.
    component.setData(R"(
        import QtQuick
        Window {
            width: 300; height: 300; color: "white"; visible: true
            Item {
                anchors.fill: parent
                Rectangle { objectName: "actionBar"; width: 300; height: 40; color: "#C0D0F9" }
                Item {
                    y: 40; width: 300; height: 260
                    )" + content
                          + R"(
                }
                Item { objectName: "popupLayer"; anchors.fill: parent }
            }
        })",
                      {});
    // A snippet with a mistake in its QML gives null here, and the message then names the mistake.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    EXPECT_TRUE(window) << component.errorString().toStdString();
    return window;
}

QStringList rulesBroken(const QByteArray &content)
{
    const auto window = windowWith(content);
    QCoreApplication::processEvents();
    QStringList rules;
    for (const support::LayoutFault &fault : support::LayoutCheck(*window).faults())
        rules << fault.rule;
    return rules;
}

TEST(LayoutCheckTest, FindsEachFaultAndPassesItsSoundForm)
{
    const char *text = "font.family: 'Inter'; font.pixelSize: 14; color: '#1B2733'";
    // The two forms of a case differ in the one thing that its rule judges. The space in 'Post
    // code', for one, gives the text a place to wrap. The contrast case spells out its own font,
    // as the shared text would set the colour as well.
    const struct
    {
        const char *rule;
        QByteArray faulty;
        QByteArray sound;
    } cases[] = {
        {"broken word",
         QByteArray("Text { width: 40; wrapMode: Text.Wrap; text: 'Postcode'; ") + text + " }",
         QByteArray("Text { width: 40; wrapMode: Text.Wrap; text: 'Post code'; ") + text + " }"},
        {"elided",
         QByteArray("Text { width: 40; elide: Text.ElideRight; text: 'Westerduin'; ") + text + " }",
         QByteArray("Text { width: 40; elide: Text.ElideRight; property bool preview: true; "
                    "text: 'Westerduin'; ")
             + text + " }"},
        {"outside window", QByteArray("Text { x: 280; text: 'Rechts'; ") + text + " }",
         QByteArray("Text { x: 200; text: 'Rechts'; ") + text + " }"},
        {"overlap",
         QByteArray("Text { text: 'Een'; ") + text + " } Text { x: 10; text: 'Twee'; " + text
             + " }",
         QByteArray("Text { text: 'Een'; ") + text + " } Text { x: 60; text: 'Twee'; " + text
             + " }"},
        {"contrast", "Text { text: 'Grijs'; font.pixelSize: 14; color: '#999999' }",
         "Text { text: 'Grijs'; font.pixelSize: 14; color: '#595959' }"},
        // What a scrolling list clips away is not shown, and so no fault.
        {"outside window",
         QByteArray("Item { width: 300; height: 50; Text { y: 270; text: 'Onder'; ") + text
             + " } }",
         QByteArray("Item { width: 300; height: 50; clip: true; Text { y: 270; text: 'Onder'; ")
             + text + " } }"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.faulty.toStdString());
        // A faulty form may break other rules too, but the sound one must break none at all.
        EXPECT_THAT(rulesBroken(example.faulty), Contains(example.rule));
        EXPECT_THAT(rulesBroken(example.sound), IsEmpty());
    }
}

TEST(LayoutCheckTest, APopupOfAScreenIsCentredUnderTheActionBar)
{
    // The first parent is the content item and its parent the filling one, whose third child is
    // the layer. That layer starts at the window's top, so y counts from there: a chrome of 100 at
    // y 120 has its middle at 170.
    const auto popup = [](const char *name, int y) {
        // Moved into the popup layer, where the main window puts its popups.
        return QByteArray("Component.onCompleted: parent = parent.parent.children[2]; "
                          "objectName: '")
               + name + "'; property bool modal: false; width: 300; height: 300; "
               + "Rectangle { objectName: 'chrome'; x: 100; width: 100; height: 100; y: "
               + QByteArray::number(y) + " }";
    };
    // The area under the bar runs from 40 to 300: its middle lies at 170.
    EXPECT_THAT(rulesBroken("Item { " + popup("PopupContactView", 120) + " }"), IsEmpty());
    // At y 100 the middle lies at 150, which is 20 too high for the popup of a screen.
    EXPECT_THAT(rulesBroken("Item { " + popup("PopupContactView", 100) + " }"),
                Contains("off centre"));
    // The window's own popups take its middle, at 150, as long as they leave the bar free.
    EXPECT_THAT(rulesBroken("Item { " + popup("PopupAlertComponent", 100) + " }"), IsEmpty());
    // At y 20 the middle lies at 70 instead of 150, and the top 20 of the chrome lie over the bar,
    // which ends at 40. Hence both rules.
    EXPECT_THAT(rulesBroken("Item { " + popup("PopupAlertComponent", 20) + " }"),
                IsSupersetOf({"off centre", "covers action bar"}));
}

} // namespace
