-- The sub-classifications that hold listings of %1 in the classification.
WITH listing AS (%1)
SELECT si.subindeling_id, si.hoofdcategorie_id, si.subcategorie_id, si.indeling_id,
       si.volgnummer, si.benaming_nl, si.benaming_en, si.benaming_du, si.lokatie_relevant
FROM subindeling si
WHERE si.subindeling_id IN (SELECT subindeling_id FROM listing WHERE indeling_id = :indeling_id)
