import QtQuick
import Kelvaro

// A search that found nothing, and what was searched for.
PopupSkin {
    id: root

    required property PopupGeenZoekResultatenMediator mediator

    overWindow: true
    popup: root.mediator
    spacing: Theme.duByClass(20, 30, 50)

    PopupHeader {
        iconName: "search_off"
        text: "Niets gevonden"
    }

    CustomLabel {
        objectName: "lblMessage"
        text: root.mediator.message
    }

    CustomLabel {
        objectName: "lblSearchArgument"
        bold: true
        maximumLineCount: 3
        text: root.mediator.searchArgument
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"
        onClicked: root.mediator.close()
    }
}
