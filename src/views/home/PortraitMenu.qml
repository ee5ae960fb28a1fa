import QtQuick
import Kelvaro

// The upright arrangement of the main menu, which the three device classes share.
Column {
    id: rows

    required property var categoryTiles
    required property var evenementTiles
    required property MainMenuMediator mediator

    readonly property bool hiRes: Stage.deviceClass === "PhoneHiRes"
    readonly property var numbers: Stage.tablet
        ? { width: 1500, cell: [450, 400], gap: [50, 40], spacers: [120, 180], rowGap: 80 }
        : hiRes ? { width: 850, cell: [250, 250], gap: [40, 40], spacers: [100, 100], rowGap: 30 }
                : { width: 800, cell: [250, 200], gap: [20, 20], spacers: [0, 25], rowGap: 20 }
    readonly property bool anyEvent: rows.evenementTiles.some(tile => tile.shown)

    spacing: 0

    MenuGrid {
        cellHeight: Theme.du(rows.numbers.cell[1])
        cellWidth: Theme.du(rows.numbers.cell[0])
        columnSpacing: Theme.du(rows.numbers.gap[0])
        columns: 3
        mediator: rows.mediator
        rowSpacing: Theme.du(rows.numbers.gap[1])
        suffix: ""
        tiles: rows.evenementTiles
        viewState: Stage.viewState
        visible: rows.anyEvent
    }

    Item {
        width: 1
        height: rows.anyEvent ? Theme.du(rows.numbers.spacers[0]) : 0
    }

    MenuGrid {
        cellHeight: Theme.du(rows.numbers.cell[1])
        cellWidth: Theme.du(rows.numbers.cell[0])
        columnSpacing: Theme.du(rows.numbers.gap[0])
        columns: 3
        mediator: rows.mediator
        rowSpacing: Theme.du(rows.numbers.gap[1])
        suffix: ""
        tiles: rows.categoryTiles
        viewState: Stage.viewState
    }

    Item {
        width: 1
        height: Theme.du(rows.numbers.spacers[1])
    }

    QuickButtons {
        gap: Theme.du(rows.numbers.rowGap)
        mediator: rows.mediator
        suffix: ""
        viewState: Stage.viewState
    }
}
