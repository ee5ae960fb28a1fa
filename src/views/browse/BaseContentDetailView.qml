import QtQuick
import QtQuick.Layouts
import Kelvaro

// One listing in full: the refresh status bar, the body or a web view in its place, and the
// footer with its buttons. A phone in landscape shows a linked file in a web view of its own.
ScreenView {
    id: root

    required property ContentDetailMediator mediator
    property string hoofdcategorie_code
    // The main column's top padding in design units, by what the web view shows.
    readonly property int topPadding: {
        switch (mediator.webPlace) {
        case ContentDetailMediator.Plain: return 35
        case ContentDetailMediator.Map: return Theme.byClass(25, 40, 40)
        case ContentDetailMediator.PointMap: return 25
        case ContentDetailMediator.File: return 65
        case ContentDetailMediator.TurnedFile: return Theme.byClass(35, 55, 35)
        default: return 100
        }
    }

    coversActionBar: root.mediator.landscapeWebShown

    DatabaseUpdateInfo {
        id: updateInfo

        objectName: "DatabaseUpdateInfo"
        width: parent.width
        z: 1
        mediator: root.mediator.updateInfo
    }

    // The column's top padding counts from the status bar's lower edge: the bar is taller than
    // some paddings, and would otherwise lie over the top of a map or a file.
    ColumnLayout {
        objectName: "vGroup"
        anchors.fill: parent
        anchors.topMargin: updateInfo.height + Theme.du(root.topPadding)
        spacing: 0

        Item {
            objectName: "spacer"
            implicitHeight: Theme.du(10)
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

        // Holds the column's height while the file is shown outside it, or waits for the
        // turn-the-phone hint.
        Item {
            visible: root.mediator.form === "file" && !root.mediator.webShown

            Layout.fillHeight: true
        }

        ButtonsDetail {
            objectName: "buttons"
            footerButtons: root.mediator.footerButtons
            onActivated: name => root.mediator.footerButtonClicked(name)
        }
    }

    // As high as the view, lifted over the bars above it: a sideways phone gives the file the
    // action bar's room, and keeps the footer with the button that closes it. It never starts
    // above the window.
    WebView {
        readonly property real lift: Theme.du(Theme.byClass(130, 160, 130))

        objectName: "gekoppeldBestandLandscapePhoneView"
        y: -Math.min(lift, Stage.screenTop)
        z: 2
        width: parent.width
        height: root.mediator.landscapeWebShown ? root.height - lift - y : 0
        url: root.mediator.landscapeWebUrl
        visible: root.mediator.landscapeWebShown
    }
}
