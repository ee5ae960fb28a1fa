import QtQuick
import Kelvaro

ScreenView {
    id: root

    required property MainMenuMediator mediator

    DatabaseUpdateInfo {
        objectName: "DatabaseUpdateInfo"
        anchors.bottom: parent.bottom
        width: parent.width
        mediator: root.mediator.updateInfo
    }
}
