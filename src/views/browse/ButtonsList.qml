import QtQuick
import QtQuick.Layouts
import Kelvaro

// The list screens' footer: the filter and search buttons above the footer strip.
FooterBar {
    id: root

    required property ContentListMediator mediator

    givenHeight: Theme.duByClass(125, 140, 190)

    CustomButton {
        objectName: "btnFilter"
        text: "Filteren"
        iconName: "filter_alt"
        visible: root.mediator.buttonFilterShown

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onClicked: root.mediator.btnFilterClick()
    }

    Item {
        objectName: "midSpacer"
        visible: root.mediator.buttonFilterShown && root.mediator.buttonSearchShown

        Layout.preferredWidth: Theme.gap
    }

    CustomButton {
        objectName: "_btnPeriode"
        text: "Periode"
        iconName: "date_range"
        attention: true
        visible: root.mediator.buttonPeriodeShown

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onClicked: root.mediator.btnPeriodeClick()
    }

    Item {
        objectName: "periodeSpacer"
        visible: root.mediator.buttonPeriodeShown

        Layout.preferredWidth: Theme.gap
    }

    CustomButton {
        objectName: "btnSearch"
        text: "Zoeken"
        iconName: "search"
        visible: root.mediator.buttonSearchShown

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onClicked: root.mediator.btnSearchClick()
    }
}
