import QtQuick
import QtQuick.Layouts
import Kelvaro

// One line of the contact card: a caption and, beside it, the participant's value. A value that
// has no room beside its caption goes under it, whole: an address is read, not guessed.
GridLayout {
    id: root

    // The end of the names of the row's controls, such as "Email".
    required property string field
    required property string caption
    required property textsByName texts
    // Shared by the rows of a card, so that their values line up.
    required property real captionWidth
    readonly property bool besideCaption: captionWidth + columnSpacing + value.implicitWidth
                                          <= width + 1

    objectName: "group" + field
    columns: besideCaption ? 2 : 1
    columnSpacing: Theme.gap
    rowSpacing: 0

    Layout.fillWidth: true

    CustomLabel {
        objectName: "lbl" + root.field
        bold: true
        text: root.caption

        Layout.fillWidth: false
        Layout.preferredWidth: root.captionWidth
    }

    CustomLabel {
        id: value

        objectName: "txt" + root.field
        text: root.texts.of("txt" + root.field)
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
    }
}
