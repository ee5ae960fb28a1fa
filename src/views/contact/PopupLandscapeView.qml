import QtQuick
import Kelvaro

// Asks, for a moment, to turn the phone: the file reads best on its side.
PopupSkin {
    id: root

    required property PopupMediator mediator

    objectName: "PopupLandscapeView"
    frameWidth: Theme.duByClass(760, 860, 1200)
    modal: false
    popup: mediator

    PopupHeader {
        iconName: "screen_rotation"
        text: "Draai uw telefoon"
    }

    CustomLabel {
        objectName: "lbl1"
        text: "Het bestand wordt zo geopend."
    }

    CustomLabel {
        objectName: "lbl2"
        text: "Op zijn kant gehouden toont uw telefoon het groter."
    }

    CustomLabel {
        objectName: "lbl3"
        small: true
        text: "Rechtop blijft het ook goed leesbaar."
    }
}
