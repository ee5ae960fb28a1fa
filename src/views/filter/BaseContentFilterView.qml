pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The in-list filter popup: its choosers in the order they were added, then Annuleren and
// Filteren.
PopupSkin {
    id: root

    required property ContentFilterMediator mediator

    frameWidth: Theme.duByClass(860, 980, 1300)
    popup: root.mediator
    spacing: Theme.duByClass(24, 30, 44)

    PopupHeader {
        iconName: "filter_alt"
        text: "Filteren van de Vermeldingen"
    }

    ColumnLayout {
        objectName: "vGroupFilters"
        spacing: Theme.gap

        Layout.fillWidth: true

        Repeater {
            model: root.mediator.choosers

            FilterChooser {
                id: chooserItem

                required property shownChooser modelData

                objectName: modelData.name
                chooser: modelData
                onToggled: root.mediator.toggleChooser(chooserItem.modelData.name)
                onPicked: index => root.mediator.choose(chooserItem.modelData.name, index)
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Layout.fillWidth: true

        CustomButtonPopup {
            objectName: "btnCancel"
            styleName: "ButtonQuiet"
            text: "Annuleren"
            onClicked: root.mediator.btnCancelClick()
        }

        CustomButtonPopup {
            objectName: "btnFilter"
            iconName: "filter_alt"
            text: "Filteren"
            onClicked: root.mediator.btnFilterClick()
        }
    }
}
