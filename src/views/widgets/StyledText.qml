import QtQuick
import Kelvaro

// Every text of the app. It is plain, whatever it holds, and ends in "…" when it does not fit.
Text {
    id: root

    property string styleName: "PopupLabel"
    readonly property var textStyle: Theme.style(styleName)

    color: textStyle.color
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.italic: textStyle.italic
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
    textFormat: Text.PlainText

    Accessible.name: text
    Accessible.role: Accessible.StaticText

    // The shadow, for the few styles that have one. A plain child, since a Loader's component
    // cannot be made in the context of the files that use this one.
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
