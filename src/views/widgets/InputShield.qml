import QtQuick

// Keeps taps, drags and the wheel from what lies below.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onWheel: wheel => wheel.accepted = true
}
