pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// A week of tides: a column per day, with its two low waters beside "Laag" and its two high ones
// beside "Hoog".
Card {
    id: root

    required property var tides
    required property var descriptors

    readonly property real captionWidth: Math.max(lblGetijDesc1.implicitWidth, lblGetijDesc2.implicitWidth)
    // From the card's width, which the layout does not derive from these columns.
    readonly property real dayWidth: (column.width - captionWidth - 7 * grid.columnSpacing) / 7

    implicitHeight: column.implicitHeight + 2 * Theme.margin

    // Every other day's column is tinted, so that the eye keeps to one day.
    component Tint: Rectangle {
        property int day

        anchors.fill: parent
        anchors.margins: -grid.columnSpacing / 2
        anchors.topMargin: -grid.rowSpacing / 2
        anchors.bottomMargin: -grid.rowSpacing / 2
        color: Theme.mist
        visible: day % 2 === 1
        z: -1
    }

    // A day's value: it gives up a little of its size rather than touch its neighbour.
    component Value: StyledText {
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(textStyle.pixelSize * 0.75)
        Layout.preferredWidth: root.dayWidth
    }

    // The two waters of one kind of a day, one under the other.
    component Waters: Item {
        id: waters

        required property int index
        property string kind
        property list<string> stands

        implicitHeight: lines.implicitHeight
        Layout.fillHeight: true
        Layout.preferredWidth: root.dayWidth

        Tint { day: waters.index }

        Column {
            id: lines

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.gap / 4

            Repeater {
                model: 2

                Value {
                    required property int index

                    objectName: "lblStand" + waters.kind + (index + 1) + "_" + (waters.index + 1)
                    width: lines.width
                    styleName: "WeerGetij"
                    text: waters.stands[index] ?? ""
                }
            }
        }
    }

    ColumnLayout {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        StyledText {
            objectName: "lblTitelGetij"
            styleName: "WeerKop"
            text: "Getijden bij de veerhaven"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        GridLayout {
            id: grid

            objectName: "tileGroupGetij"
            columns: 8
            columnSpacing: Theme.gap / 2
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            Item {
                implicitHeight: 1
                Layout.preferredWidth: root.captionWidth
            }

            Repeater {
                model: 7

                Value {
                    id: title

                    required property int index

                    objectName: "lblGetijDag" + (index + 1)
                    styleName: "WeerKop"
                    text: root.tides[index].dag

                    Tint { day: title.index }
                }
            }

            StyledText {
                id: lblGetijDesc1

                objectName: "lblGetijDesc1"
                styleName: "WeerAanduiding"
                text: root.descriptors[0] ?? ""
            }

            Repeater {
                model: 7

                Waters {
                    kind: "Laag"
                    stands: root.tides[index].laag
                }
            }

            StyledText {
                id: lblGetijDesc2

                objectName: "lblGetijDesc2"
                styleName: "WeerAanduiding"
                text: root.descriptors[1] ?? ""
            }

            Repeater {
                model: 7

                Waters {
                    kind: "Hoog"
                    stands: root.tides[index].hoog
                }
            }
        }
    }
}
