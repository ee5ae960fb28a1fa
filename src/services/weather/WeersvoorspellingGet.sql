-- Newest date first: the dates are DD-MM-YYYY texts.
SELECT datum, dag, kans_op_zon, kans_op_neerslag, max_temp, min_temp, windrichting,
       tijdstip_zonsopkomst, tijdstip_zonsondergang, tekst
FROM weersvoorspelling
ORDER BY substr(datum, 7) DESC, substr(datum, 4, 2) DESC, substr(datum, 1, 2) DESC
LIMIT 1 OFFSET :nummer;
