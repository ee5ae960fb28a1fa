import QtQuick
import QtQuick.Templates as T
import Kelvaro

// The list container: one list, whose rows and row class its mediator sets. Only a tap on a row
// reaches the mediator.
Item {
    id: root

    required property ContentListMediator mediator

    ListView {
        id: list

        objectName: "list"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        delegate: root.mediator.rowDelegate
        model: root.mediator.rows
        reuseItems: true

        T.ScrollBar.vertical: ThinScrollBar {}

        TapHandler {
            onTapped: point => root.mediator.listClick(
                          list.indexAt(point.position.x + list.contentX,
                                       point.position.y + list.contentY))
        }
    }
}
