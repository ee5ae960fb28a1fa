-- Every record takes the one row, so the last one is kept.
REPLACE INTO informatie_kelvaro (informatie_id, informatie) VALUES (1, :informatie);
