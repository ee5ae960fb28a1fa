import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "ETEN_EN_DRINKEN"
}
