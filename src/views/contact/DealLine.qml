import QtQuick
import QtQuick.Layouts
import Kelvaro

// A caption and its value on one line of a deal. The popup gives every line the width of its
// widest caption, so that no caption wraps and the values line up.
RowLayout {
    id: root

    required property string captionName
    required property string valueName
    property alias caption: lbl.text
    property alias value: txt.text
    // What the caption takes on one line.
    readonly property real captionNeeds: Math.ceil(lbl.implicitWidth)
    required property real captionWidth

    spacing: Theme.gap

    Layout.fillWidth: true

    CustomLabel {
        id: lbl

        objectName: root.captionName
        bold: true

        Layout.fillWidth: false
        Layout.preferredWidth: root.captionWidth
    }

    CustomLabel {
        id: txt

        objectName: root.valueName
        textFormat: Text.PlainText
    }
}
