import QtQuick
import QtQuick.Layouts
import Kelvaro

PopupSkin {
    id: root

    required property PopupUpdateMediator mediator

    frameWidth: Theme.du(500)
    frameHeight: Theme.du(200)
    padding: Theme.du(30)
    popup: mediator
    state: "updating"
    states: [State { name: "updating" }, State { name: "updated" }]

    Connections {
        function onUpdating() { root.state = "updating" }

        target: root.mediator
    }

    RowLayout {
        BusySpinner {}
        CustomLabel { small: true; text: "Gegevens vernieuwen..." }
    }
}
