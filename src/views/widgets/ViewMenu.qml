pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kelvaro

// A screen's view menu: a strip of items along the bottom, each with its symbol and caption. A tap
// beside it closes it.
Item {
    id: root

    // Each with its `id` (the item's name), `label` and `icon`.
    property var items: []
    property bool opened: false

    signal itemClicked(string id)
    signal dismissed()

    visible: opened

    MouseArea {
        anchors.fill: parent
        onClicked: root.dismissed()
    }

    Rectangle {
        objectName: "viewMenu"
        anchors.bottom: parent.bottom
        width: parent.width
        height: strip.implicitHeight + 2 * Theme.gap
        border.color: Theme.dune
        color: Theme.card

        Accessible.role: Accessible.PopupMenu

        Row {
            id: strip

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap

            Repeater {
                model: root.items

                T.AbstractButton {
                    id: item

                    required property var modelData

                    objectName: modelData.id
                    width: strip.width / Math.max(1, root.items.length)
                    implicitHeight: column.implicitHeight + 2 * Theme.gap
                    text: modelData.label

                    Accessible.name: text
                    Accessible.role: Accessible.MenuItem

                    onClicked: root.itemClicked(modelData.id)

                    background: Rectangle {
                        color: item.down ? Theme.mist : "transparent"
                        radius: Theme.radius
                    }

                    Column {
                        id: column

                        anchors.centerIn: parent
                        spacing: Theme.gap / 2

                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: item.modelData.icon
                            size: Theme.byClass(24, 28, 40)
                        }

                        StyledText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            styleName: "ViewMenuLabel"
                            text: item.text
                        }
                    }
                }
            }
        }
    }
}
