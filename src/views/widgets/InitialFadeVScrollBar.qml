import QtQuick
import Kelvaro

// Tells at first that there is more below, and then goes for good.
ThinScrollBar {
    objectName: "InitialFadeVScrollBar"

    SequentialAnimation on opacity {
        NumberAnimation { from: 1; to: 1; duration: 2500 }
        NumberAnimation { to: 0.1; duration: 800 }
        PropertyAction { value: 0 }
    }
}
