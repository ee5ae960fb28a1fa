pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The forecast of three days: a row per value, a column per day.
Card {
    id: root

    required property var days
    readonly property var rows: [
        { field: "datum", label: "Datum", name: "Datum" },
        { field: "kansOpZon", label: "Kans op zon", name: "KansOpZon" },
        { field: "kansOpNeerslag", label: "Kans op neerslag", name: "KansOpNeerslag" },
        { field: "maxTemp", label: "Max. temperatuur", name: "MaxTemp" },
        { field: "minTemp", label: "Min. temperatuur", name: "MinTemp" },
        { field: "windrichting", label: "Wind", name: "Windrichting" },
        { field: "zonsopkomst", label: "Zon op", name: "Zonsopkomst" },
        { field: "zonsondergang", label: "Zon onder", name: "Zonsondergang" }
    ]

    implicitHeight: grid.implicitHeight + 2 * Theme.margin

    // The captions take a little more than a day's column.
    readonly property real columnWidth: (grid.width - 3 * grid.columnSpacing) / 10.3

    GridLayout {
        id: grid

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Item {
            implicitHeight: 1
            Layout.preferredWidth: 3.4 * root.columnWidth
        }

        Repeater {
            model: 3

            StyledText {
                required property int index

                objectName: "lblDag" + (index + 1)
                styleName: "WeerKop"
                text: root.days[index].dag
                horizontalAlignment: Text.AlignHCenter
                // A long day's name shrinks a little rather than lose its end.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(textStyle.pixelSize * 0.75)
                Layout.preferredWidth: 2.3 * root.columnWidth
            }
        }

        Repeater {
            model: root.rows.length * 4

            StyledText {
                required property int index
                readonly property var row: root.rows[Math.floor(index / 4)]
                readonly property int day: index % 4

                objectName: day === 0 ? "lblAanduiding" + row.name
                                      : row.name === "Datum" ? "lblDatum" + day : "lblDag" + day + row.name
                styleName: day === 0 || row.name === "Datum" ? "WeerAanduiding" : "WeerWaarde"
                text: day === 0 ? row.label : root.days[day - 1][row.field]
                horizontalAlignment: day === 0 ? Text.AlignLeft : Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(textStyle.pixelSize * 0.75)
                Layout.preferredWidth: (day === 0 ? 3.4 : 2.3) * root.columnWidth
            }
        }
    }
}
