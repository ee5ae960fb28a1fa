import QtQuick
import Kelvaro

// The bus-hopper explained once more; it has nothing to mediate, and no control opens it.
ScreenView {
    required property ScreenMediator mediator

    objectName: "MapVorlaHopperView"

    InfoVorlaHopperScroller {
        objectName: "scroller"
        anchors.fill: parent
    }
}
