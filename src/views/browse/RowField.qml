import Kelvaro

// One line of a row: as high as its text, and no height at all without one.
StyledText {
    height: text === "" ? 0 : implicitHeight
    visible: text !== ""
}
