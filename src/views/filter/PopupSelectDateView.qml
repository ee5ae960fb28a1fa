import QtQuick
import QtQuick.Layouts
import Kelvaro

// A day to choose, from today on.
PopupSkin {
    id: root

    required property PopupSelectDateMediator mediator

    frameWidth: Theme.duByClass(800, 900, 1100)
    popup: root.mediator
    spacing: Theme.duByClass(30, 40, 50)

    PopupHeader {
        iconName: "event"
        text: "Kies een datum"
    }

    RowLayout {
        objectName: "ds"
        spacing: Theme.gap

        Layout.fillWidth: true

        DateSpinnerColumn {
            objectName: "dag"
            canGoDown: !root.mediator.earliest
            unit: "Dag"
            value: root.mediator.dag
            onStepped: by => root.mediator.stepDag(by)

            Layout.fillWidth: true
            Layout.preferredWidth: 2
        }

        DateSpinnerColumn {
            objectName: "maand"
            canGoDown: !root.mediator.earliest
            unit: "Maand"
            value: root.mediator.maand
            onStepped: by => root.mediator.stepMaand(by)

            Layout.fillWidth: true
            Layout.preferredWidth: 4
        }

        DateSpinnerColumn {
            objectName: "jaar"
            canGoDown: !root.mediator.earliest
            unit: "Jaar"
            value: root.mediator.jaar
            onStepped: by => root.mediator.stepJaar(by)

            Layout.fillWidth: true
            Layout.preferredWidth: 3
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
            objectName: "btnSelect"
            text: "Kiezen"
            onClicked: root.mediator.select()
        }
    }
}
