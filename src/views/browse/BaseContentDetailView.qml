import QtQuick
import QtQuick.Layouts
import Kelvaro

// One listing in full: the refresh status bar, the body or a web view in its place, and the
// footer with its buttons. A phone in landscape shows a linked file in a web view of its own.
ScreenView {
    id: root

    required property ContentDetailMediator mediator
    property string hoofdcategorie_code

    DatabaseUpdateInfo {
        id: updateInfo

        objectName: "DatabaseUpdateInfo"
        width: parent.width
        z: 1
        mediator: root.mediator.updateInfo
    }

    ColumnLayout {
        objectName: "vGroup"
        anchors.fill: parent
        anchors.topMargin: updateInfo.height
        spacing: 0

        Item {
            objectName: "spacer"
            implicitHeight: Theme.du(root.mediator.topPadding) / 2
        }

        DetailScroller {
            objectName: "scroller"
            mediator: root.mediator
            visible: root.mediator.bodyShown

            Layout.fillHeight: true
            Layout.fillWidth: true
        }

        WebView {
            objectName: "gekoppeldBestandView"
            html: root.mediator.webHtml
            url: root.mediator.webUrl
            visible: root.mediator.webShown

            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredHeight: 0
        }

        WebView {
            objectName: "gekoppeldBestandLandscapePhoneView"
            url: root.mediator.landscapeWebUrl
            visible: root.mediator.landscapeWebShown

            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredHeight: 0
        }

        // Holds the column's height while the file waits for the turn-the-phone hint.
        Item {
            visible: root.mediator.form === "file" && !root.mediator.webShown
                     && !root.mediator.landscapeWebShown

            Layout.fillHeight: true
        }

        ButtonsDetail {
            objectName: "buttons"
            footerButtons: root.mediator.footerButtons
            onActivated: name => root.mediator.activate(name)
        }
    }
}
