import Kelvaro

BushalteRenderer {
    deviceClass: "Tablet"
}
