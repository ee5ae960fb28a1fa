SELECT content_evenement_id, content_id
FROM content_evenement
ORDER BY content_evenement_id DESC
LIMIT 2
