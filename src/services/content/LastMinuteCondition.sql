-- A deal holds through the first day of its free period; a column without a date never passes.
(:lastminute = 'NEE'
    OR (:lastminute = 'JA' AND k.last_minute_geactiveerd = 'JA'
        AND :vandaag <= date(k.last_minute_periode_vrij_van)))
