import QtQuick
import QtQuick.Layouts
import Kelvaro

// The participant's contact data. A phone held sideways has room for the first lines only.
PopupSkin {
    id: root

    required property PopupContactMediator mediator
    readonly property bool brief: !Stage.tablet && !Stage.portrait
    readonly property var texts: mediator.texts

    objectName: "PopupContactView"
    frameWidth: Theme.duByClass(900, 1000, 1300)
    modal: false
    popup: mediator
    spacing: Theme.gap / 2

    PopupHeader {
        iconName: "contact_phone"
        text: "Contactgegevens"
    }

    ContactRow { field: "Email"; caption: "E-mail"; texts: root.texts }
    ContactRow { field: "Naam"; caption: "Naam"; texts: root.texts }
    ContactRow { field: "Adres"; caption: "Adres"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Plaats"; caption: "Plaats"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Postcode"; caption: "Postcode"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Land"; caption: "Land"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Telefoon"; caption: "Telefoon"; texts: root.texts }
    ContactRow { field: "Mobiel"; caption: "Mobiel"; texts: root.texts }
    ContactRow { field: "Website"; caption: "Website"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Twitter"; caption: "Twitter"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "Facebook"; caption: "Facebook"; texts: root.texts; visible: !root.brief }
    ContactRow { field: "GooglePlus"; caption: "Google+"; texts: root.texts; visible: !root.brief }

    RowLayout {
        objectName: "groupButtons"
        spacing: Theme.gap

        Layout.topMargin: Theme.gap / 2

        LinkButton { objectName: "btnTelefoon"; iconName: "call"; label: "Bellen"; mediator: root.mediator }
        LinkButton { objectName: "btnMobiel"; iconName: "smartphone"; label: "Mobiel bellen"; mediator: root.mediator }
        LinkButton { objectName: "btnWebsite"; iconName: "language"; label: "Website openen"; mediator: root.mediator }
        LinkButton { objectName: "btnFacebook"; iconName: "thumb_up"; label: "Facebook openen"; mediator: root.mediator }
        LinkButton { objectName: "btnTwitter"; iconName: "tag"; label: "Twitter openen"; mediator: root.mediator }
        LinkButton { objectName: "btnGooglePlus"; iconName: "add_circle_outline"; label: "Google+ openen"; mediator: root.mediator }
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
