import QtQuick
import QtQuick.Templates as T
import Kelvaro

// The button of footers and forms, as high as the device class asks.
T.AbstractButton {
    id: root

    // Singles the button out among its neighbours.
    property bool attention: false
    property string iconName
    property string styleName: attention ? "ButtonAttention" : "Button"
    // A row of buttons that must look alike gives them one caption size: this share of the style's.
    property real captionScale: 1
    // The share of the style's size at which the caption holds one line, at most the whole.
    readonly property real captionFits: oneLine.advanceWidth > 0
                                        ? Math.min(1, (availableWidth - symbol.room) / oneLine.advanceWidth)
                                        : 1

    implicitWidth: oneLine.advanceWidth + symbol.room + leftPadding + rightPadding
    implicitHeight: Theme.duByClass(80, 90, 120)
    horizontalPadding: Theme.gap
    opacity: enabled ? 1 : 0.4

    Accessible.name: text
    Accessible.role: Accessible.Button

    background: Rectangle {
        border.color: Theme.sun
        border.width: root.visualFocus ? 2 : 0
        color: Qt.darker(caption.textStyle.fill, root.down ? 1.25 : 1)
        radius: Theme.radius
    }

    // The caption's width on one line at its full size.
    TextMetrics {
        id: oneLine

        // From the style, not from the caption's font, which the share scales.
        font.family: Theme.fontFamily
        font.italic: caption.textStyle.italic
        font.pixelSize: caption.textStyle.pixelSize
        font.weight: caption.textStyle.weight
        text: root.text
    }

    // And at the size that the row's share gives it.
    TextMetrics {
        id: shown

        font: caption.font
        text: root.text
    }

    Row {
        anchors.centerIn: parent
        spacing: symbol.room - symbol.size

        Icon {
            id: symbol

            readonly property real room: name ? size + (root.text ? Theme.gap / 2 : 0) : 0

            anchors.verticalCenter: parent.verticalCenter
            color: caption.color
            name: root.iconName
            // By the style's size, so that the room that it takes does not follow the share.
            size: caption.textStyle.pixelSize * (root.text ? 1.25 : 1.5)
            // On a narrow button the caption needs the room.
            visible: name && (!root.text || oneLine.advanceWidth + room <= root.availableWidth + 1)
        }

        StyledText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            // A pixel more, since at a shrunk size the line that is laid out can end a little past
            // the measured one.
            width: Math.min(Math.ceil(shown.advanceWidth) + 1, root.width - 4)
            // A shrunk caption keeps the height of its full size: centre it within the button.
            height: root.availableHeight
            verticalAlignment: Text.AlignVCenter
            // A long caption on a narrow button gives up a little of its size first, and then
            // takes a second line.
            font.pixelSize: Math.round(textStyle.pixelSize * root.captionScale)
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            minimumPixelSize: Math.round(textStyle.pixelSize * 0.75)
            styleName: root.styleName
            text: root.text
            visible: text
            wrapMode: Text.WordWrap
        }
    }
}
