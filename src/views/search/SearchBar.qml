import QtQuick
import QtQuick.Layouts
import Kelvaro

// A one-line text field with the search symbol, as high as the device class asks.
Rectangle {
    id: root

    property alias text: txtSearch.text
    property string styleName: "TextInput"
    readonly property var textStyle: Theme.style(styleName, Stage.deviceClass)

    signal accepted

    function takeFocus() {
        txtSearch.forceActiveFocus();
    }

    implicitHeight: Theme.duByClass(90, 110, 130)
    border.color: txtSearch.activeFocus ? Theme.sea : Theme.dune
    border.width: txtSearch.activeFocus ? 2 : 1
    color: Theme.card
    radius: Theme.radius

    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        TextInput {
            id: txtSearch

            objectName: "txtSearch"
            clip: true
            color: root.textStyle.color
            font.family: Theme.fontFamily
            font.pixelSize: root.textStyle.pixelSize
            selectByMouse: true
            selectionColor: Theme.mist
            selectedTextColor: Theme.ink
            verticalAlignment: TextInput.AlignVCenter

            Accessible.name: "Zoekterm"
            Accessible.role: Accessible.EditableText

            Layout.fillWidth: true
            Layout.fillHeight: true

            onAccepted: root.accepted()

            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                styleName: "TextInputHint"
                text: "Bijvoorbeeld strand of fietsverhuur"
                visible: !txtSearch.text && !txtSearch.preeditText
                width: parent.width
            }
        }

        Icon {
            objectName: "searchIcon"
            color: Theme.sea
            name: "search"
            size: Theme.byClass(22, 26, 34)
        }
    }
}
