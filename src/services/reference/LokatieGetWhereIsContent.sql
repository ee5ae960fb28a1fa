-- The locations of the listings of %1 that match the three ids; 0 matches any.
WITH listing AS (%1),
pick AS (SELECT :subcategorie_id AS subcategorie_id, :indeling_id AS indeling_id,
                :subindeling_id AS subindeling_id)
SELECT l.lokatie_id, l.benaming
FROM lokatie l
WHERE l.lokatie_id IN (
    SELECT c.lokatie_id
    FROM listing c
    JOIN pick p
    WHERE (p.subcategorie_id = 0 OR c.subcategorie_id = p.subcategorie_id)
      AND (p.indeling_id = 0 OR c.indeling_id = p.indeling_id)
      AND (p.subindeling_id = 0 OR c.subindeling_id = p.subindeling_id)
)
