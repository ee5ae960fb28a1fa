-- Newest date first: the dates are DD-MM-YYYY texts.
SELECT datum, dag, stand_laag_1, stand_hoog_1, stand_laag_2, stand_hoog_2
FROM getij
ORDER BY substr(datum, 7) DESC, substr(datum, 4, 2) DESC, substr(datum, 1, 2) DESC
LIMIT 1 OFFSET :nummer;
