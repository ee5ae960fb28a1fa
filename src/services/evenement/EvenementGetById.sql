-- Every event whose listing is in the general table, in the order of their keys, which is the order
-- of the main menu's tiles. The listing's own columns are not read.
SELECT e.*
FROM content_evenement e INNER JOIN content c INDEXED BY idx_content_id ON c.content_id = e.content_id
ORDER BY e.content_evenement_id
