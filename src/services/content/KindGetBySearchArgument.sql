-- %1 is the kind's table, %2 the columns of a hit and %3 a further condition, ending in AND. A listing without its main category or
-- subcategory is never found.
SELECT %2
FROM %1 k
    INNER JOIN content c ON c.content_id = k.content_id
    INNER JOIN hoofdcategorie h ON h.hoofdcategorie_id = c.hoofdcategorie_id
    INNER JOIN subcategorie s ON s.subcategorie_id = c.subcategorie_id
    LEFT OUTER JOIN indeling i ON i.indeling_id = c.indeling_id
    LEFT OUTER JOIN subindeling si ON si.subindeling_id = c.subindeling_id
WHERE %3 (UPPER(c.titel) LIKE UPPER(:search_argument)
    OR UPPER(c.straatnaam) LIKE UPPER(:search_argument)
    OR UPPER(c.plaatsnaam) LIKE UPPER(:search_argument)
    OR UPPER(c.omschrijving_kort_1) LIKE UPPER(:search_argument)
    OR UPPER(c.omschrijving_kort_2) LIKE UPPER(:search_argument)
    OR UPPER(c.omschrijving_kort_3) LIKE UPPER(:search_argument)
    OR UPPER(c.omschrijving_lang) LIKE UPPER(:search_argument)
    OR UPPER(c.url_film) LIKE UPPER(:search_argument)
    OR UPPER(h.benaming_nl) LIKE UPPER(:search_argument)
    OR UPPER(s.benaming_nl) LIKE UPPER(:search_argument)
    OR UPPER(i.benaming_nl) LIKE UPPER(:search_argument)
    OR UPPER(si.benaming_nl) LIKE UPPER(:search_argument))
