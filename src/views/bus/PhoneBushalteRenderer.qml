import Kelvaro

BushalteRenderer {
    deviceClass: "Phone"
}
