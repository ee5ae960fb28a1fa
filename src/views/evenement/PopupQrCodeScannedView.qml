import QtQuick
import Kelvaro

// Whether the scanned code gives the discount; it stays until its own button closes it.
PopupSkin {
    id: root

    required property PopupQrCodeScannedMediator mediator

    objectName: "PopupQrCodeScannedView"
    frameWidth: Theme.duByClass(800, 1000, 1200)
    popup: mediator

    CustomLabel {
        objectName: "lblTekst"
        horizontalAlignment: Text.AlignHCenter
        large: true
        text: root.mediator.message
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
