import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kelvaro

// Its children in a column that scrolls when it is too long.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 0
    property T.ScrollBar scrollBar: ThinScrollBar {}

    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.implicitHeight + 2 * padding
    flickableDirection: Flickable.VerticalFlick

    Layout.fillHeight: true
    Layout.fillWidth: true
    T.ScrollBar.vertical: scrollBar

    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
