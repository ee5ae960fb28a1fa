pragma ComponentBehavior: Bound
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

    Loader {
        active: root.textStyle.textDropShadow !== undefined
        z: -1

        sourceComponent: Text {
            readonly property CSSDropShadowFilter filter: CSSDropShadowFilter {
                values: root.textStyle.textDropShadow ?? []
            }

            x: filter.offset.x
            y: filter.offset.y
            width: root.width
            height: root.height
            color: filter.color
            elide: root.elide
            font: root.font
            horizontalAlignment: root.horizontalAlignment
            opacity: filter.alpha
            text: root.text
            textFormat: Text.PlainText
            verticalAlignment: root.verticalAlignment
            wrapMode: root.wrapMode
        }
    }
}
