import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "WINKELEN"
}
