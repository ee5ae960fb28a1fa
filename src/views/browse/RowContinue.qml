import QtQuick
import Kelvaro

// The continue arrow at a row's right edge, in the box that the row gives it.
Item {
    objectName: "imageContinueHolder"

    // The glyph has room around its arrow, so it may be larger than the box.
    Icon {
        objectName: "imageContinue"
        anchors.centerIn: parent
        color: Theme.sea
        name: "chevron_right"
        size: Math.min(parent.height, 2 * parent.width)
    }
}
