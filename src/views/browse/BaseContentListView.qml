import QtQuick
import Kelvaro

// The listings of one kind: the refresh status bar, the filter bar, the list and the footer buttons,
// with a view menu that the menu key opens.
ScreenView {
    id: root

    required property ContentListMediator mediator
    readonly property string hoofdcategorie_code: mediator.hoofdcategorie_code

    state: mediator.updating ? "updating" : "updated"
    states: [
        State { name: "updated" },
        State { name: "updating" }
    ]

    DatabaseUpdateInfo {
        id: updateInfo

        objectName: "DatabaseUpdateInfo"
        width: parent.width
        z: 1
        mediator: root.mediator.updateInfo
    }

    ContentFilterInfo {
        id: filterInfo

        objectName: "filterInfo"
        anchors.top: updateInfo.bottom
        width: parent.width
        mediator: root.mediator.filterInfo
    }

    ContentListView {
        objectName: "content"
        anchors.top: filterInfo.bottom
        anchors.bottom: buttons.top
        width: parent.width
        mediator: root.mediator
    }

    ButtonsList {
        id: buttons

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        mediator: root.mediator
    }

    ViewMenu {
        anchors.fill: parent
        items: root.mediator.viewMenu
        opened: root.mediator.viewMenuOpen
        z: 2

        onItemClicked: id => root.mediator.menuItemClick(id)
        onDismissed: root.mediator.closeViewMenu()
    }
}
