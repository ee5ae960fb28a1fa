import QtQuick
import QtQuick.Layouts
import Kelvaro

// One slide's picture across the full width, scrolled vertically; a swipe across it pages.
InitialFadeScrollerSkin {
    id: root

    // The layout allows no taller picture; Apple devices keep to it.
    readonly property real maxHeight: Theme.du(8000)
    readonly property real fittedHeight: pictureSize.width > 0 ? width * pictureSize.height / pictureSize.width : 0
    // Shows that a picture came out taller than the layout allows.
    readonly property color maxHeightIndicatorColor: fittedHeight > maxHeight ? "#AE0000" : "#22B14C"
    property alias bytes: image.bytes
    property bool capHeight: false
    property size pictureSize

    signal swipedLeft
    signal swipedRight

    padding: 0
    spacing: 0

    Picture {
        id: image

        objectName: "imgEvenement"
        fillMode: Picture.Fit
        Accessible.name: "Afbeelding van het evenement"
        Accessible.role: Accessible.Graphic
        Layout.fillWidth: true
        Layout.preferredHeight: root.capHeight ? Math.min(root.fittedHeight, root.maxHeight) : root.fittedHeight

        DragHandler {
            target: null
            yAxis.enabled: false
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: {
                if (active)
                    return
                if (translation.x < -image.width / 8)
                    root.swipedLeft()
                else if (translation.x > image.width / 8)
                    root.swipedRight()
            }
        }
    }

    // Carries the colour only; it takes no room.
    Rectangle {
        objectName: "maxHeightIndicator"
        color: root.maxHeightIndicatorColor
        Layout.fillWidth: true
        Layout.preferredHeight: 0
    }
}
