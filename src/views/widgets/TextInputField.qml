import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Kelvaro

// A field of a popup's form, one line or several, with the reason it was refused beneath it.
// A one-line field takes an e-mail address unless it is told what else it holds.
ColumnLayout {
    id: root

    required property string caption
    property string error
    property bool multiline: false
    property alias captionName: lbl.objectName
    property string fieldName
    property int inputHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
    property string placeholder
    readonly property string text: multiline ? message.text : line.text
    readonly property var textStyle: Theme.style("TextInput", Stage.deviceClass)

    function focusField() {
        (multiline ? message : line).forceActiveFocus();
    }

    spacing: Theme.gap / 2

    Layout.fillWidth: true

    CustomLabel {
        id: lbl

        bold: true
        text: root.caption
        // Wrapped, a caption laid out before the popup has its width stays as high as it was.
        wrapMode: Text.NoWrap
    }

    Basic.TextField {
        id: line

        objectName: root.multiline ? "" : root.fieldName
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: root.textStyle.pixelSize
        inputMethodHints: root.inputHints
        placeholderText: root.placeholder
        placeholderTextColor: Theme.mutedInk
        verticalAlignment: TextInput.AlignVCenter
        visible: !root.multiline

        Accessible.name: root.caption
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.duByClass(90, 100, 130)

        background: Rectangle {
            border.color: root.error ? Theme.danger : line.activeFocus ? Theme.sea : Theme.mutedInk
            border.width: 1
            color: Theme.card
            radius: Theme.radius / 2
        }
    }

    Basic.TextArea {
        id: message

        objectName: root.multiline ? root.fieldName : ""
        clip: true
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: root.textStyle.pixelSize
        visible: root.multiline
        wrapMode: TextEdit.Wrap

        Accessible.name: root.caption
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.duByClass(300, 340, 420)

        background: Rectangle {
            border.color: root.error ? Theme.danger : message.activeFocus ? Theme.sea : Theme.mutedInk
            border.width: 1
            color: Theme.card
            radius: Theme.radius / 2
        }
    }

    CustomLabel {
        objectName: root.fieldName + "Error"
        styleName: "PopupFieldError"
        text: root.error
        visible: text
    }
}
