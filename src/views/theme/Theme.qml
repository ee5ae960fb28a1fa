pragma Singleton
import QtQuick
import Kelvaro

// Colours, type, measures and the table of style names.
QtObject {
    id: theme

    readonly property color actionBar: "#C0D0F9"
    readonly property color actionBarLine: "#333333"
    readonly property color sea: "#1C5A96"
    readonly property color deepSea: "#12355B"
    readonly property color mist: "#E6EDFB"
    readonly property color sand: "#F8F2E5"
    readonly property color dune: "#E4D6B7"
    readonly property color sun: "#F4B840"
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#1B2733"
    readonly property color mutedInk: "#525E6B"
    readonly property color attention: "#B4491A"
    readonly property color danger: "#B3261E"
    readonly property color success: "#2B7034"
    readonly property color scrim: "#9912355B"
    readonly property color agendaRed: "#DD0000"

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"

    readonly property real gap: byClass(6, 8, 12)
    readonly property real margin: byClass(10, 12, 20)
    readonly property real radius: byClass(8, 8, 12)
    readonly property int slideDuration: 250
    readonly property int fadeDuration: 150

    // The place of a device class's size in a style's sizes.
    readonly property var sizeOrder: ({ "Phone": 0, "PhoneHiRes": 1, "Tablet": 2 })

    // A style has a size in logical pixels per device class. It may also have a weight, italic, a
    // color, a fill and a textDropShadow (see CSSDropShadowFilter).
    readonly property var styles: ({
        // Widgets
        "Button": { size: [12, 13, 17], weight: Font.DemiBold, color: card, fill: sea },
        "ButtonAttention": { size: [12, 13, 17], weight: Font.DemiBold, color: card, fill: attention },
        "ButtonQuiet": { size: [12, 13, 17], weight: Font.DemiBold, color: deepSea, fill: mist },
        "ActionButton": { size: [22, 24, 32], color: deepSea },
        "ActionButtonExit": { size: [21, 23, 31], color: deepSea },
        "PopupTitel": { size: [15, 17, 24], weight: Font.Bold, color: deepSea },
        "PopupLabel": { size: [12, 14, 19] },
        "PopupLabelBold": { size: [12, 14, 19], weight: Font.DemiBold },
        "PopupLabelSmall": { size: [11, 12, 15], color: mutedInk },
        "PopupLabelLarge": { size: [15, 17, 23] },
        "AlertLabel": { size: [12, 13, 16] },
        "ExceptionLabel": { size: [12, 13, 18] },
        "HeaderLabel": { size: [15, 17, 24], weight: Font.Bold, color: deepSea },
        "FooterLabel": { size: [8, 8, 13], color: mutedInk },
        "ViewMenuLabel": { size: [11, 12, 17], weight: Font.DemiBold, color: deepSea },
        "DatabaseUpdateLabel": { size: [10, 11, 15], color: deepSea },

        // Home
        "TileLabel": { size: [10, 11, 17], weight: Font.DemiBold, color: deepSea },
        "SplashTitle": { size: [40, 44, 72], weight: Font.Bold, color: card, textDropShadow: [2, 60, 0x12355B, 0.85] },
        "SplashSubTitle": { size: [18, 20, 32], weight: Font.DemiBold, color: card, textDropShadow: [2, 60, 0x12355B, 0.85] },
        "QuickButtonLabel": { size: [8, 8, 14], weight: Font.DemiBold, color: deepSea },

        // Lists and detail screens
        "MapLabel": { size: [10, 11, 15], weight: Font.DemiBold, color: deepSea },
        "ContentDetailCategorie": { size: [11, 12, 17], weight: Font.DemiBold, color: sea },
        "ContentDetailTitel": { size: [20, 22, 34], weight: Font.Bold, color: deepSea },
        "ContentDetailAdres": { size: [12, 13, 19], color: mutedInk },
        "ContentDetailSmall": { size: [11, 12, 17] },
        "ContentDetailKorteOmschrijving": { size: [14, 15, 22], weight: Font.DemiBold },
        "ContentDetailGeolokatie": { size: [14, 15, 22], weight: Font.DemiBold, color: deepSea },
        "ContentDetailGeolokatieSmall": { size: [11, 12, 16], color: mutedInk },
        "ContentDetailOmschrijving": { size: [13, 14, 20] },
        "ContentDetailFilm": { size: [11, 13, 18], weight: Font.DemiBold, color: card },
        "RowTitel": { size: [10, 12, 20], weight: Font.Bold, color: deepSea },
        "RowCategorie": { size: [10, 11, 17], weight: Font.Bold, color: sea },
        "RowAdres": { size: [11, 12, 18], color: mutedInk },
        "RowOmschrijving": { size: [10, 12, 20] },
        "RowDatum": { size: [8, 10, 15], color: mutedInk },
        "RowAfstand": { size: [13, 14, 17], weight: Font.Bold, color: sea },
        "RowAfstandInfo": { size: [10, 12, 15], color: mutedInk },

        // Selection and search
        "HeaderLijst": { size: [17, 19, 26], weight: Font.Bold, color: deepSea },
        "SelectieTitel": { size: [15, 18, 22], weight: Font.Bold, color: deepSea },
        "SelectieSubtitel": { size: [10, 14, 20], weight: Font.Bold, color: mutedInk },
        "DatumNaam": { size: [14, 16, 22], weight: Font.DemiBold, color: mutedInk },
        "DatumWaarde": { size: [16, 19, 26], weight: Font.Bold, color: deepSea },
        "FilterLabel": { size: [11, 13, 18], weight: Font.DemiBold, color: deepSea },
        "FilterLabelRemark": { size: [9, 11, 15], color: mutedInk },
        // The text fields of the search bar and of the forms.
        "TextInput": { size: [13, 15, 20] },
        "TextInputHint": { size: [12, 14, 19], color: mutedInk },

        // Contact
        "PopupFieldError": { size: [11, 12, 16], color: danger },
        // The given red keeps 4.5:1 only on a nearly black mark.
        "LastMinute": { size: [12, 14, 19], weight: Font.Bold, color: "#FF0000", fill: "#0B1520" },

        // Agenda and special events
        "RowAgendaDatum": { size: [10, 11, 17], weight: Font.Bold, color: agendaRed },
        "RowAgendaOmschrijving": { size: [10, 12, 20], color: "#444444" },
        "RowAgendaAfstand": { size: [13, 11, 17], weight: Font.Bold, color: agendaRed },
        "RowAgendaRoute": { size: [10, 12, 15], color: "#004080" },

        // Bus: the bus-stop and taxi rows
        "RowBushalteTitel": { size: [10, 10, 17], weight: Font.Bold, color: "#004080" },
        "RowBushalteOmschrijving": { size: [10, 10, 17], color: "#444444" },
        "RowBushalteVertrektijd": { size: [11, 10, 17], weight: Font.Bold, color: agendaRed },
        "RowBushalteAfstand": { size: [11, 10, 17], weight: Font.Bold, color: agendaRed },
        "RowTaxiTitel": { size: [10, 15, 20], weight: Font.Bold, color: "#004080" },
        "RowTaxiOmschrijving": { size: [10, 13, 17], color: "#444444" },
        "RowTaxiVertrektijd": { size: [10, 15, 17], weight: Font.Bold, color: agendaRed },
        "RowTaxiAfstand": { size: [13, 15, 17], weight: Font.Bold, color: agendaRed },

        // Weather and information
        "LabelHoofdtekstWeersvoorspelling": { size: [12, 14, 19] },
        "WeerTitel": { size: [17, 20, 28], weight: Font.Bold, color: deepSea },
        "WeerSubTitel": { size: [11, 12, 16], color: mutedInk },
        "WeerKop": { size: [11, 13, 18], weight: Font.DemiBold, color: deepSea },
        "WeerAanduiding": { size: [10, 12, 16], color: mutedInk },
        "WeerWaarde": { size: [11, 13, 18], weight: Font.DemiBold },
        "WeerGetij": { size: [11, 13, 18] },
        "TweetNaam": { size: [12, 13, 18], weight: Font.Bold },
        "TweetGebruiker": { size: [11, 12, 16], weight: Font.DemiBold, color: mutedInk },
        "TweetTijd": { size: [11, 12, 16], color: mutedInk },
        "TweetTekst": { size: [12, 13, 18] },
    })

    // The rows of the lists by their class: paddings and gap in design units per device class, and
    // the colours of the background when up and when selected, and of the separator.
    readonly property var rowStyles: ({
        "ContentRenderer": {
            paddingTop: [14, 20, 28], paddingLeft: [14, 20, 28], paddingRight: [14, 20, 28],
            paddingBottom: [14, 20, 28], horizontalGap: [18, 24, 32],
            background: card, backgroundSelected: mist, separator: dune
        },
        // Today's rows say by their tint whether a happening is still to start, under way or over.
        "ContentAgendaRenderer": {
            paddingTop: [14, 20, 28], paddingLeft: [14, 20, 28], paddingRight: [14, 20, 28],
            paddingBottom: [14, 20, 28], horizontalGap: [18, 24, 32],
            background: card, backgroundSelected: mist, separator: dune,
            backgroundMarkedGreen: "#EAF6EA", backgroundMarkedRed: "#FCEDEC",
            backgroundMarkedOrange: "#FDF1DE"
        },
        // The bus-stop and taxi rows. Their red lines keep 4.5:1 on the selected background too.
        "VervoerRenderer": {
            paddingTop: [14, 20, 28], paddingLeft: [14, 20, 28], paddingRight: [14, 20, 28],
            paddingBottom: [14, 20, 28], horizontalGap: [18, 24, 32],
            background: card, backgroundSelected: "#EEF3FC", separator: dune
        }
    })

    // Layout numbers are given for 480 dpi: a design unit is a third of a logical pixel.
    function du(units: real): real {
        return Math.round(units / 3)
    }

    // A row class's style for a device class, in logical pixels. A class that the table lacks
    // gives no paddings and a plain white row. A marked row takes its class's marked background
    // unless it is selected.
    function rowStyle(styleClass: string, deviceClass: string, selected: bool, marked: string): var {
        const given = theme.rowStyles[styleClass] ?? {}
        const index = Math.max(0, ["Phone", "PhoneHiRes", "Tablet"].indexOf(deviceClass))
        const measure = name => du((given[name] ?? [0, 0, 0])[index])
        return {
            paddingTop: measure("paddingTop"),
            paddingLeft: measure("paddingLeft"),
            paddingRight: measure("paddingRight"),
            paddingBottom: measure("paddingBottom"),
            horizontalGap: measure("horizontalGap"),
            background: (selected ? given.backgroundSelected
                                  : given["backgroundMarked" + marked] ?? given.background) ?? card,
            separator: given.separator ?? dune
        }
    }

    function byClass(phone: real, phoneHiRes: real, tablet: real): real {
        return Stage.tablet ? tablet : Stage.deviceClass === "PhoneHiRes" ? phoneHiRes : phone
    }

    // One of three numbers in design units, in logical pixels.
    function duByClass(phone: real, phoneHiRes: real, tablet: real): real {
        return du(byClass(phone, phoneHiRes, tablet))
    }

    // A style of the table at the size of a device class. A name that the table lacks gives the
    // plain text.
    function style(styleName: string, deviceClass: string): var {
        const given = theme.styles[styleName] ?? {}
        return Object.assign({
            pixelSize: (given.size ?? [12, 14, 19])[theme.sizeOrder[deviceClass]],
            weight: Font.Normal,
            italic: false,
            color: theme.ink
        }, given)
    }
}
