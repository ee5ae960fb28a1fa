pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The footer of a detail screen. Each button has its share of the row, in percent; a hidden one
// keeps its place. Every share holds its button with half a gap on either side, so that the
// buttons are as far from each other as the first and the last are from the bar's edges.
FooterBar {
    id: root

    required property var footerButtons
    // The caption that needs most of a shrink sets the size of all, so that the row looks alike;
    // below three quarters of its size a caption takes a second line instead.
    readonly property real captionScale: {
        let scale = 1
        for (let i = 0; i < slots.count; ++i) {
            const button = slots.itemAt(i)?.button
            if (button && button.visible)
                scale = Math.min(scale, button.captionFits)
        }
        return Math.max(0.75, scale)
    }

    signal activated(string name)

    Item {
        id: row

        // The shares divide the row with the two half gaps at its ends.
        readonly property real shared: width + Theme.gap

        Layout.fillWidth: true
        implicitHeight: Theme.duByClass(80, 90, 120)

        Repeater {
            id: slots

            model: root.footerButtons

            delegate: Item {
                id: slot

                required property var modelData
                required property int index
                readonly property alias button: button

                x: {
                    let offset = 0
                    for (let i = 0; i < index; ++i)
                        offset += root.footerButtons[i].share
                    return offset * row.shared / 100 - Theme.gap / 2
                }
                width: modelData.share * row.shared / 100
                height: row.height

                CustomButton {
                    id: button

                    objectName: slot.modelData.name
                    captionScale: root.captionScale
                    x: Theme.gap / 2
                    width: parent.width - Theme.gap
                    height: parent.height
                    attention: slot.modelData.attention
                    enabled: slot.modelData.enabled
                    iconName: slot.modelData.name === "btnBack" ? "arrow_back" : ""
                    text: slot.modelData.text
                    visible: slot.modelData.shown
                    onClicked: root.activated(slot.modelData.name)
                }
            }
        }
    }
}
