import Kelvaro

// Empty: the device's scanner covers it.
ScreenView {
    required property QrScannerMediator mediator

    objectName: "QrScannerView"
}
