import QtQuick
import QtQuick.Layouts
import Kelvaro

// A search of the agenda between two days. It has no mediator of its own: whoever makes it
// opens and closes it through `mediator`, and hears what to search for from `searchRequested`.
PopupSkin {
    id: root

    required property PopupMediator mediator

    // The text, and the two days as DD-MM-YYYY; each may be empty.
    signal searchRequested(string text, string datumVanaf, string datumTot)

    frameWidth: Theme.duByClass(880, 1000, 1400)
    popup: root.mediator
    spacing: Theme.duByClass(30, 40, 50)

    onOpenedChanged: {
        if (opened)
            searchBar.takeFocus();
    }

    PopupHeader {
        iconName: "event"
        text: "Zoeken in de agenda"
    }

    SearchBar {
        id: searchBar

        objectName: "searchBar"
        onAccepted: btnSearch.clicked()
    }

    RowLayout {
        objectName: "grpDatums"
        spacing: Theme.gap

        Layout.fillWidth: true

        TextInputField {
            id: datumVan

            caption: "Van"
            captionName: "lblDatumVan"
            fieldName: "txtDatumVan"
            inputHints: Qt.ImhDate
            placeholder: "dd-mm-jjjj"
        }

        TextInputField {
            id: datumTot

            caption: "Tot en met"
            captionName: "lblDatumTot"
            fieldName: "txtDatumTot"
            inputHints: Qt.ImhDate
            placeholder: "dd-mm-jjjj"
        }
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
            id: btnSearch

            objectName: "btnSearch"
            iconName: "search"
            text: "Zoeken"
            onClicked: root.searchRequested(searchBar.text.trim(), datumVan.text, datumTot.text)
        }
    }
}
