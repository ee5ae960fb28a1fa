import QtQuick
import Kelvaro

// Above a list: what it holds, in two lines, and on today's agenda what its colours mean.
Rectangle {
    id: root

    required property ContentFilterInfoMediator mediator

    implicitWidth: Theme.du(600)
    implicitHeight: lines.implicitHeight + 2 * lines.y
    color: Theme.card

    Icon {
        id: symbol

        x: Theme.margin
        y: lines.y + (lblContentFilter1.height - height) / 2
        color: Theme.sea
        name: "filter_list"
        size: lblContentFilter1.font.pixelSize * 1.3
    }

    Column {
        id: lines

        anchors.left: symbol.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.byClass(5, 6, 10)
        spacing: Theme.byClass(1, 2, 4)

        StyledText {
            id: lblContentFilter1

            objectName: "lblContentFilter1"
            width: parent.width
            styleName: "FilterLabel"
            text: root.mediator.contentFilter1
        }

        StyledText {
            objectName: "lblContentFilter2"
            width: parent.width
            styleName: "FilterLabel"
            font.weight: Font.Normal
            text: root.mediator.contentFilter2
        }

        Flow {
            id: lblMeldingKleurCodes

            objectName: "lblMeldingKleurCodes"
            width: parent.width
            spacing: Theme.gap
            visible: root.mediator.meldingKleurCodes

            Repeater {
                model: [
                    { colour: Theme.success, words: "groen: nog niet begonnen" },
                    { colour: Theme.sun, words: "oranje: bezig" },
                    { colour: Theme.danger, words: "rood: voorbij" }
                ]

                Row {
                    required property var modelData

                    spacing: Theme.gap / 2

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: note.font.pixelSize * 0.8
                        height: width
                        color: parent.modelData.colour
                        radius: width / 4
                    }

                    StyledText {
                        id: note

                        styleName: "FilterLabelRemark"
                        text: parent.modelData.words
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.dune
    }
}
