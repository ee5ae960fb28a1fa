import Kelvaro

TaxiRenderer {
    deviceClass: "PhoneHiRes"
}
