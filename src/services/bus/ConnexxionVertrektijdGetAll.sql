SELECT bushalte_id, buslijn, richting, naam, tijd_minuten, tijd_weergave
FROM connexxion_vertrektijd
WHERE buslijn = :buslijn AND richting = :richting
ORDER BY bushalte_id, buslijn, richting, tijd_minuten;
