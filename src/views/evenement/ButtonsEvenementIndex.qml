import QtQuick
import QtQuick.Layouts
import Kelvaro

// The footer of the index: back to the slide show without a choice.
FooterBar {
    id: root

    signal close

    CustomButton {
        objectName: "btnClose"
        iconName: "close"
        text: "Sluiten"
        Layout.fillWidth: true

        onClicked: root.close()
    }
}
