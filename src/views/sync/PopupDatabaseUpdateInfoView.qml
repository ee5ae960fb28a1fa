import QtQuick
import QtQuick.Layouts
import Kelvaro

PopupSkin {
    required property PopupMediator mediator

    frameWidth: Theme.duByClass(800, 900, 1700)
    frameHeight: Theme.duByClass(600, 850, 750)
    modal: false
    overWindow: true
    popup: mediator
    spacing: 0

    component Line: CustomLabel {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        Layout.fillHeight: true
    }

    Line { objectName: "lbl1"; title: true; text: "Welkom op Vorla" }
    Line { objectName: "lbl2"; text: "We halen eenmalig de gids op." }

    BusySpinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.duByClass(10, 20, 30)
        Layout.topMargin: Layout.bottomMargin
        size: Theme.byClass(24, 36, 36)
    }

    Line { objectName: "lbl3"; text: "Dat kan een paar minuten duren." }
    Line { objectName: "lbl4"; text: "Daarna werkt hij ook zonder internet." }
    Line { objectName: "lbl5"; bold: true; text: "Een ogenblik geduld alstublieft." }
}
