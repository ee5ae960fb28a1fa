import QtQuick
import Kelvaro

// The app's own picture of a tile, by its name: a symbol on a coloured field and the Dutch name.
Rectangle {
    id: root

    property string picture
    readonly property var artwork: ({
        "IMG_AGENDA": { icon: "event", name: "Agenda", tint: "#C2571A" },
        "IMG_OVERNACHTEN": { icon: "cottage", name: "Overnachten", tint: Theme.sea },
        "IMG_ETEN_EN_DRINKEN": { icon: "restaurant", name: "Eten & drinken", tint: "#9C3D2E" },
        "IMG_OVER_VORLA": { icon: "map", name: "Over Vorla", tint: "#2E6B4F" },
        "IMG_WAT_TE_DOEN": { icon: "sailing", name: "Wat te doen", tint: "#1F6F8B" },
        "IMG_WINKELEN": { icon: "shopping_bag", name: "Winkelen", tint: "#7A4E9C" },
        "IMG_BEDRIJVEN_OVERIG": { icon: "storefront", name: "Bedrijven", tint: "#5B6770" },
        "IMG_HULPDIENSTEN": { icon: "local_hospital", name: "Hulpdiensten", tint: Theme.danger },
        "IMG_ZOEKEN": { icon: "search", name: "Zoeken", tint: Theme.deepSea },
        "IMG_LAST_MINUTES": { icon: "timer", name: "Last minutes", tint: "#C2571A" },
        "IMG_VOORDEEL": { icon: "local_offer", name: "Voordeel", tint: Theme.success },
        "IMG_VORLA_CULINAIR": { icon: "celebration", name: "Vorla Culinair", tint: "#9C3D2E" }
    })
    readonly property var look: artwork[picture] ?? null

    color: Theme.card
    radius: Theme.radius
    visible: look !== null

    Rectangle {
        id: field

        x: Theme.byClass(4, 4, 8)
        y: x
        width: parent.width - 2 * x
        height: parent.height - caption.height - 2 * x
        color: root.look?.tint ?? "transparent"
        radius: Theme.radius - x / 2

        Icon {
            anchors.centerIn: parent
            color: Theme.card
            name: root.look?.icon ?? ""
            size: Math.min(parent.width, parent.height) * 0.62
        }
    }

    StyledText {
        id: caption

        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(parent.height * 0.3)
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Math.round(textStyle.pixelSize * 0.75)
        styleName: "TileLabel"
        text: root.look?.name ?? ""
        verticalAlignment: Text.AlignVCenter
    }
}
