import Kelvaro

// A bus stop: its next departures under the short texts, and the arrow to its listing.
VervoerRenderer {
    textStyle: "RowBushalte"
    sizes: ({
        "Phone": { picture: [150, 115], afstandRight: 40, continueBox: [25, 55], continueLeft: 40 },
        "PhoneHiRes": { picture: [150, 116], afstandRight: 50, continueBox: [24, 60], continueLeft: 50 },
        "Tablet": { picture: [198, 150], afstandRight: 50, afstandOnTitel: true, continueBox: [38, 80],
                    continueLeft: 50 }
    })
}
