pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kelvaro

// Pages through the slides and opens what a slide links: six icon buttons of equal width.
FooterBar {
    id: root

    property bool detailsEnabled: false
    property bool scanEnabled: false
    property bool indexEnabled: false

    signal activated(string name)

    Repeater {
        model: [
            { name: "btnBack", icon: "chevron_left", label: "Vorige", enabled: true },
            { name: "btnNext", icon: "chevron_right", label: "Volgende", enabled: true },
            { name: "btnIndex", icon: "view_list", label: "Index", enabled: root.indexEnabled },
            { name: "btnScan", icon: "local_offer", label: "Korting scannen", enabled: root.scanEnabled },
            { name: "btnMapmarker", icon: "directions", label: "Route", enabled: root.detailsEnabled },
            { name: "btnDetails", icon: "info_outline", label: "Details", enabled: root.detailsEnabled }
        ]

        delegate: CustomButton {
            required property var modelData

            objectName: modelData.name
            enabled: modelData.enabled
            iconName: modelData.icon
            implicitHeight: Theme.duByClass(110, 130, 190)
            implicitWidth: 0
            Accessible.name: modelData.label
            Layout.fillWidth: true

            onClicked: root.activated(modelData.name)
        }
    }
}
