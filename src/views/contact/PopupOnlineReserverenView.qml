import Kelvaro

BookingPopupView {
    objectName: "PopupOnlineReserverenView"
    title: "Reserveren"
}
