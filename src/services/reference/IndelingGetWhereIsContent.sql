-- The classifications of the subcategory that hold listings of %1. heeft_subindeling: such a
-- listing stands in one of the classification's sub-classifications.
WITH listing AS (%1)
SELECT i.indeling_id, i.subcategorie_id, i.hoofdcategorie_id, i.volgnummer, i.code,
       i.benaming_nl, i.benaming_en, i.benaming_du, i.lokatie_relevant,
       EXISTS (SELECT 1 FROM subindeling si JOIN listing l ON l.subindeling_id = si.subindeling_id
               WHERE si.indeling_id = i.indeling_id) AS heeft_subindeling
FROM indeling i
WHERE i.indeling_id IN (SELECT indeling_id FROM listing WHERE subcategorie_id = :subcategorie_id)
