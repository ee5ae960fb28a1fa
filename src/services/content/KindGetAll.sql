-- %1 is the kind's table.
SELECT * FROM %1
