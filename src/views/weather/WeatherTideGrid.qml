pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// A week of tides: a row per day with its two low and its two high waters.
Card {
    id: root

    required property var tides
    required property var descriptors

    implicitHeight: column.implicitHeight + 2 * Theme.margin

    readonly property real columnWidth: (column.width - 4 * Theme.gap) / 16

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
            Layout.fillWidth: true
        }

        GridLayout {
            objectName: "tileGroupGetij"
            columns: 5
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            Item {
                implicitHeight: 1
                Layout.preferredWidth: 4 * root.columnWidth
            }

            Repeater {
                model: 2

                StyledText {
                    required property int index

                    objectName: "lblGetijDesc" + (index + 1)
                    styleName: "WeerAanduiding"
                    text: root.descriptors[index] ?? ""
                    horizontalAlignment: Text.AlignHCenter
                    Layout.columnSpan: 2
                    Layout.preferredWidth: 6 * root.columnWidth + Theme.gap
                }
            }

            // Per day its title, then the low waters, then the high ones.
            Repeater {
                model: 7 * 5

                StyledText {
                    required property int index
                    readonly property int day: Math.floor(index / 5) + 1
                    readonly property string field: ["dag", "stand_laag_1", "stand_laag_2",
                                                     "stand_hoog_1", "stand_hoog_2"][index % 5]

                    objectName: ["lblGetijDag", "lblStandLaag1_", "lblStandLaag2_", "lblStandHoog1_",
                                 "lblStandHoog2_"][index % 5] + day
                    styleName: index % 5 === 0 ? "WeerKop" : "WeerWaarde"
                    text: root.tides[day - 1][field] ?? ""
                    horizontalAlignment: index % 5 === 0 ? Text.AlignLeft : Text.AlignHCenter
                    Layout.preferredWidth: (index % 5 === 0 ? 4 : 3) * root.columnWidth
                }
            }
        }
    }
}
