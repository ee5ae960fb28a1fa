import QtQuick
import Kelvaro

// The main menu's seven quick buttons: in one line, or in two centred ones.
Grid {
    id: root

    required property string suffix
    required property string viewState
    required property MainMenuMediator mediator
    property bool oneLine: false
    property real gap: 0

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    columnSpacing: gap
    columns: oneLine ? 2 : 1
    horizontalItemAlignment: Grid.AlignHCenter
    rowSpacing: gap

    Row {
        spacing: root.gap

        CustomAedButton {
            objectName: "btnAED" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnAED")
        }
        CustomTaxiButton {
            objectName: "btnTaxi" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnTaxi")
        }
        CustomWeerstationButton {
            objectName: "btnWeerstation" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnWeerstation")
        }
        CustomZuvaWebcamButton {
            objectName: "btnZuvaWebcam" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnZuvaWebcam")
        }
    }

    Row {
        spacing: root.gap

        CustomNieuwsButton {
            objectName: "btnNieuws" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnNieuws")
        }
        CustomTelefoonboekButton {
            objectName: "btnTelefoonboek" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnTelefoonboek")
        }
        CustomAfbeeldingButton {
            objectName: "btnAfbeelding" + root.suffix
            viewState: root.viewState
            onClicked: root.mediator.activate("btnAfbeelding")
        }
    }
}
