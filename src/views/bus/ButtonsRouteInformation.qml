import QtQuick
import QtQuick.Layouts
import Kelvaro

// The footer of the route screen: back to the slide show.
FooterBar {
    id: root

    signal close

    givenHeight: Theme.duByClass(125, 140, 220)

    CustomButton {
        objectName: "btnClose"
        iconName: "close"
        text: "Sluiten"
        Layout.fillWidth: true

        onClicked: root.close()
    }
}
