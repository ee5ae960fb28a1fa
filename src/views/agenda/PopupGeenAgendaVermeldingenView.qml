import QtQuick
import Kelvaro

// Says over an empty agenda why it is empty; it stays until the list closes its popups or rows
// arrive.
PopupSkin {
    id: root

    required property PopupGeenAgendaVermeldingenMediator mediator

    popup: mediator
    modal: false
    frameWidth: Theme.duByClass(650, 1000, 1000)

    CustomLabel {
        objectName: "lbl1"
        horizontalAlignment: Text.AlignHCenter
        bold: true
        text: root.mediator.label1
    }

    CustomLabel {
        objectName: "lbl2"
        horizontalAlignment: Text.AlignHCenter
        text: root.mediator.label2
    }
}
