-- The thumbnails that only a listing's detail screen shows.
SELECT afbeelding_1_thumbnail, afbeelding_2_thumbnail, afbeelding_3_thumbnail
FROM content
WHERE content_id = :content_id
