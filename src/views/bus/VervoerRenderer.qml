import QtQuick
import Kelvaro

// The row of a bus stop or a taxi company: the picture at the left; beside it the title, the three
// short texts and the next departures, one under the other; the distance right-aligned on the line
// that the family names. A text that does not fit its line goes on to the next rather than being cut
// off. A family gives its numbers per device class in design units, in `sizes`.
Item {
    id: row

    required property string titel
    required property string omschrijving1
    required property string omschrijving2
    required property string omschrijving3
    required property string vertrektijd
    required property string afstand
    required property var thumbnail
    required property bool selected

    property string deviceClass: "Phone"
    // The stem of the text styles, as "RowBushalte" in "RowBushalteTitelPhone".
    property string textStyle
    // Per device class: `picture` [width, height]; `afstandRight`, from the row's right edge to
    // the distance's; `afstandOnTitel`, else the distance stands beside short text 1; and for rows
    // with the continue arrow `continueBox` [width, height] and `continueLeft`, from the row's right
    // edge to the arrow's left edge.
    property var sizes: ({})
    // Whether the distance adds to the row's height.
    property bool heightCountsAfstand: true

    readonly property var size: sizes[deviceClass] ?? {}
    readonly property bool besideTitel: size.afstandOnTitel === true
    readonly property bool continueShown: size.continueBox !== undefined
    readonly property var rowStyle: Theme.rowStyle("VervoerRenderer", deviceClass, selected, "")
    readonly property real textX: rowStyle.paddingLeft + imageHolder.width + rowStyle.horizontalGap
    readonly property real textRight: continueShown ? imageContinueHolder.x - rowStyle.horizontalGap
                                                    : width - rowStyle.paddingRight

    width: ListView.view?.width ?? 0
    // The picture counts as well, so that a stop with few lines does not reach into the next row.
    height: Math.max(imageHolder.y + imageHolder.height, vertrektijdField.y + vertrektijdField.lineHeight,
                     heightCountsAfstand ? afstandField.y + afstandField.lineHeight : 0)
            + rowStyle.paddingBottom

    Accessible.name: titel
    Accessible.role: Accessible.Button

    // The line beside the distance ends before it, and the next begins below it. The lines are told
    // by their place, not by their height, so that no width waits on a height that waits on it.
    function lineWidth(beside: bool): real {
        return Math.max(0, (beside && afstandField.visible ? afstandField.x - rowStyle.horizontalGap
                                                           : textRight) - textX)
    }
    function below(field: RowField, beside: bool): real {
        const bottom = field.y + field.lineHeight
        return beside && afstandField.visible
               ? Math.max(bottom, afstandField.y + afstandField.lineHeight) : bottom
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.rowStyle.background
    }

    RowPicture {
        id: imageHolder

        x: row.rowStyle.paddingLeft
        y: row.rowStyle.paddingTop
        width: Theme.du(row.size.picture?.[0] ?? 0)
        height: Theme.du(row.size.picture?.[1] ?? 0)
        bytes: row.thumbnail
        frameWhenEmpty: true
    }

    RowField {
        id: titelField

        objectName: "titelField"
        x: row.textX
        y: row.rowStyle.paddingTop
        width: row.lineWidth(row.besideTitel)
        wrapMode: Text.Wrap
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Titel"
        text: row.titel
    }

    RowField {
        id: omschrijving1Field

        objectName: "omschrijving1Field"
        x: row.textX
        y: row.below(titelField, row.besideTitel)
        width: row.lineWidth(!row.besideTitel)
        wrapMode: Text.Wrap
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Omschrijving"
        text: row.omschrijving1
    }

    RowField {
        id: omschrijving2Field

        objectName: "omschrijving2Field"
        x: row.textX
        y: row.below(omschrijving1Field, !row.besideTitel)
        width: row.lineWidth(false)
        wrapMode: Text.Wrap
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Omschrijving"
        text: row.omschrijving2
    }

    RowField {
        id: omschrijving3Field

        objectName: "omschrijving3Field"
        x: row.textX
        y: omschrijving2Field.y + omschrijving2Field.lineHeight
        width: row.lineWidth(false)
        wrapMode: Text.Wrap
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Omschrijving"
        text: row.omschrijving3
    }

    RowField {
        id: vertrektijdField

        objectName: "vertrektijdField"
        x: row.textX
        y: omschrijving3Field.y + omschrijving3Field.lineHeight
        width: row.lineWidth(false)
        wrapMode: Text.Wrap
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Vertrektijd"
        text: row.vertrektijd
    }

    RowField {
        id: afstandField

        readonly property real rightEdge: row.width - Theme.du(row.size.afstandRight ?? 0)

        objectName: "afstandField"
        x: rightEdge - width
        y: row.besideTitel ? titelField.y : omschrijving1Field.y
        width: Math.min(implicitWidth, Math.max(0, rightEdge - row.textX))
        horizontalAlignment: Text.AlignRight
        deviceClass: row.deviceClass
        styleName: row.textStyle + "Afstand"
        text: row.afstand
    }

    RowContinue {
        id: imageContinueHolder

        x: row.width - Theme.du(row.size.continueLeft ?? 0)
        y: Math.round((row.height - Theme.du(50)) / 2)
        width: Theme.du(row.size.continueBox?.[0] ?? 0)
        height: Theme.du(row.size.continueBox?.[1] ?? 0)
        visible: row.continueShown
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: row.rowStyle.separator
    }
}
