import Kelvaro

TaxiRenderer {
    deviceClass: "Tablet"
}
