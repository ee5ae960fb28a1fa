pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelvaro

// What the selection screens with a list share: the heading, the rows of the device class and the
// footer bar.
ScreenView {
    id: root

    required property ContentSelectieListMediator mediator
    // The layout's words, where the mediator gives none.
    property string heading

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SelectieHeader {
            label: root.mediator.titel || root.heading

            Layout.fillWidth: true
        }

        ListView {
            id: list

            objectName: "list"
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            delegate: root.mediator.rowClass === "TabletContentSelectieRenderer" ? tabletRow
                    : root.mediator.rowClass === "PhoneHiResContentSelectieRenderer" ? hiResRow
                    : phoneRow
            model: root.mediator.list
            reuseItems: true

            Layout.fillHeight: true
            Layout.fillWidth: true

            T.ScrollBar.vertical: ThinScrollBar {}
        }

        ButtonsSelection {
            objectName: "buttons"

            Layout.fillWidth: true
        }
    }

    Component {
        id: phoneRow

        PhoneContentSelectieRenderer {
            selected: index === root.mediator.selectedIndex
            onClicked: root.mediator.select(index)
        }
    }

    Component {
        id: hiResRow

        PhoneHiResContentSelectieRenderer {
            selected: index === root.mediator.selectedIndex
            onClicked: root.mediator.select(index)
        }
    }

    Component {
        id: tabletRow

        TabletContentSelectieRenderer {
            selected: index === root.mediator.selectedIndex
            onClicked: root.mediator.select(index)
        }
    }
}
