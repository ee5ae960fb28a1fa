import QtQuick
import QtQuick.Shapes
import Kelvaro

Item {
    id: root

    property real size: Theme.duByClass(50, 70, 100)
    property color color: Theme.sea

    implicitWidth: size
    implicitHeight: size

    Accessible.name: "Bezig"
    Accessible.role: Accessible.Animation

    Shape {
        anchors.fill: parent

        ShapePath {
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            strokeColor: root.color
            strokeWidth: root.size / 9

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.size * 0.36
                radiusY: radiusX
                sweepAngle: 280
            }
        }

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
