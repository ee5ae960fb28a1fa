import QtQuick
import Kelvaro

// A web page in the layout: an address, or a whole page of the app's own. Its users show it by
// giving it a height and hide it by taking that away; it also hides while a popup is open, since
// nothing can be drawn over it on a phone.
Item {
    id: root

    property url url
    property string html

    objectName: "webView"
    implicitWidth: Theme.du(480)
    implicitHeight: Theme.du(320)

    Accessible.name: page.item?.title ?? ""
    Accessible.role: Accessible.WebDocument

    Loader {
        id: page

        anchors.fill: parent
        active: String(root.url) !== "" || root.html !== ""
        source: "PlatformWebView.qml"
        visible: root.height > 0 && Stage.openPopups === 0
    }

    Binding {
        target: page.item
        property: "page"
        value: root.url
    }

    Binding {
        target: page.item
        property: "html"
        value: root.html
    }
}
