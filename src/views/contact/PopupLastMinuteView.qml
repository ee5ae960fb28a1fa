import QtQuick
import Kelvaro

// An accommodation's last-minute deal: when it is free, for which stays, and from what price.
PopupSkin {
    id: root

    required property PopupLastMinuteMediator mediator
    readonly property textsByName texts: root.mediator.texts
    readonly property real captionWidth: Math.max(periode.captionNeeds, verblijf.captionNeeds,
                                                prijs.captionNeeds)

    objectName: "PopupLastMinuteView"
    frameWidth: Theme.duByClass(900, 1000, 1800)
    modal: false
    popup: mediator

    PopupHeader {
        iconName: "schedule"
        iconColor: Theme.attention
        text: "Last minute"
    }

    DealLine {
        id: periode

        captionWidth: root.captionWidth
        objectName: "grpPeriode"
        captionName: "lblPeriode"
        caption: "Vrij van"
        valueName: "txtPeriode"
        value: root.texts.of("txtPeriode")
    }

    DealLine {
        id: verblijf

        captionWidth: root.captionWidth
        captionName: "lblBeschikbaarheid"
        caption: "Verblijf"
        valueName: "txtBeschikbaarheid"
        value: root.texts.of("txtBeschikbaarheid")
    }

    DealLine {
        id: prijs

        captionWidth: root.captionWidth
        objectName: "grpPrijsVoor"
        captionName: "lblPrijsVanaf"
        caption: root.texts.of("lblPrijsVanaf")
        valueName: "txtPrijsVanaf"
        value: root.texts.of("txtPrijsVanaf")
    }

    CustomLabel {
        objectName: "txtOmschrijving"
        text: root.texts.of("txtOmschrijving")
        textFormat: Text.PlainText
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
