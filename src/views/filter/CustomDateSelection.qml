import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A date field: its name, the date and a calendar, in a row that opens the date popup. The view
// state picks one of three size sets.
Item {
    id: root

    property string labelName
    property string date
    property string viewState: Stage.viewState
    readonly property int sizes: viewState.endsWith("PhoneHiRes") ? 1 : viewState.endsWith("Phone") ? 0 : 2
    readonly property string deviceClass: ["Phone", "PhoneHiRes", "Tablet"][sizes]

    signal tapped

    implicitWidth: Theme.du([700, 850, 1200][sizes])
    implicitHeight: Theme.du([130, 170, 220][sizes])

    T.AbstractButton {
        id: grpDatum

        objectName: "grpDatum"
        anchors.fill: parent

        Accessible.name: root.labelName + " " + root.date
        Accessible.role: Accessible.Button

        background: Card {
            border.color: grpDatum.down ? Theme.sea : Theme.dune
            color: grpDatum.down ? Theme.mist : Theme.card
        }

        onClicked: root.tapped()

        Icon {
            id: image

            objectName: "image"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.sea
            name: "event"
            size: Theme.du([60, 75, 95][root.sizes])
        }

        StyledText {
            id: lblName

            objectName: "lblName"
            anchors.left: image.right
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            deviceClass: root.deviceClass
            styleName: "DatumNaam"
            text: root.labelName
        }

        StyledText {
            id: lblDate

            objectName: "lblDate"
            anchors.left: lblName.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            deviceClass: root.deviceClass
            styleName: "DatumWaarde"
            text: root.date
        }
    }
}
