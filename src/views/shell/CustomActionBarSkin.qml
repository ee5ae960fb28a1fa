import QtQuick
import Kelvaro

// The action bar's background: a gradient from top to bottom, over a line.
Rectangle {
    id: root

    property var actionBarColors: [Theme.actionBar, Theme.actionBar, Theme.actionBar]
    property var actionBarAlphas: [1, 1, 1]
    // From 0 at the top to 255 at the bottom.
    property var actionBarRatios: [0, 45, 255]
    property color lineColor: Theme.actionBarLine
    property real lineWeight: 2

    function stopColor(index: int): color {
        return Qt.alpha(actionBarColors[index], actionBarAlphas[index])
    }

    gradient: Gradient {
        GradientStop { position: root.actionBarRatios[0] / 255; color: root.stopColor(0) }
        GradientStop { position: root.actionBarRatios[1] / 255; color: root.stopColor(1) }
        GradientStop { position: root.actionBarRatios[2] / 255; color: root.stopColor(2) }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.du(root.lineWeight)
        color: root.lineColor
    }
}
