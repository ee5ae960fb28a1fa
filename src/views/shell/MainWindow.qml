import QtQuick
import Kelvaro

Window {
    id: root

    required property ApplicationMediator mediator
    required property ViewHost host

    // On a desktop the device's stage is scaled to a window that fits the screen.
    readonly property size stageSize: mediator.simulated ? mediator.stageSize : Qt.size(width, height)
    readonly property real fit: Math.min(1, 0.9 * Screen.desktopAvailableWidth / mediator.stageSize.width,
                                         0.9 * Screen.desktopAvailableHeight / mediator.stageSize.height)

    width: mediator.stageSize.width * fit
    height: mediator.stageSize.height * fit
    color: Theme.deepSea
    title: "Kelvaro"
    visibility: mediator.fullScreen && !mediator.simulated ? Window.FullScreen
                                                           : Window.AutomaticVisibility
    visible: true

    Component.onCompleted: host.setLayers(slider.screenLayer, popupLayer)

    Binding {
        target: Stage
        property: "viewState"
        value: root.mediator.viewState
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: Stage
        property: "screenTop"
        value: slider.y
        restoreMode: Binding.RestoreNone
    }

    FocusScope {
        anchors.centerIn: parent
        width: root.stageSize.width
        height: root.stageSize.height
        clip: root.mediator.simulated
        focus: true
        scale: Math.min(root.width / width, root.height / height)

        Keys.onPressed: event => event.accepted = root.mediator.handleKey(event.key, event.modifiers)

        ScreenSlider {
            id: slider

            anchors.fill: parent
            anchors.topMargin: actionBar.visible ? actionBar.height : 0
            host: root.host
        }

        // Made when a screen first shows it, and kept: the start screen has none, and its texts
        // would load font engines before the first frame.
        Loader {
            id: actionBar

            function make() {
                if (visible && !item)
                    setSource("ActionBar.qml", { objectName: "actionBar", mediator: root.mediator })
            }

            width: parent.width
            visible: (root.host.current as ScreenView)?.actionBarVisible ?? false
            // Under the screen, for one that reaches up over it.
            z: (root.host.current as ScreenView)?.coversActionBar ? -1 : 0

            onVisibleChanged: make()
            Component.onCompleted: make()
        }

        Item {
            id: popupLayer

            objectName: "popupLayer"
            anchors.fill: parent
        }
    }
}
