import QtQuick
import Kelvaro

// The root of every screen: it fills the window below the action bar.
Rectangle {
    property bool actionBarVisible: true

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.sand
}
