import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "BEDRIJVEN"
}
