import Kelvaro

MessagePopup {
    frameWidth: Theme.duByClass(700, 800, 1400)
    frameHeight: Theme.duByClass(600, 800, 1000)
    iconColor: Theme.danger
    iconName: "error"
    styleName: "ExceptionLabel"
    title: "Er ging iets mis"
}
