import QtQuick
import Kelvaro

// Says over an empty list that it has no deals; it stays until the list closes its popups.
PopupSkin {
    id: root

    required property PopupMediator mediator

    popup: mediator
    modal: false
    frameWidth: Theme.duByClass(700, 900, 1200)

    CustomLabel {
        objectName: "lbl1"
        horizontalAlignment: Text.AlignHCenter
        text: "Er zijn op dit moment geen aanbiedingen."
    }
}
