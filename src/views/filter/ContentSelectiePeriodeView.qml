import Kelvaro

ContentSelectieView {
    heading: "Kies een periode"
}
