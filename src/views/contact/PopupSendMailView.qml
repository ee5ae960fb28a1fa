import QtQuick
import QtQuick.Layouts
import Kelvaro

// A message to a participant that has not registered, with the address for the reply.
PopupSkin {
    id: root

    required property PopupSendMailMediator mediator

    objectName: "PopupSendMailView"
    frameWidth: Theme.duByClass(900, 1000, 1800)
    modal: false
    popup: mediator

    PopupHeader {
        iconName: "mail"
        text: "Stuur een bericht"
    }

    TextInputField {
        id: email

        caption: "Uw e-mailadres"
        captionName: "lblEmail"
        error: root.mediator.emailError
        fieldName: "txtEmail"
    }

    TextInputField {
        id: message

        caption: "Uw bericht"
        captionName: "lblBericht"
        error: root.mediator.messageError
        fieldName: "txtMessage"
        multiline: true
    }

    RowLayout {
        objectName: "groupButtons"
        spacing: Theme.gap

        CustomButtonPopup {
            objectName: "btnSend"
            iconName: "send"
            text: "Versturen"

            onClicked: root.mediator.send(email.text, message.text)
        }

        CustomButtonPopup {
            objectName: "btnCancel"
            styleName: "ButtonQuiet"
            text: "Annuleren"

            onClicked: root.mediator.cancel()
        }
    }

    Connections {
        function onMessageWanted() {
            message.focusField();
        }

        target: root.mediator
    }
}
