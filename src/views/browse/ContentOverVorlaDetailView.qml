import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "OVER_VORLA"
}
