import QtQuick
import QtQuick.Layouts
import Kelvaro

// The kinds that carry offers, each a tile that opens its current offers.
PopupSkin {
    id: menu

    required property PopupVoordeelMenuMediator mediator

    objectName: "PopupVoordeelMenuView"
    frameWidth: Theme.duByClass(900, 1000, 1800)
    popup: mediator

    PopupHeader {
        iconName: "local_offer"
        iconColor: Theme.attention
        text: "Aanbiedingen"
    }

    GridLayout {
        objectName: "tileGroup"
        columnSpacing: Theme.gap
        columns: 3

        Layout.alignment: Qt.AlignHCenter

        VoordeelTile {
            objectName: "btnEtenEnDrinken"
            mediator: menu.mediator
        }

        VoordeelTile {
            objectName: "btnWinkelen"
            mediator: menu.mediator
        }

        VoordeelTile {
            objectName: "btnBedrijven"
            mediator: menu.mediator
        }
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: menu.mediator.close()
    }
}
