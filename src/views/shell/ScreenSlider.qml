import QtQuick
import Kelvaro

// Where the screens stand. Forward, the new one covers the old; back, the old one uncovers the new.
Item {
    id: root

    required property ViewHost host
    readonly property Item screenLayer: screens

    clip: slide.running

    Connections {
        function onPushed(forward: bool) {
            slide.stop()
            if (!root.host.outgoing)
                return
            root.host.outgoing.z = forward ? -1 : 1
            slide.target = forward ? root.host.current : root.host.outgoing
            slide.from = forward ? root.width : 0
            slide.to = forward ? 0 : root.width
            slide.start()
        }

        target: root.host
    }

    NumberAnimation {
        id: slide

        duration: Theme.slideDuration
        easing.type: Easing.OutCubic
        property: "x"

        onFinished: root.host.releaseOutgoing()
        onRunningChanged: Stage.sliding = running
    }

    Item {
        id: screens

        anchors.fill: parent
    }

    InputShield { visible: slide.running }
}
