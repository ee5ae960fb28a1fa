import Kelvaro

// One line of a row, which takes no room without a text. Its height is left to the text: bound to
// the implicit height, a text that elides would lay out only the lines that fit the height that it
// is given, and chase itself.
StyledText {
    readonly property real lineHeight: visible ? height : 0

    preview: true
    visible: text !== ""
}
