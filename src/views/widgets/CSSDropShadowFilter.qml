import QtQuick

// A style's textDropShadow: distance, angle, colour and alpha, as far as they are given. Blur and
// the values after it would need a shader, so they are passed over.
QtObject {
    property var values: []

    readonly property real distance: values[0] ?? 4
    readonly property real angle: values[1] ?? 45
    readonly property color color: "#" + (values[2] ?? 0).toString(16).padStart(6, "0")
    readonly property real alpha: values[3] ?? 1
    readonly property point offset: Qt.point(distance * Math.cos(angle * Math.PI / 180),
                                             distance * Math.sin(angle * Math.PI / 180))
}
