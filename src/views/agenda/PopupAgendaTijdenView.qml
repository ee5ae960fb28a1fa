pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// When a happening runs and what it costs: its dates, week days, day parts and three prices.
// Time rows without a day part take no room. Its own button closes it.
PopupSkin {
    id: root

    required property PopupAgendaTijdenMediator mediator

    objectName: "PopupAgendaTijdenView"
    frameWidth: Theme.duByClass(750, 950, 1700)
    modal: false
    popup: mediator

    CustomLabel {
        objectName: "lblTitel"
        title: true
        text: "Tijden & Kosten"
    }

    GridLayout {
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap
        Layout.fillWidth: true

        CustomLabel { objectName: "lblDatum"; bold: true; wrapMode: Text.NoWrap; Layout.minimumWidth: implicitWidth; text: "Datum" }
        CustomLabel { objectName: "txtDatum"; text: root.mediator.txtDatum; Layout.fillWidth: true }

        CustomLabel { objectName: "lblDagen"; bold: true; wrapMode: Text.NoWrap; Layout.minimumWidth: implicitWidth; text: "Dagen" }
        CustomLabel { objectName: "lblDagenString"; text: root.mediator.lblDagenString; Layout.fillWidth: true }

        Repeater {
            model: 4

            CustomLabel {
                required property int index

                objectName: "lblTijden" + (index + 1)
                bold: true
                text: index === 0 ? "Tijden" : ""
                visible: index < root.mediator.tijden.length
                Layout.row: 2 + index
                Layout.column: 0
            }
        }

        Repeater {
            model: 4

            CustomLabel {
                required property int index

                objectName: "lblTijd" + (index + 1)
                text: root.mediator.tijden[index] ?? ""
                visible: index < root.mediator.tijden.length
                Layout.row: 2 + index
                Layout.column: 1
                Layout.fillWidth: true
            }
        }

        CustomLabel { objectName: "lblPrijsKinderen"; bold: true; wrapMode: Text.NoWrap; Layout.minimumWidth: implicitWidth; text: "Kinderen"; Layout.row: 6; Layout.column: 0 }
        CustomLabel { objectName: "txtPrijsKinderen"; text: root.mediator.txtPrijsKinderen; Layout.row: 6; Layout.column: 1 }

        CustomLabel { objectName: "lblPrijsVolwassenen"; bold: true; wrapMode: Text.NoWrap; Layout.minimumWidth: implicitWidth; text: "Volwassenen"; Layout.row: 7; Layout.column: 0 }
        CustomLabel { objectName: "txtPrijsVolwassenen"; text: root.mediator.txtPrijsVolwassenen; Layout.row: 7; Layout.column: 1 }

        CustomLabel { objectName: "lblPrijsSenioren"; bold: true; wrapMode: Text.NoWrap; Layout.minimumWidth: implicitWidth; text: "Senioren"; Layout.row: 8; Layout.column: 0 }
        CustomLabel { objectName: "txtPrijsSenioren"; text: root.mediator.txtPrijsSenioren; Layout.row: 8; Layout.column: 1 }
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"
        Layout.alignment: Qt.AlignHCenter

        onClicked: root.mediator.close()
    }
}
