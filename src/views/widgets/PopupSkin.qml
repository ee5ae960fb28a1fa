import QtQuick
import QtQuick.Layouts
import Kelvaro

// The root of every popup: a frame in the middle of its screen, under the action bar, which holds
// its children in a column and fades as its mediator opens and closes it. It never outgrows the
// window.
FocusScope {
    id: root

    required property PopupMediator popup
    default property alias content: contentGroup.data
    property alias spacing: contentGroup.spacing
    property bool modal: true
    // The main window's own popups are centred on the whole window, those of a screen on the
    // screen. Either way the frame leaves the action bar free wherever the room below it holds it.
    property bool overWindow: false
    // In logical pixels. By default the frame is as high as what it holds.
    property real frameWidth: Theme.duByClass(840, 960, 1500)
    property real frameHeight: contentHeight
    readonly property real contentHeight: contentGroup.implicitHeight + 2 * padding
    property real padding: Theme.margin
    // With a transparent one only the content is drawn.
    property color backgroundColor: Theme.card

    readonly property bool opened: popup.opened

    anchors.fill: parent
    opacity: opened ? (enabled ? 1 : 0.5) : 0
    visible: opened || opacity > 0
    z: popup.order

    onOpenedChanged: Stage.openPopups += opened ? 1 : -1
    Component.onDestruction: Stage.openPopups -= opened ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.fadeDuration }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: root.modal

        InputShield { visible: root.opened }
    }

    Rectangle {
        objectName: "chrome"
        readonly property real free: root.height - Stage.screenTop
        readonly property real centred: (root.height - height) / 2
        readonly property real belowBar: Stage.screenTop + (free - height) / 2

        x: Math.round((root.width - width) / 2)
        y: Math.round(height > free ? centred
                      : root.overWindow && centred >= Stage.screenTop ? centred : belowBar)
        width: Math.min(root.frameWidth, root.width - 2 * Theme.gap)
        height: Math.min(root.frameHeight, root.height - 2 * Theme.gap)
        border.color: Theme.sea
        border.width: root.modal || color.a === 0 ? 0 : 1
        color: root.backgroundColor
        radius: Theme.radius * 1.5

        Accessible.role: Accessible.Dialog

        InputShield {}

        ColumnLayout {
            id: contentGroup

            anchors.fill: parent
            anchors.margins: root.padding
            spacing: Theme.gap
        }

        // A second tap on a popup that is fading away must not act again.
        InputShield { visible: !root.opened }
    }
}
