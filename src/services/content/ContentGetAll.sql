-- Without :met_thumbnails the four thumbnails are NULL and their bytes are never copied: a list of
-- results reads them for the rows that it shows, and a detail screen when it opens.
SELECT content_id, deelnemer_id, hoofdcategorie_id, subcategorie_id, indeling_id, subindeling_id,
    lokatie_id, datum_geplaatst, titel, straatnaam, nummer, plaatsnaam, geo_lat, geo_lon,
    omschrijving_kort_1, omschrijving_kort_2, omschrijving_kort_3, omschrijving_lang,
    CASE WHEN :met_thumbnails THEN afbeelding_hoofd_thumbnail END AS afbeelding_hoofd_thumbnail,
    CASE WHEN :met_thumbnails THEN afbeelding_1_thumbnail END AS afbeelding_1_thumbnail,
    CASE WHEN :met_thumbnails THEN afbeelding_2_thumbnail END AS afbeelding_2_thumbnail,
    CASE WHEN :met_thumbnails THEN afbeelding_3_thumbnail END AS afbeelding_3_thumbnail,
    url_film, tag, html_fragment_omschrijving, html_direct_weergeven,
    gekoppeld_bestand_omschrijving, gekoppeld_bestand_url, ranking, qr_code
FROM content
