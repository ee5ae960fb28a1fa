pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The footer of a detail screen. Each button has its share of the row, in percent; a hidden one
// keeps its place.
FooterBar {
    id: root

    required property var footerButtons

    signal activated(string name)

    Item {
        id: row

        Layout.fillWidth: true
        implicitHeight: Theme.duByClass(80, 90, 120)

        Repeater {
            model: root.footerButtons

            delegate: Item {
                id: slot

                required property var modelData
                required property int index

                x: {
                    let offset = 0
                    for (let i = 0; i < index; ++i)
                        offset += root.footerButtons[i].share
                    return offset * row.width / 100
                }
                width: modelData.share * row.width / 100
                height: row.height

                CustomButton {
                    objectName: slot.modelData.name
                    x: slot.index === 0 ? 0 : Theme.gap / 2
                    width: parent.width - (slot.index === 0 ? Theme.gap / 2 : Theme.gap)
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
