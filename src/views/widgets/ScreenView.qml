import QtQuick
import Kelvaro

// The root of every screen: it fills the window below the action bar.
Rectangle {
    property bool actionBarVisible: true
    // What the screen shows reaches up over the action bar.
    property bool coversActionBar: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.sand
}
