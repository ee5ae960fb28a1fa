import QtQuick
import QtQuick.Layouts
import Kelvaro

// A listing's current offer: what, from when to when, and for how much.
PopupSkin {
    id: root

    required property PopupAanbiedingMediator mediator
    readonly property textsByName texts: root.mediator.texts
    readonly property real captionWidth: Math.max(datumVan.captionNeeds, datumTot.captionNeeds,
                                                prijsVan.captionNeeds, prijsNu.captionNeeds)

    objectName: "PopupAanbiedingView"
    frameWidth: Theme.duByClass(900, 1000, 1800)
    modal: false
    popup: mediator

    PopupHeader {
        iconName: "local_offer"
        iconColor: Theme.attention
        text: "Aanbieding"
        titleName: "lblHeader"
    }

    RowLayout {
        spacing: Theme.margin

        Layout.fillWidth: true

        CustomImage {
            objectName: "image"
            bytes: root.mediator.picture
            shown: root.mediator.hasPicture
            implicitWidth: Theme.duByClass(220, 260, 360)
            implicitHeight: Theme.duByClass(150, 180, 240)

            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: Theme.gap / 2

            Layout.fillWidth: true

            CustomLabel {
                objectName: "lblTitel"
                large: true
                text: root.texts.of("lblTitel")
                textFormat: Text.PlainText
            }

            // The description keeps a fixed height, and scrolls when it says more.
            Scroller {
                Layout.fillHeight: false
                Layout.maximumHeight: Theme.duByClass(200, 220, 260)

                CustomLabel {
                    objectName: "lblOmschrijving"
                    text: root.texts.of("lblOmschrijving")
                    textFormat: Text.PlainText
                }
            }
        }
    }

    DealLine {
        id: datumVan

        captionWidth: root.captionWidth
        captionName: "lblDatumVan"
        caption: "Geldig van"
        valueName: "lblDatumStart"
        value: root.texts.of("lblDatumStart")
    }

    DealLine {
        id: datumTot

        captionWidth: root.captionWidth
        captionName: "lblDatumTot"
        caption: "Tot en met"
        valueName: "lblDatumEinde"
        value: root.texts.of("lblDatumEinde")
    }

    DealLine {
        id: prijsVan

        captionWidth: root.captionWidth
        captionName: "lblPrijsVanaf"
        caption: "Normale prijs"
        valueName: "lblPrijsVan"
        value: root.texts.of("lblPrijsVan")
    }

    DealLine {
        id: prijsNu

        captionWidth: root.captionWidth
        captionName: "lblPrijsNu"
        caption: "Nu voor"
        valueName: "lblPrijsVoor"
        value: root.texts.of("lblPrijsVoor")
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
