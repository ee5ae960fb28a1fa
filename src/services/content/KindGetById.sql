-- %1 is the kind's table. The reader appends a list of ids, made of integers only.
SELECT k.*
FROM %1 k INNER JOIN content c INDEXED BY idx_content_id ON c.content_id = k.content_id
WHERE k.content_id IN
