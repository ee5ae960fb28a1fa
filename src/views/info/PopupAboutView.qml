import QtQuick
import QtQuick.Layouts
import Kelvaro

// What the app is and its version, with the help desk's mail button, in a frame of its own size
// in each view state; what does not fit scrolls.
PopupSkin {
    id: root

    required property PopupAboutMediator mediator
    // Width and height in design units, by view state.
    readonly property var sizes: ({
        portraitPhone: [600, 750], landscapePhone: [600, 400],
        portraitPhoneHiRes: [800, 900], landscapePhoneHiRes: [800, 700],
        portraitTablet: [900, 1000], landscapeTablet: [900, 900]
    })

    objectName: "PopupAboutView"
    overWindow: true
    frameWidth: Theme.du(sizes[Stage.viewState][0])
    frameHeight: Theme.du(sizes[Stage.viewState][1])
    popup: mediator

    InformationScroller {
        objectName: "scroller"
        version: root.mediator.version

        Layout.fillHeight: true
        Layout.fillWidth: true

        onMail: root.mediator.mailHelpdesk()
    }

    CustomButtonPopup {
        objectName: "btnClose"
        text: "Sluiten"

        onClicked: root.mediator.close()
    }
}
