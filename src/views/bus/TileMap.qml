pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kelvaro

// A map of square tiles in the web's Mercator grid, with markers and lines on it. It pans by
// dragging; a pinch or the wheel asks for another zoom level, which its owner decides.
Item {
    id: root

    required property MapTiles tiles
    required property int zoomLevel
    // The centre, as it opens; dragging moves it.
    required property real latitude
    required property real longitude
    // Each with key, latitude, longitude, icon, size (design units) and label.
    property var markers: []
    // Each with name, color and points of latitude and longitude.
    property var lines: []

    // Where the centre lies in the world, from 0 to 1 across and down, at every zoom.
    property real centreX: (longitude + 180) / 360
    property real centreY: (1 - Math.asinh(Math.tan(latitude * Math.PI / 180)) / Math.PI) / 2

    readonly property int tileSize: 256
    readonly property real worldSize: tileSize * Math.pow(2, zoomLevel)
    readonly property real originX: centreX * worldSize - width / 2
    readonly property real originY: centreY * worldSize - height / 2
    readonly property int columns: Math.ceil(width / tileSize) + 1
    readonly property int rows: Math.ceil(height / tileSize) + 1

    signal zoomRequested(int level)
    signal markerTapped(string key)

    function screenX(longitude: real): real {
        return (longitude + 180) / 360 * worldSize - originX
    }

    function screenY(latitude: real): real {
        const radians = latitude * Math.PI / 180
        return (1 - Math.asinh(Math.tan(radians)) / Math.PI) / 2 * worldSize - originY
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#9CC9E8"
    }

    Repeater {
        model: root.columns * root.rows

        Picture {
            required property int index
            readonly property int tileX: Math.floor(root.originX / root.tileSize) + index % root.columns
            readonly property int tileY: Math.floor(root.originY / root.tileSize) + Math.floor(index / root.columns)

            x: tileX * root.tileSize - root.originX
            y: tileY * root.tileSize - root.originY
            width: root.tileSize
            height: root.tileSize
            bytes: root.tiles.revision >= 0 ? root.tiles.tile(root.zoomLevel, tileX, tileY) : ""
            fillMode: Picture.Stretch
        }
    }

    Repeater {
        model: root.lines

        Shape {
            id: line

            required property var modelData

            objectName: modelData.name
            anchors.fill: parent

            ShapePath {
                strokeColor: line.modelData.color
                strokeWidth: Theme.byClass(3, 4, 5)
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                capStyle: ShapePath.RoundCap

                PathPolyline {
                    path: line.modelData.points.map(p => Qt.point(root.screenX(p.longitude), root.screenY(p.latitude)))
                }
            }
        }
    }

    Repeater {
        model: root.markers

        BusstopMarker {
            required property var modelData

            objectName: "halte_" + modelData.key
            x: root.screenX(modelData.longitude) - width / 2
            y: root.screenY(modelData.latitude) - height
            size: Theme.du(modelData.size)
            colour: modelData.icon
            label: modelData.label

            Accessible.name: modelData.key

            onTapped: root.markerTapped(modelData.key)
        }
    }

    DragHandler {
        target: null
        property real startX
        property real startY

        onActiveChanged: {
            startX = root.centreX
            startY = root.centreY
        }
        onTranslationChanged: {
            root.centreX = startX - translation.x / root.worldSize
            root.centreY = Math.max(0, Math.min(1, startY - translation.y / root.worldSize))
        }
    }

    PinchHandler {
        target: null

        onActiveChanged: {
            if (!active)
                root.zoomRequested(root.zoomLevel + Math.round(Math.log2(activeScale)))
        }
    }

    WheelHandler {
        onWheel: event => root.zoomRequested(root.zoomLevel + (event.angleDelta.y > 0 ? 1 : -1))
    }
}
