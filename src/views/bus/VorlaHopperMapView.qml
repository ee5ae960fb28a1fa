import QtQuick
import Kelvaro

// The island bus-hopper's stops and lines on a map, with the zoom buttons below it.
ScreenView {
    id: root

    required property VorlaHopperMapMediator mediator

    objectName: "VorlaHopperMapView"

    TileMap {
        id: map

        objectName: "map"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        width: parent.width
        tiles: root.mediator.tiles
        latitude: root.mediator.latitude
        longitude: root.mediator.longitude
        zoomLevel: root.mediator.zoomLevel
        markers: root.mediator.markers
        lines: root.mediator.lines

        onZoomRequested: level => root.mediator.zoomTo(level)
        onMarkerTapped: key => root.mediator.showInfo(key)
    }

    ButtonsVorlaHopperMap {
        id: buttons

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        zoomOutEnabled: root.mediator.zoomOutEnabled

        onZoomIn: root.mediator.zoomIn()
        onZoomOut: root.mediator.zoomOut()
    }
}
