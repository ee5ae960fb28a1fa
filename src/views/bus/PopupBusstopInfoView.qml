import QtQuick
import QtQuick.Layouts
import Kelvaro

// A stop's name, its lines and its picture. It stays open until its own button closes it.
PopupSkin {
    id: root

    required property PopupBusstopInfoMediator mediator

    objectName: "PopupBusstopInfoView"
    frameWidth: Theme.duByClass(800, 900, 1200)
    // At least as high as given, and higher where the texts need it.
    frameHeight: Math.max(Theme.duByClass(300, 500, 500), contentHeight)
    modal: false
    popup: mediator

    RowLayout {
        spacing: Theme.margin
        Layout.fillWidth: true

        BusstopMarker {
            objectName: "image"
            colour: root.mediator.icon
            size: Stage.viewState === "landscapePhoneHiRes" ? Theme.du(100)
                  : Stage.viewState === "portraitTablet" ? Theme.du(120)
                  : Theme.duByClass(110, 130, 150)
            visible: root.mediator.icon
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            CustomLabel {
                objectName: "lblHeader"
                title: true
                text: root.mediator.header
            }

            CustomLabel {
                objectName: "lblOmschrijving"
                text: root.mediator.omschrijving
            }
        }
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
