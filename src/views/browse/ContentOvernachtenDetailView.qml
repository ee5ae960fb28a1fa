import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "OVERNACHTEN"
}
