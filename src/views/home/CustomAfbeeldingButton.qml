import Kelvaro

HomeImageButton {
    iconName: "directions_bus"
    text: "Bus"
    tint: "#1F6F8B"
}
