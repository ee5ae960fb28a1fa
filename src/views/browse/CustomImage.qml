import QtQuick
import Kelvaro

// A picture box. One taken out of its column takes no room.
Item {
    id: root

    property alias bytes: image.bytes
    property bool shown: true
    // Its own size in each view state; a screen that places it may set another.
    readonly property var stateSize: ({
        portraitPhone: [315, 200], landscapePhone: [315, 200],
        portraitPhoneHiRes: [380, 230], landscapePhoneHiRes: [300, 230],
        portraitTablet: [520, 470], landscapeTablet: [550, 470]
    })[Stage.viewState] ?? [315, 200]

    implicitWidth: Theme.du(stateSize[0])
    implicitHeight: Theme.du(stateSize[1])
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
