import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelvaro

// The version panel: what the app is, its version, and a mail button for the help desk.
Flickable {
    id: root

    required property string version

    signal mail

    clip: true
    contentHeight: column.implicitHeight + 2 * Theme.margin
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: InitialFadeVScrollBar {}

    ColumnLayout {
        id: column

        x: (root.width - width) / 2
        y: Theme.margin
        width: Math.min(root.width - 2 * Theme.margin, Theme.duByClass(1000, 1100, 1600))
        spacing: Theme.margin

        Logo {
            // A short panel, as in the about popup, keeps its room for the text.
            size: Math.min(Theme.byClass(56, 64, 96), root.height / 4)
            Layout.alignment: Qt.AlignHCenter
        }

        CustomLabel {
            objectName: "lblBanner"
            large: true
            horizontalAlignment: Text.AlignHCenter
            text: "Kelvaro, uw gids op Vorla"
        }

        CustomLabel {
            objectName: "lblTitel"
            horizontalAlignment: Text.AlignHCenter
            text: "Slapen, eten, winkelen en alles wat er te doen is op het eiland, ook zonder bereik."
        }

        CustomLabel {
            objectName: "lblVersion"
            bold: true
            horizontalAlignment: Text.AlignHCenter
            text: root.version
        }

        CustomLabel {
            objectName: "lblWebsite"
            small: true
            horizontalAlignment: Text.AlignHCenter
            text: "Een uitgave van de VVV Vorla"
        }

        CustomButton {
            objectName: "btnEmail"
            iconName: "mail_outline"
            text: "Mail de helpdesk"
            Layout.alignment: Qt.AlignHCenter

            onClicked: root.mail()
        }

        CustomButton {
            objectName: "btnVersionReminder"
            attention: true
            text: "Nieuwe Versie van deze App beschikbaar!"
            visible: false
            Layout.fillWidth: true
        }
    }
}
