import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A row that is one tap target: an icon, a caption and an optional small line below it.
T.AbstractButton {
    id: root

    property string iconName
    property string info

    implicitHeight: Math.max(symbol.height, texts.implicitHeight) + 2 * Theme.gap
    horizontalPadding: Theme.gap


    Accessible.name: text
    Accessible.role: Accessible.Button

    background: Rectangle {
        border.color: Theme.dune
        color: root.down ? Theme.mist : Theme.card
        radius: Theme.radius
    }

    Row {
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Rectangle {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            width: Stage.tablet ? Theme.du(400) : Theme.duByClass(110, 130, 200)
            height: width
            color: Theme.sea
            radius: width / 2

            Icon {
                anchors.centerIn: parent
                color: Theme.card
                name: root.iconName
                size: parent.width * 0.55
            }
        }

        Column {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            width: root.width - symbol.width - 2 * Theme.gap - root.leftPadding

            StyledText {
                objectName: root.objectName.replace("hgroup", "lbl")
                width: parent.width
                styleName: "ContentDetailGeolokatie"
                text: root.text
            }

            StyledText {
                objectName: "lblInfo"
                width: parent.width
                styleName: "ContentDetailGeolokatieSmall"
                text: root.info
                visible: text
                elide: Text.ElideNone
                wrapMode: Text.Wrap
            }
        }
    }
}
