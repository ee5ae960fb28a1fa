pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// What the bus-hopper is, and a sketch of its stops.
Flickable {
    id: root

    clip: true
    contentHeight: column.implicitHeight + 2 * Theme.margin
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        x: (root.width - width) / 2
        y: Theme.margin
        width: Math.min(root.width - 2 * Theme.margin, Theme.duByClass(1100, 1300, 1800))
        spacing: Theme.margin

        StyledText {
            objectName: "txtInfoVorlaHopper"
            styleName: "PopupLabel"
            text: "De Vorlahopper rijdt het hele jaar tussen de vuurtoren en Kooiburen, langs alle "
                  + "dorpen en de veerhaven. In de zomer rijdt hij elk half uur, ook 's avonds. "
                  + "Instappen kan bij elke halte met dit bord; betalen doet u bij de chauffeur."
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // HALTEKAART: the line past its stops, drawn rather than photographed.
        Card {
            implicitHeight: Theme.duByClass(220, 260, 360)
            Layout.fillWidth: true

            Rectangle {
                id: route

                x: Theme.margin * 2
                // The pins stand on the line; both together sit in the middle.
                y: (parent.height + Theme.duByClass(60, 70, 90)) / 2 - height / 2
                width: parent.width - 4 * Theme.margin
                height: Theme.byClass(4, 5, 7)
                radius: height / 2
                color: "#6F58FF"
            }

            Repeater {
                model: 10

                BusstopMarker {
                    required property int index

                    x: route.x + index * (route.width / 9) - width / 2
                    y: route.y - height + route.height / 2
                    size: Theme.duByClass(60, 70, 90)
                    colour: ["purple", "red", "green", "red", "blue", "blue", "green", "red", "purple", "purple"][index]
                }
            }
        }
    }
}
