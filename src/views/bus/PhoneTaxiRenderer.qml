import Kelvaro

TaxiRenderer {
    deviceClass: "Phone"
}
