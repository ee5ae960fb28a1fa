import QtQuick
import QtQuick.Layouts
import Kelvaro

// A caption and its value on one line of a deal.
RowLayout {
    id: root

    required property string captionName
    required property string valueName
    property alias caption: lbl.text
    property alias value: txt.text

    spacing: Theme.gap

    Layout.fillWidth: true

    CustomLabel {
        id: lbl

        objectName: root.captionName
        bold: true
        widthPhone: 240
        widthPhoneHiRes: 260
        widthTablet: 340
    }

    CustomLabel {
        id: txt

        objectName: root.valueName
        textFormat: Text.PlainText
    }
}
