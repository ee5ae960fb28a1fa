import QtQuick
import QtQuick.Layouts
import Kelvaro

// A square button with one symbol, which hands a link to the system.
CustomButton {
    id: root

    required property ListingPopupMediator mediator
    required property string label

    enabled: Array.from(mediator.enabledButtons).includes(objectName)
    implicitWidth: implicitHeight
    Accessible.name: label

    Layout.fillWidth: true

    onClicked: mediator.activate(objectName)
}
