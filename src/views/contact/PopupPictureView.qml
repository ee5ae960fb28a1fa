import QtQuick
import QtQuick.Layouts
import Kelvaro

// A listing's picture, as large as the screen allows.
PopupSkin {
    id: root

    required property PopupPictureMediator mediator

    objectName: "PopupPictureView"
    frameWidth: Theme.duByClass(900, 1000, 1500)
    modal: false
    popup: mediator

    CustomImage {
        objectName: "image"
        bytes: root.mediator.picture
        implicitHeight: Theme.duByClass(560, 620, 940)

        Layout.fillWidth: true
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
