import QtQuick
import Kelvaro

// One part of a date, with a button above to go up and one below to go down.
Column {
    id: root

    property string value
    property bool canGoDown: true
    property string unit

    signal stepped(int by)

    spacing: Theme.gap / 2

    CustomButton {
        objectName: "btnOmhoog"
        width: parent.width
        iconName: "expand_less"
        styleName: "ButtonQuiet"
        Accessible.name: root.unit + " later"
        onClicked: root.stepped(1)
    }

    StyledText {
        objectName: "lblWaarde"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        styleName: "DatumWaarde"
        text: root.value
    }

    CustomButton {
        objectName: "btnOmlaag"
        width: parent.width
        enabled: root.canGoDown
        iconName: "expand_more"
        styleName: "ButtonQuiet"
        Accessible.name: root.unit + " eerder"
        onClicked: root.stepped(-1)
    }
}
