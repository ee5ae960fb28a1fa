import Kelvaro

MessagePopup {
    frameWidth: Theme.duByClass(700, 800, 900)
    frameHeight: Theme.duByClass(500, 600, 700)
    iconColor: Theme.attention
    iconName: "notifications"
    styleName: "AlertLabel"
    title: "Melding"
}
