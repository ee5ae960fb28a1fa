import QtQuick
import QtQuick.Layouts
import Kelvaro

// The stop map's footer: zoom in and zoom out.
FooterBar {
    id: root

    property bool zoomOutEnabled: true

    signal zoomIn
    signal zoomOut

    implicitHeight: Theme.duByClass(170, 200, 350)

    CustomButton {
        objectName: "btnZoomIn"
        iconName: "zoom_in"
        text: "Inzoomen"
        implicitHeight: Theme.duByClass(110, 150, 250)
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onClicked: root.zoomIn()
    }

    CustomButton {
        objectName: "btnZoomOut"
        enabled: root.zoomOutEnabled
        iconName: "zoom_out"
        text: "Uitzoomen"
        implicitHeight: Theme.duByClass(110, 150, 250)
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onClicked: root.zoomOut()
    }
}
