-- An offer holds through its last day, whenever it starts; a column without a date never passes.
(:aanbieding = 'NEE'
    OR (:aanbieding = 'JA' AND k.aanbieding_geactiveerd = 'JA'
        AND :vandaag <= date(k.aanbieding_datum_einde)))
