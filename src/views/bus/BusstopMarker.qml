import QtQuick
import Kelvaro

// A bus stop's pin in its colour, with a bus in it, and its name when it has a label.
Item {
    id: root

    property real size: Theme.du(35)
    // "purple", "red", "blue" or "green".
    property string colour: "purple"
    property string label
    readonly property var colours: ({ purple: "#7B3FA0", red: "#C0392B", blue: "#1F6FB5", green: "#2E8B57" })

    signal tapped

    width: size
    height: size

    Accessible.role: Accessible.Button

    Rectangle {
        width: root.size * 0.84
        height: width
        x: (root.size - width) / 2
        radius: width / 2
        color: root.colours[root.colour] ?? root.colours.purple
        border.color: "white"
        border.width: Math.max(1, root.size / 14)

        Icon {
            anchors.centerIn: parent
            name: "directions_bus"
            color: "white"
            size: parent.width * 0.62
        }
    }

    // The pin's point, on the stop's position.
    Rectangle {
        width: root.size * 0.22
        height: width
        x: (root.size - width) / 2
        y: root.size * 0.72
        rotation: 45
        color: root.colours[root.colour] ?? root.colours.purple
    }

    Text {
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#FF0000"
        font.family: "Arial"
        font.pixelSize: Theme.du(20)
        text: root.label
        textFormat: Text.PlainText
        visible: text
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
