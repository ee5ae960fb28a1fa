-- A condition on the listings' columns of ContentGetAll.
WHERE qr_code = :qr_code AND content_id = :content_id
