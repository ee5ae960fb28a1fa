import QtQuick
import Kelvaro

CustomActionBarSkin {
    id: root

    required property ApplicationMediator mediator
    // The buttons' widths in design units; the exit button has its own.
    readonly property int buttonUnits: mediator.apple ? Theme.byClass(140, 140, 180)
                                                      : Theme.byClass(180, 180, 240)
    readonly property int exitUnits: Theme.byClass(180, 200, 240)

    implicitHeight: image.height

    MouseArea {
        anchors.fill: parent

        onPressAndHold: root.mediator.onMenuKey()
    }

    Row {
        height: parent.height

        ActionBarButton {
            objectName: "btnHomeLeft"
            iconName: "home"
            text: "Hoofdmenu"
            units: root.mediator.shown.homeLeft ? root.buttonUnits : 0
            onClicked: root.mediator.goHome()
        }

        ActionBarButton {
            objectName: "btnBack"
            iconName: "arrow_back"
            text: "Terug"
            units: root.mediator.shown.back ? root.buttonUnits : 0
            onClicked: root.mediator.goBack()
        }

        ActionBarButton {
            objectName: "btnExit"
            iconName: "power_settings_new"
            styleName: "ActionButtonExit"
            text: "Afsluiten"
            units: root.mediator.shown.exit ? root.exitUnits : 0
            onClicked: root.mediator.exitApplication()
        }
    }

    Item {
        id: image

        objectName: "image"
        x: Math.min((root.width - width) / 2, actions.x - width)
        width: Theme.duByClass(400, 500, 800)
        height: Theme.duByClass(120, 160, 200)

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Logo { size: Math.round(image.height * 0.6) }

            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: image.height * 0.42
                styleName: "HeaderLabel"
                text: "Kelvaro"
            }
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        height: parent.height

        ActionBarButton {
            objectName: "btnUpdateDatabase"
            iconName: "sync"
            text: "Gegevens vernieuwen"
            units: root.mediator.shown.update ? root.buttonUnits : 0
            onClicked: root.mediator.updateDatabase()
        }

        ActionBarButton {
            readonly property bool warning: root.mediator.informationWarning

            objectName: "btnInformation"
            iconColor: warning ? Theme.danger : Theme.deepSea
            iconName: warning ? "warning" : "info_outline"
            text: warning ? "Informatie: er is een nieuwe versie" : "Informatie"
            units: root.mediator.shown.information ? root.buttonUnits : 0
            onClicked: root.mediator.showInformation()
        }

        ActionBarButton {
            id: btnHomeRight

            objectName: "btnHomeRight"
            iconName: "home"
            text: "Hoofdmenu"
            units: root.mediator.shown.back ? root.buttonUnits : 0
            onClicked: root.mediator.goHome()
        }

        Item {
            objectName: "spacerHome"
            width: btnHomeRight.visible ? Theme.du(7) : 0
            height: 1
        }
    }
}
