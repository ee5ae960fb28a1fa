-- A condition on the listings' columns of ContentGetAll. The reader appends a list of ids, made of
-- integers only.
WHERE content_id IN
