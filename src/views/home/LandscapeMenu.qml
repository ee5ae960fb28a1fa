import QtQuick
import Kelvaro

// The arrangement of the main menu on a turned device: one per device class.
Column {
    id: rows

    required property var categoryTiles
    required property var evenementTiles
    required property MainMenuMediator mediator

    // Plain phones offer the special events upright only.
    readonly property string tileSuffix: Stage.tablet ? "LandscapeTablet"
                                         : Stage.deviceClass === "PhoneHiRes" ? "LandscapePhoneHiRes" : "Landscape"
    readonly property string buttonSuffix: tileSuffix === "Landscape" ? "LandscapePhone" : tileSuffix
    readonly property var numbers: Stage.tablet
        ? { cell: [400, 350], gap: [60, 30], columns: 6, rowGap: 40 }
        : tileSuffix === "LandscapePhoneHiRes" ? { cell: [250, 220], gap: [20, 20], columns: 6, rowGap: 30 }
                                               : { cell: [0, 0], gap: [20, 20], columns: 5, rowGap: 20 }

    spacing: Theme.du(numbers.rowGap)

    MenuGrid {
        cellHeight: Theme.du(rows.numbers.cell[1])
        cellWidth: Theme.du(rows.numbers.cell[0])
        columnSpacing: Theme.du(rows.numbers.gap[0])
        columns: rows.numbers.columns
        mediator: rows.mediator
        rowSpacing: Theme.du(rows.numbers.gap[1])
        suffix: rows.tileSuffix
        tiles: rows.tileSuffix === "Landscape" ? rows.categoryTiles
                                                 : rows.categoryTiles.concat(rows.evenementTiles)
        viewState: Stage.viewState
    }

    QuickButtons {
        gap: Theme.du(rows.numbers.rowGap)
        mediator: rows.mediator
        oneLine: true
        suffix: rows.buttonSuffix
        viewState: Stage.viewState
    }
}
