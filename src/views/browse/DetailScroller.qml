import QtQuick
import QtQuick.Layouts
import Kelvaro

// The scrolling body of a detail screen: category, title, address, the not-registered notice,
// the short description, the pictures, the call and route rows, the long description and the film.
InitialFadeScrollerSkin {
    id: root

    required property ContentDetailMediator mediator
    readonly property real descriptionWidth: Stage.tablet ? (Stage.portrait ? 0.9 : 0.7) : 1
    readonly property real gap: Theme.duByClass(20, 20, 50)

    spacing: 0

    component Gap: Item {
        property real size

        width: 1
        height: size
    }

    component Line: Rectangle {
        width: parent.width
        height: 1
        color: Theme.dune
    }

    component Paragraph: StyledText {
        elide: Text.ElideNone
        visible: text
        width: parent.width
        wrapMode: Text.Wrap
    }

    Column {
        objectName: "groupMain"

        Layout.fillWidth: true

        Gap { size: Theme.duByClass(20, 35, 70) - root.padding }

        Paragraph {
            objectName: "lblCategorie"
            styleName: "ContentDetailCategorie"
            text: root.mediator.categorie
        }

        Gap { size: Theme.duByClass(20, 30, 80) / 2 }

        Paragraph {
            objectName: "lblTitel"
            width: Stage.deviceClass === "Phone" ? parent.width
                                                 : Math.min(parent.width, Theme.duByClass(0, 1000, 1600))
            styleName: "ContentDetailTitel"
            text: root.mediator.titel
        }

        Paragraph {
            objectName: "lblAdres"
            styleName: "ContentDetailAdres"
            text: root.mediator.adres
        }

        Gap { size: Theme.duByClass(20, 30, 80); visible: notice.visible }

        Card {
            id: notice

            objectName: "groupMeldingNietGeregistreerd"
            width: parent.width
            height: noticeColumn.height + 2 * Theme.margin
            color: Theme.mist
            visible: root.mediator.noticeShown

            Column {
                id: noticeColumn

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.duByClass(20, 20, 30)

                Paragraph {
                    styleName: "ContentDetailSmall"
                    text: "Deze ondernemer is nog niet aangesloten bij Kelvaro, en zijn gegevens "
                          + "kunnen verouderd zijn. Stuur hem een bericht: dan weet hij dat u hem "
                          + "zoekt, en kan hij u antwoorden."
                }

                CustomButton {
                    objectName: "btnSendMail"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(Theme.duByClass(700, 900, 1200), parent.width)
                    text: "Stuur een bericht"
                    onClicked: root.mediator.sendMail()
                }
            }
        }

        Gap { size: Theme.duByClass(60, 100, 250) / 2 }

        Paragraph {
            objectName: "lblKorteOmschrijving"
            width: parent.width * root.descriptionWidth
            styleName: "ContentDetailKorteOmschrijving"
            text: root.mediator.korteOmschrijving
        }

        Gap { size: root.gap }

        Column {
            objectName: "vgroup1Images"
            width: parent.width
            spacing: root.gap
            bottomPadding: root.gap

            DetailPicture { objectName: "imgHoofdLarge"; mediator: root.mediator; room: parent.width; number: 0; large: true }
            DetailPicture { objectName: "imgHoofd"; mediator: root.mediator; room: parent.width; number: 0 }
            DetailPicture { objectName: "img1Large"; mediator: root.mediator; room: parent.width; number: 1; large: true }
            DetailPicture { objectName: "img1"; mediator: root.mediator; room: parent.width; number: 1 }
        }

        Line {}

        Gap { size: root.gap }

        DetailActionRow {
            objectName: "hgroupBelOns"
            width: parent.width
            iconName: "call"
            text: "Bel ons"
            visible: root.mediator.callShown
            onClicked: root.mediator.callParticipant()
        }

        Gap { size: root.gap; visible: root.mediator.callShown }

        DetailActionRow {
            objectName: "hgroupGeolokatie"
            width: parent.width
            iconName: "directions"
            enabled: root.mediator.routeEnabled
            info: enabled ? "Een kaart met de route ernaartoe" : "De kaart vraagt een netwerkverbinding"
            opacity: enabled ? 1 : 0.5
            text: "Route"
            onClicked: root.mediator.showRoute()
        }

        Gap { size: root.gap * 1.5 }

        Paragraph {
            objectName: "lblOmschrijving"
            width: parent.width * root.descriptionWidth
            styleName: "ContentDetailOmschrijving"
            text: root.mediator.omschrijving
        }

        Gap { size: root.gap }

        Line {}

        Column {
            objectName: "vgroup2Images"
            width: parent.width
            spacing: root.gap
            topPadding: root.gap
            bottomPadding: Theme.duByClass(60, 80, 150)

            DetailPicture { objectName: "img2Large"; mediator: root.mediator; room: parent.width; number: 2; large: true }
            DetailPicture { objectName: "img2"; mediator: root.mediator; room: parent.width; number: 2 }
            DetailPicture { objectName: "img3Large"; mediator: root.mediator; room: parent.width; number: 3; large: true }
            DetailPicture { objectName: "img3"; mediator: root.mediator; room: parent.width; number: 3 }

            CustomFilmButton {
                objectName: "imgYouTubeLarge"
                visible: root.mediator.filmShown
                onClicked: root.mediator.playFilm()
            }
        }
    }
}
