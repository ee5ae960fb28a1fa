import Kelvaro

BushalteRenderer {
    deviceClass: "PhoneHiRes"
}
