import Kelvaro

HomeImageButton {
    iconName: "local_taxi"
    text: "Taxi"
    tint: "#8A6D00"
}
