-- An id of 0 matches any value.
SELECT content_id, deelnemer_id, hoofdcategorie_id, subcategorie_id, indeling_id, subindeling_id,
    lokatie_id, datum_geplaatst, titel, straatnaam, nummer, plaatsnaam, geo_lat, geo_lon,
    omschrijving_kort_1, omschrijving_kort_2, omschrijving_kort_3, omschrijving_lang,
    afbeelding_hoofd_thumbnail, afbeelding_1_thumbnail, afbeelding_2_thumbnail,
    afbeelding_3_thumbnail, url_film, tag, html_fragment_omschrijving, html_direct_weergeven,
    gekoppeld_bestand_omschrijving, gekoppeld_bestand_url, ranking
FROM content
WHERE hoofdcategorie_id = (SELECT hoofdcategorie_id FROM hoofdcategorie WHERE code = :hoofdcategorie_code)
    AND (:subcategorie_id = 0 OR subcategorie_id = :subcategorie_id)
    AND (:lokatie_id = 0 OR lokatie_id = :lokatie_id)
    AND (:indeling_id = 0 OR indeling_id = :indeling_id)
    AND (:subindeling_id = 0 OR subindeling_id = :subindeling_id)
