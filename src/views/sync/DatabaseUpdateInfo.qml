import QtQuick
import Kelvaro

// The refresh status bar: a spinner while the data are refreshed, else the time of the last update.
Rectangle {
    id: root

    required property DatabaseUpdateInfoMediator mediator
    readonly property bool updating: state.startsWith("updating")

    width: Theme.du(600)
    height: Theme.du(50)
    color: Theme.mist
    state: mediator.look || "updatedPhone"

    Accessible.name: lblUpdateStatus.text
    Accessible.role: Accessible.StatusBar

    states: [
        State { name: "updatingPhone"; PropertyChanges { root.height: Theme.du(60); bi.size: Theme.du(50) } },
        State { name: "updatingPhoneHiRes"; PropertyChanges { root.height: Theme.du(100); bi.size: Theme.du(70) } },
        State { name: "updatingTablet"; PropertyChanges { root.height: Theme.du(120); bi.size: Theme.du(100) } },
        State { name: "updatedPhone"; PropertyChanges { root.height: Theme.du(40) } },
        State { name: "updatedPhoneHiRes"; PropertyChanges { root.height: Theme.du(50) } },
        State { name: "updatedTablet"; PropertyChanges { root.height: Theme.du(80) } }
    ]

    // Stands in for a drop shadow, which this renderer cannot draw.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: Theme.du(8)
        gradient: Gradient {
            GradientStop { position: 0; color: "#3312355B" }
            GradientStop { position: 1; color: "#0012355B" }
        }
    }

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
        spacing: Theme.gap

        BusySpinner {
            id: bi

            objectName: "bi"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.updating
        }

        StyledText {
            id: lblUpdateStatus

            objectName: "lblUpdateStatus"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * Theme.margin - (bi.visible ? bi.width + Theme.gap : 0))
            // The longest texts would not fit on an upright phone at the full size.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(textStyle.pixelSize * 0.8)
            deviceClass: root.mediator.deviceClass
            styleName: "DatabaseUpdateLabel"
            text: root.mediator.text
        }
    }
}
