-- %1 is the kind's table and %2 the condition of its flag. An id of 0 matches any value.
SELECT k.*
FROM %1 k INNER JOIN content c INDEXED BY idx_content_id ON c.content_id = k.content_id
WHERE (:subcategorie_id = 0 OR c.subcategorie_id = :subcategorie_id)
    AND (:lokatie_id = 0 OR c.lokatie_id = :lokatie_id)
    AND (:indeling_id = 0 OR c.indeling_id = :indeling_id)
    AND (:subindeling_id = 0 OR c.subindeling_id = :subindeling_id)
    AND %2
