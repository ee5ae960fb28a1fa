pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The participant's contact data. A phone held sideways has room for the first lines only.
PopupSkin {
    id: root

    required property PopupContactMediator mediator
    readonly property bool brief: !Stage.tablet && !Stage.portrait
    readonly property textsByName texts: mediator.texts
    // Top to bottom; a phone held sideways shows the brief rows only.
    readonly property var rows: [
        { field: "Email", caption: "E-mail", brief: true },
        { field: "Naam", caption: "Naam", brief: true },
        { field: "Adres", caption: "Adres", brief: false },
        { field: "Plaats", caption: "Plaats", brief: false },
        { field: "Postcode", caption: "Postcode", brief: false },
        { field: "Land", caption: "Land", brief: false },
        { field: "Telefoon", caption: "Telefoon", brief: true },
        { field: "Mobiel", caption: "Mobiel", brief: true },
        { field: "Website", caption: "Website", brief: false },
        { field: "Twitter", caption: "Twitter", brief: false },
        { field: "Facebook", caption: "Facebook", brief: false },
        { field: "GooglePlus", caption: "Google+", brief: false }
    ]
    // The widest caption, and a little room.
    readonly property real captionWidth:
        Math.ceil(Math.max(...rows.map(row => captionFont.advanceWidth(row.caption)))) + Theme.gap

    objectName: "PopupContactView"
    frameWidth: Theme.duByClass(900, 1000, 1800)
    modal: false
    popup: mediator
    spacing: Theme.gap / 2

    FontMetrics {
        id: captionFont

        font.family: Theme.fontFamily
        font.pixelSize: Theme.style("PopupLabelBold", Stage.deviceClass).pixelSize
        font.weight: Theme.style("PopupLabelBold", Stage.deviceClass).weight
    }

    PopupHeader {
        iconName: "contact_phone"
        text: "Contactgegevens"
    }

    Repeater {
        model: root.rows

        ContactRow {
            required property var modelData

            caption: modelData.caption
            captionWidth: root.captionWidth
            field: modelData.field
            texts: root.texts
            visible: modelData.brief || !root.brief
        }
    }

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
