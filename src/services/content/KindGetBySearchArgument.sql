-- %1 is the kind's table, %2 the columns of a hit and %3 a further condition, ending in AND. A listing without its main category or
-- subcategory is never found. LIKE ignores the case of ASCII letters, and only of those, as upper() would.
SELECT %2
FROM %1 k
    INNER JOIN content c ON c.content_id = k.content_id
    INNER JOIN hoofdcategorie h ON h.hoofdcategorie_id = c.hoofdcategorie_id
    INNER JOIN subcategorie s ON s.subcategorie_id = c.subcategorie_id
    LEFT OUTER JOIN indeling i ON i.indeling_id = c.indeling_id
    LEFT OUTER JOIN subindeling si ON si.subindeling_id = c.subindeling_id
WHERE %3 (c.titel LIKE :search_argument
    OR c.straatnaam LIKE :search_argument
    OR c.plaatsnaam LIKE :search_argument
    OR c.omschrijving_kort_1 LIKE :search_argument
    OR c.omschrijving_kort_2 LIKE :search_argument
    OR c.omschrijving_kort_3 LIKE :search_argument
    OR c.omschrijving_lang LIKE :search_argument
    OR c.url_film LIKE :search_argument
    OR h.benaming_nl LIKE :search_argument
    OR s.benaming_nl LIKE :search_argument
    OR i.benaming_nl LIKE :search_argument
    OR si.benaming_nl LIKE :search_argument)
