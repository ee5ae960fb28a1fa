import QtQuick
import QtQuick.Templates as T
import Kelvaro

// The button that plays the listing's film in the system's browser.
T.AbstractButton {
    id: root

    implicitWidth: Theme.duByClass(215, 400, 500)
    implicitHeight: Theme.duByClass(215, 370, 470)
    anchors.horizontalCenter: parent?.horizontalCenter

    Accessible.name: caption.text
    Accessible.role: Accessible.Button

    background: Rectangle {
        color: root.down ? Theme.sea : Theme.deepSea
        radius: Theme.radius
    }

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -caption.height / 2
        color: Theme.card
        name: "play_circle_filled"
        size: root.height * 0.45
    }

    StyledText {
        id: caption

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        styleName: "ContentDetailFilm"
        text: "Film bekijken"
    }
}
