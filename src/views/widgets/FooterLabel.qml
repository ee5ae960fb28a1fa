import QtQuick
import Kelvaro

// The strip along the bottom of a footer.
Item {
    property alias text: footerLabel.text

    implicitHeight: Theme.duByClass(30, 30, 70)

    StyledText {
        id: footerLabel

        objectName: "footerLabel"
        anchors.centerIn: parent
        styleName: "FooterLabel"
        text: "Kelvaro · uw gids op Vorla"
    }
}
