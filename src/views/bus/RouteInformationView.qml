import QtQuick
import QtQuick.Layouts
import Kelvaro

// The way to the listing of a special-event slide, in a web view under the refresh status bar.
ScreenView {
    id: root

    required property RouteInformationMediator mediator

    objectName: "RouteInformationView"

    DatabaseUpdateInfo {
        id: updateInfo

        objectName: "DatabaseUpdateInfo"
        width: parent.width
        z: 1
        mediator: root.mediator.updateInfo
    }

    // Its top padding counts from the top of the screen, under the status bar.
    ColumnLayout {
        objectName: "vGroup"
        anchors.fill: parent
        anchors.topMargin: root.mediator.mapShown ? Theme.duByClass(25, 40, 60) : Theme.du(100)
        spacing: 0

        Item {
            objectName: "spacer"
            implicitHeight: Theme.du(10)
        }

        WebView {
            objectName: "geolocation"
            html: root.mediator.page
            visible: root.mediator.mapShown

            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredHeight: 0
        }

        // Holds the bar down while the map is closed.
        Item {
            visible: !root.mediator.mapShown

            Layout.fillHeight: true
        }

        ButtonsRouteInformation {
            objectName: "buttons"

            Layout.fillWidth: true

            onClose: root.mediator.close()
        }
    }
}
