import QtQuick
import QtQuick.Layouts
import Kelvaro

// One line of the contact card: a caption and, beside it, the participant's value.
RowLayout {
    id: root

    // The end of the names of the row's controls, such as "Email".
    required property string field
    required property string caption
    required property var texts

    objectName: "group" + field
    spacing: Theme.gap

    Layout.fillWidth: true

    CustomLabel {
        objectName: "lbl" + root.field
        bold: true
        text: root.caption
        widthPhone: 190
        widthPhoneHiRes: 210
        widthTablet: 240
    }

    CustomLabel {
        objectName: "txt" + root.field
        elide: Text.ElideRight
        text: root.texts["txt" + root.field] ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
    }
}
