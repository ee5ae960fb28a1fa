import QtQuick
import QtQuick.Shapes
import Kelvaro

// The app's mark: the sun over the sea.
Item {
    id: root

    property real size: 32

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        color: Theme.sea
        radius: root.size * 0.26
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.sun
            scale: Qt.size(root.size / 100, root.size / 100)
            strokeColor: "transparent"

            PathSvg { path: "M28 47 a22 22 0 1 1 44 0 z" }
        }

        ShapePath {
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            scale: Qt.size(root.size / 100, root.size / 100)
            strokeColor: Theme.card
            strokeWidth: root.size * 0.065

            PathSvg { path: "M18 60 q8 -7 16 0 t16 0 t16 0 t16 0 M26 77 q8 7 16 0 t16 0 t16 0" }
        }
    }
}
