import QtQuick
import Kelvaro

// A special event as a slide show: its main picture, then one picture per listing taking part.
ScreenView {
    id: root

    required property ContentEvenementMediator mediator

    objectName: "ContentEvenementView"

    EvenementScroller {
        id: scroller

        objectName: "scroller"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        width: parent.width
        bytes: root.mediator.picture
        capHeight: root.mediator.capHeight
        pictureSize: root.mediator.pictureSize

        onSwipedLeft: root.mediator.next()
        onSwipedRight: root.mediator.previous()
    }

    Connections {
        function onToTop() {
            scroller.contentY = 0
        }

        target: root.mediator
    }

    ButtonsEvenement {
        id: buttons

        objectName: "buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        detailsEnabled: root.mediator.detailsEnabled
        scanEnabled: root.mediator.scanEnabled
        indexEnabled: root.mediator.indexEnabled

        onActivated: name => {
            switch (name) {
            case "btnBack": return root.mediator.previous()
            case "btnNext": return root.mediator.next()
            case "btnIndex": return root.mediator.index()
            case "btnScan": return root.mediator.scan()
            case "btnMapmarker": return root.mediator.route()
            case "btnDetails": return root.mediator.details()
            }
        }
    }
}
