import Kelvaro

HomeImageButton {
    iconName: "wb_sunny"
    text: "Weer"
    tint: "#C2571A"
}
