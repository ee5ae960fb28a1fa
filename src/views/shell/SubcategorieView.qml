import QtQuick
import Kelvaro

// A section of its own that nothing leads to: subcategories are chosen on the selection screens, so
// its list stays empty.
ScreenView {
    required property ScreenMediator mediator

    ListView {
        objectName: "list"
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        clip: true
    }

    FooterLabel {
        id: footer

        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
