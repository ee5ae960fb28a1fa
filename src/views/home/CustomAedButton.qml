import Kelvaro

HomeImageButton {
    iconName: "monitor_heart"
    text: "AED"
    tint: Theme.danger
}
