pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelvaro

// The slides of a special event by title, under the event's index title.
ScreenView {
    id: root

    required property ContentEvenementIndexMediator mediator

    objectName: "ContentEvenementIndexView"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SelectieHeader {
            label: root.mediator.titel

            Layout.fillWidth: true
        }

        ListView {
            objectName: "list"
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            delegate: root.mediator.rowClass === "TabletContentEvenementIndexRenderer" ? tabletRow
                    : root.mediator.rowClass === "PhoneHiResContentEvenementIndexRenderer" ? hiResRow
                    : phoneRow
            model: root.mediator.list
            reuseItems: true

            Layout.fillHeight: true
            Layout.fillWidth: true

            T.ScrollBar.vertical: ThinScrollBar {}
        }

        ButtonsEvenementIndex {
            objectName: "buttons"

            Layout.fillWidth: true

            onClose: root.mediator.close()
        }
    }

    Component {
        id: phoneRow

        PhoneContentEvenementIndexRenderer {
            onClicked: root.mediator.choose(index)
        }
    }

    Component {
        id: hiResRow

        PhoneHiResContentEvenementIndexRenderer {
            onClicked: root.mediator.choose(index)
        }
    }

    Component {
        id: tabletRow

        TabletContentEvenementIndexRenderer {
            onClicked: root.mediator.choose(index)
        }
    }
}
