import QtQuick
import QtQuick.Shapes
import Kelvaro

// The app's own map of Oosterhaven's free Wi-Fi: the harbour, the main streets and the points. It
// is as high as it is wide.
Item {
    id: root

    readonly property real unit: width / 100
    readonly property var points: [
        { x: 30, y: 38, name: "Veerhaven" },
        { x: 55, y: 30, name: "Dorpsplein" },
        { x: 70, y: 52, name: "Bibliotheek" },
        { x: 42, y: 62, name: "Sporthal" },
        { x: 62, y: 80, name: "Strandpaviljoen" }
    ]

    Accessible.name: "Kaart van de gratis wifi-punten in Oosterhaven"
    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: parent
        border.color: Theme.dune
        color: Theme.sand
        radius: Theme.radius
    }

    Shape {
        anchors.fill: parent

        // The Waddenzee in the north-west and the harbour basin.
        ShapePath {
            fillColor: "#A9CBEA"
            strokeColor: "transparent"
            scale: Qt.size(root.unit, root.unit * 1.3)
            PathSvg { path: "M0 0 L100 0 L100 12 C80 16 60 10 45 18 C35 23 28 22 22 30 L16 34 C10 36 5 40 0 42 Z" }
        }
        ShapePath {
            fillColor: "#A9CBEA"
            strokeColor: "transparent"
            scale: Qt.size(root.unit, root.unit * 1.3)
            PathSvg { path: "M22 30 L30 27 L34 31 L27 35 Z" }
        }
        // The beach and the North Sea in the south.
        ShapePath {
            fillColor: Theme.dune
            strokeColor: "transparent"
            scale: Qt.size(root.unit, root.unit * 1.3)
            PathSvg { path: "M0 64 C25 60 50 66 100 58 L100 70 C60 76 30 70 0 74 Z" }
        }
        ShapePath {
            fillColor: "#8DB8E2"
            strokeColor: "transparent"
            scale: Qt.size(root.unit, root.unit * 1.3)
            PathSvg { path: "M0 74 C30 70 60 76 100 70 L100 77 L0 77 Z" }
        }
        // Streets.
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.card
            strokeWidth: root.unit * 1.6
            capStyle: ShapePath.RoundCap
            scale: Qt.size(root.unit, root.unit * 1.3)
            PathSvg { path: "M30 30 C40 26 50 24 56 23 L82 20 M44 22 L48 48 L52 62 M33 29 C36 38 40 44 48 48 L72 40 M48 48 C60 52 66 56 70 62" }
        }
    }

    Repeater {
        model: root.points

        Column {
            id: point

            required property var modelData

            x: modelData.x * root.unit - width / 2
            y: modelData.y * root.unit * 1.3 - pin.height
            spacing: Theme.du(6)

            Rectangle {
                id: pin

                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.byClass(22, 26, 36)
                height: width
                radius: width / 2
                color: Theme.sea

                Icon {
                    anchors.centerIn: parent
                    color: Theme.card
                    name: "wifi"
                    size: parent.width * 0.7
                }
            }

            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "MapLabel"
                text: point.modelData.name
            }
        }
    }
}
