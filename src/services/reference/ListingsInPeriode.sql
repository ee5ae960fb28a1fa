-- The listings of any main category with an agenda row whose days overlap the period, both ends
-- included. Without a first day every agenda row counts, also one that has passed.
SELECT c.subcategorie_id, c.indeling_id, c.subindeling_id, c.lokatie_id
FROM content c
WHERE EXISTS (
    SELECT 1
    FROM content_agenda a
    JOIN (SELECT :periodeVan AS van, :periodeTotEnMet AS tot) p
    WHERE a.content_id = c.content_id
      AND (p.van = '' OR (p.van <= a.datum_einde AND p.tot >= a.datum_start))
)
