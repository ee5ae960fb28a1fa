pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// One drop-down chooser: a button with the current choice, and below it, while open, the list.
ColumnLayout {
    id: root

    required property shownChooser chooser
    readonly property var captions: ({
        "filterSubcategorie": "Kies Categorie",
        "filterLokatie": "Kies Lokatie",
        "filterIndeling": "Kies Indeling",
        "filterPeriode": "Kies Periode"
    })

    signal toggled
    signal picked(int index)

    spacing: Theme.gap / 2

    Layout.fillWidth: true

    CustomButton {
        objectName: "btnPick"
        iconName: root.chooser.open ? "expand_less" : "expand_more"
        styleName: "ButtonQuiet"
        text: root.chooser.label || root.captions[root.chooser.name] || ""

        Layout.fillWidth: true

        onClicked: root.toggled()
    }

    Rectangle {
        border.color: Theme.dune
        color: Theme.card
        implicitHeight: Math.min(items.contentHeight, Theme.duByClass(420, 520, 640))
        radius: Theme.radius
        visible: root.chooser.open

        Layout.fillWidth: true

        Scroller {
            id: items

            objectName: "list"
            anchors.fill: parent
            spacing: 0

                Repeater {
                    model: root.chooser.items

                    StyledText {
                        id: item

                        required property string modelData
                        required property int index

                        objectName: "item"
                        padding: Theme.gap
                        text: modelData

                        Layout.fillWidth: true

                        TapHandler { onTapped: root.picked(item.index) }
                    }
                }

                StyledText {
                    padding: Theme.gap
                    styleName: "PopupLabelSmall"
                    text: "Geen keuzes"
                    visible: root.chooser.items.length === 0
                }
        }
    }
}
