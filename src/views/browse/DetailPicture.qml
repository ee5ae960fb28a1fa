import QtQuick
import Kelvaro

// One of a detail screen's eight picture boxes: the full picture or the thumbnail of a number.
CustomImage {
    required property ContentDetailMediator mediator
    required property int number
    property bool large
    // The width of the column that the box stands in.
    property real room: side

    readonly property real side: Theme.duByClass(850, 950, 1650)

    implicitWidth: large ? Math.min(side, room) : Math.min(Theme.duByClass(320, 420, 600), room)
    implicitHeight: large ? implicitWidth : Theme.duByClass(220, 250, 500)
    width: implicitWidth
    height: implicitHeight
    anchors.horizontalCenter: parent?.horizontalCenter
    bytes: (large ? mediator.pictures : mediator.thumbnails)[number] ?? ""
    shown: (large ? mediator.largeIn : mediator.smallIn)[number] ?? false
}
