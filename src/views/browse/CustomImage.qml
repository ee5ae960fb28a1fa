import QtQuick
import Kelvaro

// A picture box. One taken out of its column takes no room.
Item {
    id: root

    property alias bytes: image.bytes
    property bool shown: true

    implicitWidth: Theme.du(315)
    implicitHeight: Theme.du(200)
    visible: shown


    Accessible.name: "Foto"
    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: parent
        color: Theme.mist
        radius: Theme.radius
        // Stands in for a drop shadow, which this renderer cannot draw.
        border.color: Theme.dune
    }

    Picture {
        id: image

        objectName: "image"
        anchors.fill: parent
        radius: Theme.radius
    }
}
