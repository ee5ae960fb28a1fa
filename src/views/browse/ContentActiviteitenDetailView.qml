import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "ACTIVITEITEN"
}
