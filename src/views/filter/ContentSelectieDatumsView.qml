import QtQuick
import QtQuick.Layouts
import Kelvaro

// The first and the last day of an own agenda period, and the button that applies them.
ScreenView {
    id: root

    required property ContentSelectieDatumsMediator mediator
    // Larger on the bigger screens, smallest on a phone held sideways.
    readonly property real spacing: Stage.viewState === "landscapePhone" ? Theme.du(25)
                                    : Theme.duByClass(50, 70, 90)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SelectieHeader {
            label: "Kies zelf een periode"

            Layout.fillWidth: true
        }

        Flickable {
            id: body

            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: fields.implicitHeight + 2 * root.spacing

            Layout.fillHeight: true
            Layout.fillWidth: true

            Column {
                id: fields

                anchors.horizontalCenter: parent.horizontalCenter
                y: root.spacing
                width: Math.min(selectionDatumVanaf.implicitWidth, body.width - 2 * Theme.margin)
                spacing: root.spacing

                CustomDateSelection {
                    id: selectionDatumVanaf

                    objectName: "selectionDatumVanaf"
                    width: parent.width
                    date: root.mediator.datumVanaf
                    labelName: "Vanaf"
                    onTapped: root.mediator.openVanaf()
                }

                CustomDateSelection {
                    objectName: "selectionDatumTotEnMet"
                    width: parent.width
                    date: root.mediator.datumTotEnMet
                    labelName: "Tot en met"
                    onTapped: root.mediator.openTotEnMet()
                }

                CustomButton {
                    objectName: "btnPeriodeZelfGekozen"
                    width: parent.width
                    iconName: "event_available"
                    text: "Toon de agenda"
                    onClicked: root.mediator.confirm()
                }
            }
        }

        ButtonsSelection {
            objectName: "buttons"

            Layout.fillWidth: true
        }
    }
}
