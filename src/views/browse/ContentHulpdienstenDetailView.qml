import Kelvaro

BaseContentDetailView {
    hoofdcategorie_code: "HULPDIENSTEN"
}
