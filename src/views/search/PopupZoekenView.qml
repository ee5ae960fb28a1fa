import QtQuick
import QtQuick.Layouts
import Kelvaro

// Where a search begins: what it covers follows from the screen that opened it.
PopupSkin {
    id: root

    required property PopupZoekenMediator mediator

    frameWidth: Theme.duByClass(880, 1000, 1400)
    popup: root.mediator
    spacing: Theme.duByClass(30, 40, 50)

    onOpenedChanged: {
        if (opened)
            searchBar.takeFocus();
    }

    PopupHeader {
        iconName: "search"
        text: "Zoeken"
    }

    SearchBar {
        id: searchBar

        objectName: "searchBar"
        text: root.mediator.text
        onTextChanged: root.mediator.text = text
        onAccepted: root.mediator.search()
    }

    RowLayout {
        spacing: Theme.gap

        Layout.fillWidth: true

        CustomButtonPopup {
            objectName: "btnCancel"
            styleName: "ButtonQuiet"
            text: "Annuleren"
            onClicked: root.mediator.close()
        }

        CustomButtonPopup {
            objectName: "btnSearch"
            iconName: "search"
            text: "Zoeken"
            onClicked: root.mediator.search()
        }
    }
}
