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

    // At its own size, a pixel to a design unit, from the top left corner and cut at the box.
    Picture {
        id: image

        objectName: "image"
        anchors.fill: parent
        fillMode: Picture.Natural
        pixelUnit: 1 / 3
        radius: Theme.radius / 2
    }
}
