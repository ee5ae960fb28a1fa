import Kelvaro

// A taxi company, which a tap calls: no arrow, and a height that the departures line, empty for
// taxis, does not decide.
VervoerRenderer {
    textStyle: "RowTaxi"
    heightCountsAfstand: false
    sizes: ({
        "Phone": { picture: [155, 120], afstandRight: 40 },
        "PhoneHiRes": { picture: [160, 134], afstandRight: 50 },
        "Tablet": { picture: [198, 150], afstandRight: 50, afstandOnTitel: true }
    })
}
