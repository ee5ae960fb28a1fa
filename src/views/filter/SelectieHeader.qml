import QtQuick
import Kelvaro

// The heading of a selection screen, over a line.
Item {
    property alias label: lblTitel.label

    implicitHeight: lblTitel.implicitHeight + 2 * Theme.margin

    HeaderLabel {
        id: lblTitel

        objectName: "lblTitel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        styleName: "HeaderLijst"
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.dune
    }
}
