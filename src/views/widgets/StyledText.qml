import QtQuick
import Kelvaro

// Every text of the app. It is plain, whatever it holds, and ends in "…" when it does not fit.
Text {
    id: root

    property string styleName: "PopupLabel"
    property string deviceClass: Stage.deviceClass
    // A teaser, such as a line of a list row, may end in "…"; every other text is read whole.
    property bool preview: false
    readonly property var textStyle: Theme.style(styleName, deviceClass)

    color: textStyle.color
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.italic: textStyle.italic
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
    textFormat: Text.PlainText

    Accessible.name: text
    Accessible.role: Accessible.StaticText
}
