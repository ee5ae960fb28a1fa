-- Rows of content are wide and hold thumbnails, so the selection screens and the filters decide
-- from an index alone, and read only the rows that they return.
CREATE INDEX idx_hoofdcategorie_id
    ON content (hoofdcategorie_id, subcategorie_id, indeling_id, subindeling_id, lokatie_id);

-- The same columns for the joins that come from a kind's table. The planner prefers the primary
-- key, so a query that wants nothing else of content names this one with INDEXED BY.
CREATE INDEX idx_content_id
    ON content (content_id, hoofdcategorie_id, subcategorie_id, indeling_id, subindeling_id,
                lokatie_id);

-- Joins from a listing to its kind, reads by id and delete checks.
CREATE INDEX idx_content_overnachten_content_id ON content_overnachten (content_id);
CREATE INDEX idx_content_eten_en_drinken_content_id ON content_eten_en_drinken (content_id);
CREATE INDEX idx_content_bedrijven_content_id ON content_bedrijven (content_id);
CREATE INDEX idx_content_winkelen_content_id ON content_winkelen (content_id);
CREATE INDEX idx_content_agenda_content_id ON content_agenda (content_id, datum_einde, datum_start);
CREATE INDEX idx_content_activiteiten_content_id ON content_activiteiten (content_id);
CREATE INDEX idx_content_hulpdiensten_content_id ON content_hulpdiensten (content_id);
CREATE INDEX idx_content_over_vorla_content_id ON content_over_vorla (content_id);

-- A period passes over everything that has ended.
CREATE INDEX idx_content_agenda_datum_einde ON content_agenda (datum_einde, datum_start, content_id);
