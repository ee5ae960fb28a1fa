import QtQuick
import QtQuick.Layouts
import Kelvaro

// Explains the discount scan before the camera opens.
PopupSkin {
    id: root

    required property PopupQrScannerMediator mediator

    objectName: "PopupQrScannerView"
    frameWidth: Theme.duByClass(870, 1000, 1600)
    popup: mediator

    Item {
        implicitHeight: Theme.duByClass(10, 10, 40)
    }

    Icon {
        objectName: "image"
        color: Theme.sea
        name: "local_offer"
        size: Theme.duByClass(120, 140, 200)
        Layout.alignment: Qt.AlignHCenter
    }

    CustomLabel {
        objectName: "lblText2"
        horizontalAlignment: Text.AlignHCenter
        text: "Scan de QR-code bij de deelnemer en ontvang uw korting."
    }

    Item {
        implicitHeight: Theme.duByClass(10, 10, 40)
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        CustomButtonPopup {
            objectName: "btnCancel"
            text: "Annuleren"
            Layout.fillWidth: true

            onClicked: root.mediator.close()
        }

        CustomButtonPopup {
            objectName: "btnScannen"
            text: "Scannen"
            Layout.fillWidth: true

            onClicked: root.mediator.scan()
        }
    }
}
