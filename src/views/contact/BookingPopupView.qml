import QtQuick
import QtQuick.Layouts
import Kelvaro

// Three ways to book a listing: by telephone, on its website or by e-mail.
PopupSkin {
    id: root

    required property PopupOnlineBoekenMediator mediator
    property alias title: header.text

    frameWidth: Theme.duByClass(760, 860, 1100)
    modal: false
    popup: mediator

    PopupHeader {
        id: header

        iconName: "event_available"
    }

    RowLayout {
        objectName: "groupButtons"
        spacing: Theme.duByClass(20, 24, 48)

        LinkButton { objectName: "btnTelefoon"; iconName: "call"; label: "Bellen"; mediator: root.mediator }
        LinkButton { objectName: "btnWebsite"; iconName: "language"; label: "Website openen"; mediator: root.mediator }
        LinkButton { objectName: "btnEmail"; iconName: "mail"; label: "E-mail schrijven"; mediator: root.mediator }
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
