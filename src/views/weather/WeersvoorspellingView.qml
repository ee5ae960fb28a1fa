pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// The newest stored forecast of three days, its text and a week of tides.
ScreenView {
    id: root

    required property WeersvoorspellingMediator mediator
    readonly property real contentWidth: Math.min(width - 2 * Theme.margin, Theme.duByClass(1100, 1300, 3300))

    objectName: "WeersvoorspellingView"

    Flickable {
        id: scroller

        objectName: "WeersvoorspellingScroller"
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentHeight: content.implicitHeight + 2 * Theme.margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content

            x: (root.width - width) / 2
            y: Theme.margin
            width: root.contentWidth
            spacing: Theme.margin

            RowLayout {
                spacing: Theme.margin

                Icon {
                    objectName: "image"
                    name: "wb_sunny"
                    color: Theme.sun
                    size: Theme.byClass(44, 52, 72)
                }

                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    StyledText {
                        objectName: "lblTitel"
                        styleName: "WeerTitel"
                        text: "Het weer op Vorla"
                        Layout.fillWidth: true
                    }

                    StyledText {
                        objectName: "lblSubTitel"
                        styleName: "WeerSubTitel"
                        text: "Verwachting en getijden van het weerstation"
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            StyledText {
                objectName: "lblNoValues"
                styleName: Stage.deviceClass === "Phone" ? "PopupLabelSmall" : "PopupLabel"
                text: root.mediator.noValues
                visible: !root.mediator.valuesShown
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            // Side by side where there is room for both.
            GridLayout {
                columns: root.contentWidth > Theme.du(2700) ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.margin
                visible: root.mediator.valuesShown
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: Theme.margin
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    WeatherForecastGrid {
                        objectName: "tileGroup"
                        days: root.mediator.days
                        Layout.fillWidth: true
                    }

                    Card {
                        implicitHeight: tekst.implicitHeight + 2 * Theme.margin
                        Layout.fillWidth: true

                        Text {
                            id: tekst

                            objectName: "lblTekst"
                            x: Theme.margin
                            y: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.style("LabelHoofdtekstWeersvoorspelling", Stage.deviceClass).pixelSize
                            lineHeight: 1.2
                            text: root.mediator.tekst
                            textFormat: Text.StyledText
                            wrapMode: Text.Wrap

                            Accessible.name: text
                            Accessible.role: Accessible.StaticText
                        }
                    }
                }

                WeatherTideGrid {
                    objectName: "grpGetij"
                    tides: root.mediator.tides
                    descriptors: root.mediator.getijDescriptors
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }

    FooterLabel {
        id: footer

        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
