pragma ComponentBehavior: Bound
import QtQuick
import Kelvaro

// Tiles in columns of fixed cells, centred. A cell is never smaller than its tile, so that rows do
// not overlap; a hidden tile keeps its cell.
Grid {
    id: root

    required property var tiles
    required property string suffix
    required property string viewState
    required property MainMenuMediator mediator
    property real cellWidth: 0
    property real cellHeight: 0

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Repeater {
        model: root.tiles

        Item {
            id: cell

            required property var modelData

            width: Math.max(root.cellWidth, tile.implicitWidth)
            height: Math.max(root.cellHeight, tile.implicitHeight)

            HoofdcategorieTile {
                id: tile

                objectName: cell.modelData.stem + root.suffix
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                bytes: cell.modelData.bytes ?? new ArrayBuffer(0)
                picture: root.mediator.tilePictures.of(cell.modelData.stem)
                viewState: root.viewState
                visible: cell.modelData.shown ?? true
                onClicked: root.mediator.activate(cell.modelData.stem)
            }
        }
    }
}
