import QtQuick
import QtQuick.Templates as T
import Kelvaro

T.AbstractButton {
    id: root

    // In design units; 0 hides the button.
    required property int units
    property alias iconName: symbol.name
    property alias iconColor: symbol.color
    property string styleName: "ActionButton"

    anchors.verticalCenter: parent.verticalCenter
    width: Theme.du(units)
    height: Theme.duByClass(100, 120, 170)
    focusPolicy: Qt.TabFocus
    visible: units > 0

    Accessible.name: text
    Accessible.role: Accessible.Button

    background: Rectangle {
        color: Theme.card
        opacity: 0.5
        radius: Theme.radius
        visible: root.down || root.visualFocus
    }

    Icon {
        id: symbol

        anchors.centerIn: parent
        color: Theme.style(root.styleName, Stage.deviceClass).color
        size: Theme.style(root.styleName, Stage.deviceClass).pixelSize
    }
}
