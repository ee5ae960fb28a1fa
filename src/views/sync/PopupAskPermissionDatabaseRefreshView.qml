import QtQuick
import QtQuick.Layouts
import Kelvaro

PopupSkin {
    id: root

    required property PopupAskPermissionDatabaseRefreshMediator mediator

    frameWidth: Theme.duByClass(600, 800, 1000)
    frameHeight: Theme.duByClass(250, 300, 300)
    padding: Theme.du(33)
    popup: mediator
    spacing: Theme.du(18)

    CustomLabel {
        objectName: "lblVraag"
        Layout.fillHeight: true
        bold: true
        horizontalAlignment: Text.AlignHCenter
        text: "Gegevens nu vernieuwen?"
        verticalAlignment: Text.AlignVCenter
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        CustomButtonPopup {
            objectName: "btnNo"
            styleName: "ButtonQuiet"
            text: "Nee"
            onClicked: root.mediator.close()
        }

        CustomButtonPopup {
            objectName: "btnYes"
            text: "Ja"
            onClicked: root.mediator.refresh()
        }
    }
}
