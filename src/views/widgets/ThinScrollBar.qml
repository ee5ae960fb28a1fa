import QtQuick
import QtQuick.Templates as T
import Kelvaro

// Shows where a list or a text has been scrolled to, when there is more than fits.
T.ScrollBar {
    implicitWidth: 7
    interactive: false
    minimumSize: 0.08
    padding: 2
    visible: size < 0.999

    contentItem: Rectangle {
        color: Theme.deepSea
        opacity: 0.4
        radius: width / 2
    }
}
