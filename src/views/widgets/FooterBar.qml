import QtQuick
import QtQuick.Layouts
import Kelvaro

// The bottom of a screen: a dividing line, a row for its children, and the footer strip.
Rectangle {
    default property alias buttons: group.data
    // A given height holds, unless the buttons and the strip need more.
    property real givenHeight: 0

    implicitHeight: Math.max(givenHeight, group.y + group.implicitHeight + footer.height)
    color: Theme.card

    Layout.fillWidth: true

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.dune
    }

    RowLayout {
        id: group

        objectName: "group"
        x: Theme.gap
        y: Theme.byClass(4, 5, 8)
        width: parent.width - 2 * x
        spacing: Theme.byClass(4, 5, 10)
    }

    FooterLabel {
        id: footer

        objectName: "footer"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.byClass(1, 1, 0)
        width: parent.width
    }
}
