import Kelvaro

HomeImageButton {
    iconName: "contact_phone"
    text: "Telefoon"
    tint: "#2E6B4F"
}
