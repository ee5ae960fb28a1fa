import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A row of a selection list: the record's name, room for a second line, and an arrow that tells
// that a tap leads on. The device classes give the sizes, in design units.
T.AbstractButton {
    id: root

    required property int index
    required property string titel
    required property string subtitel
    property bool selected: false
    property string deviceClass: "Phone"
    property int rowHeight: 150
    property int indent: 20
    property int arrowWidth: 40
    property int arrowHeight: 70

    implicitWidth: ListView.view ? ListView.view.width : Theme.du(600)
    implicitHeight: Theme.du(rowHeight)

    Accessible.name: titel
    Accessible.role: Accessible.Button

    background: Rectangle {
        objectName: "background"
        color: root.selected ? Theme.mist : root.down ? Qt.darker(Theme.card, 1.04) : Theme.card

        Rectangle {
            objectName: "selectedMark"
            width: Theme.du(12)
            height: parent.height
            color: Theme.sea
            visible: root.selected
        }

        Rectangle {
            objectName: "separator"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.dune
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.du(root.indent) + Theme.gap
        anchors.right: arrowBox.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        StyledText {
            objectName: "titelField"
            width: parent.width
            deviceClass: root.deviceClass
            styleName: "SelectieTitel"
            text: root.titel
        }

        StyledText {
            objectName: "subtitelField"
            width: parent.width
            deviceClass: root.deviceClass
            styleName: "SelectieSubtitel"
            text: root.subtitel
            visible: text
        }
    }

    Item {
        id: arrowBox

        objectName: "imageContinue"
        anchors.right: parent.right
        anchors.rightMargin: Theme.du(50)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.du(root.arrowWidth)
        height: Theme.du(root.arrowHeight)

        Icon {
            anchors.centerIn: parent
            color: Theme.sea
            name: "chevron_right"
            size: Math.min(parent.width * 1.6, parent.height)
        }
    }
}
