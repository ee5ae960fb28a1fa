import QtQuick
import QtQuick.Layouts
import Kelvaro

// What the alert and the error popup share.
PopupSkin {
    id: root

    required property MessagePopupMediator mediator
    property alias title: header.text
    property alias iconName: header.iconName
    property alias iconColor: header.iconColor
    property alias styleName: lblPopup.styleName

    overWindow: true
    popup: mediator
    spacing: Theme.duByClass(20, 30, 50)

    PopupHeader { id: header }

    Scroller {
        CustomLabel {
            id: lblPopup

            objectName: "lblPopup"
            Layout.rightMargin: Theme.gap
            text: root.mediator.message
        }
    }

    CustomButton {
        objectName: "btnClose"
        Layout.fillWidth: true
        text: "Sluiten"
        onClicked: root.mediator.close()
    }
}
