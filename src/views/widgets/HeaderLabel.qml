import Kelvaro

StyledText {
    property string label

    styleName: "HeaderLabel"
    text: label
}
