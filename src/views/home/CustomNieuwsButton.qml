import Kelvaro

HomeImageButton {
    iconName: "newspaper"
    text: "Nieuws"
    tint: Theme.deepSea
}
