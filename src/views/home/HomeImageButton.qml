import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A quick button of the main menu: a square picture of the app's own, sized by the view state.
T.AbstractButton {
    id: root

    property string iconName
    property color tint: Theme.sea
    property string viewState: "portraitPhone"
    readonly property real side: viewState === "portraitTablet" ? Theme.du(300)
                                : viewState === "landscapeTablet" ? Theme.du(250) : Theme.du(140)

    implicitWidth: side
    implicitHeight: side

    Accessible.name: text
    Accessible.role: Accessible.Button

    TileShadow { target: image }

    Rectangle {
        id: image

        objectName: "image"
        anchors.fill: parent
        color: Theme.card
        radius: Theme.radius
        scale: root.down ? 0.94 : 1

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.1
            color: root.tint
            name: root.iconName
            size: parent.height * 0.52
        }

        StyledText {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.06
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 4
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 6
            styleName: "QuickButtonLabel"
            text: root.text
        }
    }
}
