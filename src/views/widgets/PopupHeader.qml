import QtQuick
import QtQuick.Layouts
import Kelvaro

// A popup's first line: its symbol and its title.
RowLayout {
    property alias text: lblTitel.text
    property alias iconName: symbol.name
    property alias iconColor: symbol.color
    property alias titleName: lblTitel.objectName

    spacing: Theme.gap

    Layout.fillHeight: false

    Icon {
        id: symbol

        size: Theme.byClass(20, 24, 32)
        visible: name
    }

    CustomLabel {
        id: lblTitel

        objectName: "lblTitel"
        maximumLineCount: 2
        title: true
    }
}
