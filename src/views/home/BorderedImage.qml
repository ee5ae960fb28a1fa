import QtQuick
import Kelvaro

// A picture inside a white frame. Without a picture it shows nothing, frame included.
Item {
    id: root

    property alias bytes: picture.bytes
    readonly property real frame: Math.max(1, Theme.du(3))

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "white"
        border.width: root.frame
        radius: root.frame
        visible: picture.ready
    }

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: root.frame
    }
}
