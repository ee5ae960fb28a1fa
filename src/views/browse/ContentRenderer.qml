import QtQuick
import Kelvaro

// The row of one listing: the thumbnail at the left, the title, category, address and short texts
// beside it, the distance at the right below them and the continue arrow at the right edge. The
// device rows give the sizes in design units; the row's style gives paddings and pictures.
Item {
    id: row

    required property string titel
    required property string categorie
    required property string adres
    required property string omschrijving1
    required property string omschrijving1Style
    required property string omschrijving2
    required property string omschrijving3
    required property string afstand
    required property string afstandInfo
    required property var thumbnail
    required property bool selected
    required property string marked

    property string deviceClass: "Phone"
    property string styleClass: "ContentRenderer"
    // The styles of the lines that a row family sets apart.
    property string categorieStyle: "RowCategorie"
    property string omschrijvingStyle: "RowOmschrijving"
    property string afstandStyle: "RowAfstand"
    property string afstandInfoStyle: "RowAfstandInfo"
    property int thumbnailWidth: 155
    property int thumbnailHeight: 120
    property int continueWidth: 25
    property int continueHeight: 60
    // From the row's right edge to the continue arrow's left edge.
    property int continueOffset: 25

    readonly property var rowStyle: Theme.rowStyle(styleClass, deviceClass, selected, marked)
    readonly property real textX: rowStyle.paddingLeft + imageHolder.width + rowStyle.horizontalGap
    readonly property real textWidth: Math.max(0, imageContinueHolder.x - rowStyle.horizontalGap - textX)
    readonly property real y3: omschrijving3Field.y + omschrijving3Field.lineHeight

    width: ListView.view?.width ?? 0
    height: Math.max(afstandInfoField.y + afstandInfoField.lineHeight,
                     afstandField.y + afstandField.lineHeight) + rowStyle.paddingBottom

    Accessible.name: titel
    Accessible.role: Accessible.Button

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.rowStyle.background
    }

    RowPicture {
        id: imageHolder

        x: row.rowStyle.paddingLeft
        y: row.rowStyle.paddingTop
        width: Theme.du(row.thumbnailWidth)
        height: Theme.du(row.thumbnailHeight)
        bytes: row.thumbnail
    }

    RowField {
        id: titelField

        objectName: "titelField"
        x: row.textX
        y: row.rowStyle.paddingTop
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: "RowTitel"
        text: row.titel
    }

    RowField {
        id: categorieField

        objectName: "categorieField"
        x: row.textX
        y: titelField.y + titelField.lineHeight
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: row.categorieStyle
        text: row.categorie
    }

    RowField {
        id: adresField

        objectName: "adresField"
        x: row.textX
        y: categorieField.y + categorieField.lineHeight
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: "RowAdres"
        text: row.adres
    }

    // A line whose style has a fill, such as the last-minute mark, stands on a mark as wide as it.
    Rectangle {
        x: omschrijving1Field.x - Theme.gap / 2
        y: omschrijving1Field.y
        width: omschrijving1Field.contentWidth + Theme.gap
        height: omschrijving1Field.height
        color: omschrijving1Field.textStyle.fill ?? "transparent"
        radius: Theme.radius / 2
        visible: omschrijving1Field.visible && omschrijving1Field.textStyle.fill !== undefined
    }

    RowField {
        id: omschrijving1Field

        objectName: "omschrijving1Field"
        x: row.textX
        y: adresField.y + adresField.lineHeight
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: row.omschrijving1Style || row.omschrijvingStyle
        text: row.omschrijving1
    }

    RowField {
        id: omschrijving2Field

        objectName: "omschrijving2Field"
        x: row.textX
        y: omschrijving1Field.y + omschrijving1Field.lineHeight
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: row.omschrijvingStyle
        text: row.omschrijving2
    }

    RowField {
        id: omschrijving3Field

        objectName: "omschrijving3Field"
        x: row.textX
        y: omschrijving2Field.y + omschrijving2Field.lineHeight
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: row.omschrijvingStyle
        text: row.omschrijving3
    }

    RowField {
        id: afstandInfoField

        objectName: "afstandInfoField"
        x: row.textX
        y: row.y3
        width: row.textWidth
        deviceClass: row.deviceClass
        styleName: row.afstandInfoStyle
        text: row.afstandInfo
    }

    RowField {
        id: afstandField

        objectName: "afstandField"
        x: row.width - width - Theme.du(20)
        y: Math.max(row.y3, imageHolder.y + imageHolder.height)
        width: Math.min(implicitWidth, row.width - row.textX - Theme.du(20))
        horizontalAlignment: Text.AlignRight
        deviceClass: row.deviceClass
        styleName: row.afstandStyle
        text: row.afstand
    }

    RowContinue {
        id: imageContinueHolder

        x: row.width - Theme.du(row.continueOffset)
        y: Math.round((row.height - Theme.du(50)) / 2)
        width: Theme.du(row.continueWidth)
        height: Theme.du(row.continueHeight)
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: row.rowStyle.separator
    }
}
