import QtQuick
import Kelvaro

// A text with the drop shadow that its style names, drawn as a second text behind it.
StyledText {
    id: root

    Text {
        readonly property CSSDropShadowFilter filter: CSSDropShadowFilter {
            values: root.textStyle.textDropShadow ?? []
        }

        x: filter.offset.x
        y: filter.offset.y
        z: -1
        width: root.width
        height: root.height
        color: filter.color
        elide: root.elide
        font: root.font
        fontSizeMode: root.fontSizeMode
        horizontalAlignment: root.horizontalAlignment
        lineHeight: root.lineHeight
        maximumLineCount: root.maximumLineCount
        minimumPixelSize: root.minimumPixelSize
        opacity: filter.alpha
        text: visible ? root.text : ""
        textFormat: Text.PlainText
        verticalAlignment: root.verticalAlignment
        visible: root.textStyle.textDropShadow !== undefined
        wrapMode: root.wrapMode
    }
}
