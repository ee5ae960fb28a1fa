import Kelvaro

ContentSelectieView {
    heading: "Kies een lokatie"
}
