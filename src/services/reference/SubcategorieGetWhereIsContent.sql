-- The subcategories under which the listings of %1 stand. heeft_indeling: one of the
-- subcategory's classifications holds such a listing.
WITH listing AS (%1)
SELECT s.subcategorie_id, s.hoofdcategorie_id, s.code, s.volgnummer, s.benaming_nl,
       s.benaming_en, s.benaming_du, s.verhuurbemiddeling_relevant, s.lokatie_relevant,
       s.last_minute_relevant, s.aktie_van_de_dag_relevant,
       EXISTS (SELECT 1 FROM indeling i JOIN listing l ON l.indeling_id = i.indeling_id
               WHERE i.subcategorie_id = s.subcategorie_id) AS heeft_indeling
FROM subcategorie s
WHERE s.subcategorie_id IN (SELECT subcategorie_id FROM listing)
