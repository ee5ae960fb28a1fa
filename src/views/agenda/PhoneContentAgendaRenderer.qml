import Kelvaro

// A happening's row: the day and its times in red where the plain row has its category.
PhoneContentRenderer {
    styleClass: "ContentAgendaRenderer"
    categorieStyle: "RowAgendaDatum"
    omschrijvingStyle: "RowAgendaOmschrijving"
    afstandStyle: "RowAgendaAfstand"
    afstandInfoStyle: "RowAgendaRoute"
}
