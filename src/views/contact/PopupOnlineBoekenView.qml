import Kelvaro

BookingPopupView {
    objectName: "PopupOnlineBoekenView"
    title: "Boeken"
}
