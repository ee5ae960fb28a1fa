import QtQuick
import QtQuick.Layouts
import Kelvaro

// The bus-hopper explained, or its stops on a web map.
ScreenView {
    id: root

    required property InfoVorlaHopperMediator mediator

    objectName: "InfoVorlaHopperView"

    InfoVorlaHopperScroller {
        objectName: "scroller"
        anchors.top: parent.top
        width: parent.width
        height: root.mediator.mapShown ? 0 : buttons.y
        visible: height > 0
    }

    WebView {
        objectName: "webView"
        anchors.top: parent.top
        width: parent.width
        height: root.mediator.mapShown ? buttons.y : 0
        html: root.mediator.page
    }

    FooterBar {
        id: buttons

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        implicitHeight: Theme.duByClass(125, 140, 220)

        CustomButton {
            objectName: "btnShowMap"
            iconName: root.mediator.mapShown ? "info" : "map"
            text: root.mediator.mapLabel
            Layout.fillWidth: true

            onClicked: root.mediator.toggleMap()
        }
    }
}
