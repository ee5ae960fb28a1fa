import QtQuick
import Kelvaro

// The thumbnail box of a row.
Item {
    property alias bytes: image.bytes
    // Without a picture the box shows as an empty frame of its size.
    property bool frameWhenEmpty: false

    objectName: "imageHolder"

    Rectangle {
        objectName: "emptyFrame"
        anchors.fill: parent
        color: Theme.mist
        radius: image.radius
        visible: parent.frameWhenEmpty && !image.ready
    }

    Picture {
        id: image

        objectName: "image"
        anchors.fill: parent
        radius: Theme.radius / 2
    }
}
