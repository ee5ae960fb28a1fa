import QtQuick
import Kelvaro

// A symbol of the icon font, by its name.
Item {
    id: root

    property alias name: glyph.text
    property alias color: glyph.color
    property real size: Theme.byClass(18, 20, 28)

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.centerIn: parent
        color: Theme.sea
        font.family: Theme.iconFamily
        font.pixelSize: Math.max(1, root.size)
        textFormat: Text.PlainText
    }
}
