import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "AGENDA"
}
