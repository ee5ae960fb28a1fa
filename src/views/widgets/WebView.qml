import QtQuick
import Kelvaro

// The app's one web view. The platform's view is made on first use: on Linux linking it would load
// the whole browser engine at start. A height of 0 hides it, as nothing can be drawn over it.
Item {
    id: root

    // A whole page, shown without a file origin and without a bridge into the app.
    property string page

    implicitWidth: Theme.du(120)
    implicitHeight: Theme.du(160)

    Loader {
        objectName: "engine"
        anchors.fill: parent
        active: root.page !== "" && root.height > 0
        source: "WebViewEngine.qml"
        visible: root.height > 0

        onLoaded: item.page = Qt.binding(() => root.page)
    }
}
