-- The four thumbnails of listings that were read without them, main first. The reader appends a
-- list of ids, made of integers only.
SELECT content_id, afbeelding_hoofd_thumbnail, afbeelding_1_thumbnail, afbeelding_2_thumbnail,
    afbeelding_3_thumbnail
FROM content
WHERE content_id IN
