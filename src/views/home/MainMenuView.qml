import QtQuick
import Kelvaro

// The home screen: the refresh status bar, one arrangement of tiles and quick buttons per
// orientation and device class, and the footer strip.
ScreenView {
    id: root

    required property MainMenuMediator mediator
    readonly property var categoryTiles: Array.from(mediator.categoryTiles, stem => ({ stem: stem }))
    readonly property var evenementTiles: Array.from(mediator.evenementTiles)

    objectName: "MainMenuView"

    DatabaseUpdateInfo {
        id: updateInfo

        objectName: "DatabaseUpdateInfo"
        width: parent.width
        z: 1
        mediator: root.mediator.updateInfo
    }

    Flickable {
        id: scroller

        anchors.top: updateInfo.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentHeight: Math.max(height, (Stage.portrait ? portrait : landscape).implicitHeight)
        interactive: contentHeight > height

        Item {
            width: scroller.width
            height: scroller.contentHeight

            PortraitMenu {
                id: portrait

                anchors.centerIn: parent
                width: parent.width
                categoryTiles: root.categoryTiles
                evenementTiles: root.evenementTiles
                mediator: root.mediator
                visible: Stage.portrait
            }

            LandscapeMenu {
                id: landscape

                anchors.centerIn: parent
                width: parent.width
                categoryTiles: root.categoryTiles
                evenementTiles: root.evenementTiles
                mediator: root.mediator
                visible: !Stage.portrait
            }
        }
    }

    FooterLabel {
        id: footer

        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
