pragma Singleton
import QtQuick

// What every view needs to know about the window that it is in. The main window keeps it current.
QtObject {
    // One of the six view states, from "portraitPhone" to "landscapeTablet".
    property string viewState: "portraitPhone"
    property int openPopups: 0
    // Where the screens begin, in logical pixels: under the action bar while it shows, else 0.
    property real screenTop: 0
    // One screen is sliding over another.
    property bool sliding: false

    readonly property bool portrait: viewState.startsWith("portrait")
    // "Phone", "PhoneHiRes" or "Tablet".
    readonly property string deviceClass: viewState.replace(/portrait|landscape/, "")
    readonly property bool tablet: deviceClass === "Tablet"
}
