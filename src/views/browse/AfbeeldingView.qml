import QtQuick
import QtQuick.Layouts
import Kelvaro

// One built-in picture in a scroller, at its top.
ScreenView {
    id: root

    required property AfbeeldingMediator mediator

    objectName: "AfbeeldingView"

    InitialFadeScrollerSkin {
        objectName: "scroller"
        anchors.fill: parent

        Column {
            objectName: "image"
            spacing: Theme.gap
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

            StyledText {
                styleName: "HeaderLabel"
                text: "Gratis wifi in Oosterhaven"
            }

            WifiMap {
                width: Math.min(root.width - 2 * Theme.margin, root.height * 1.4, Theme.du(1400))
                height: width
            }
        }
    }
}
