-- The listings of the main category.
SELECT c.subcategorie_id, c.indeling_id, c.subindeling_id, c.lokatie_id
FROM content c
JOIN hoofdcategorie h ON h.hoofdcategorie_id = c.hoofdcategorie_id
WHERE h.code = :hoofdcategorie_code
