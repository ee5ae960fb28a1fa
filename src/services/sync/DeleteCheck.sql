-- %1 is a table, and %2 the column by which the deletion feed lists its rows.
DELETE FROM %1
WHERE %2 IN (SELECT id FROM delete_history WHERE tablename = :tablename)
