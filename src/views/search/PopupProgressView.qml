import QtQuick
import QtQuick.Layouts
import Kelvaro

// Spins over the screen while a search runs; the screen still takes taps. The frame is not
// drawn: only a small card with the spinner and its title, legible over any list.
PopupSkin {
    id: root

    required property PopupProgressMediator mediator

    backgroundColor: "transparent"
    frameWidth: card.implicitWidth
    modal: false
    overWindow: true
    padding: 0
    popup: root.mediator

    Rectangle {
        id: card

        border.color: Theme.dune
        border.width: 1
        color: Theme.card
        implicitHeight: column.implicitHeight + 2 * Theme.margin
        implicitWidth: Math.max(column.implicitWidth, spinner.size * 1.6) + 2 * Theme.margin
        radius: Theme.radius * 1.5

        Layout.alignment: Qt.AlignHCenter

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            spacing: Theme.gap

            BusySpinner {
                id: spinner

                objectName: "biProgressIndicator"
                size: Theme.duByClass(110, 140, 180)

                Layout.alignment: Qt.AlignHCenter
            }

            CustomLabel {
                objectName: "lblTitel"
                bold: true
                horizontalAlignment: Text.AlignHCenter
                text: "Zoeken…"

                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
