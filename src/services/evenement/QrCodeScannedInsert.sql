-- The database gives the key and the moment, in UTC.
REPLACE INTO qr_code_scanned (qr_code, deelnemer_id, tijdstip, geo_lat, geo_lon)
VALUES (:qr_code, :deelnemer_id, DateTime('now'), :geo_lat, :geo_lon)
