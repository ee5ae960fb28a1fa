import QtQuick
import QtQuick.Layouts
import Kelvaro

// The server's information text and, in its place, the app's version and the help desk.
ScreenView {
    id: root

    required property InformationMediator mediator

    objectName: "InformationView"

    WebView {
        objectName: "webView"
        anchors.top: parent.top
        width: parent.width
        height: root.mediator.webViewShown ? buttons.y : 0
        html: root.mediator.page
    }

    InformationScroller {
        objectName: "scroller"
        anchors.top: parent.top
        width: parent.width
        height: root.mediator.webViewShown ? 0 : buttons.y
        version: root.mediator.version
        visible: height > 0

        onMail: root.mediator.mailHelpdesk()
    }

    FooterBar {
        id: buttons

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        implicitHeight: Theme.duByClass(125, 140, 220)

        CustomButton {
            objectName: "btnInformation"
            iconName: root.mediator.webViewShown ? "info" : "help_outline"
            text: root.mediator.informationLabel
            Layout.fillWidth: true

            onClicked: root.mediator.toggleInformation()
        }
    }
}
