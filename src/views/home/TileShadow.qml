import QtQuick
import Kelvaro

// A soft shadow below a tile's picture, drawn without a shader.
Rectangle {
    required property Item target

    x: target.x + 1
    y: target.y + Theme.byClass(2, 2, 3)
    z: -1
    width: target.width - 2
    height: target.height
    color: "#2612355B"
    radius: Theme.radius
    visible: target.visible && target.width > 0
}
