SELECT content_id, deelnemer_id, hoofdcategorie_id, subcategorie_id, indeling_id, subindeling_id,
    lokatie_id, datum_geplaatst, titel, straatnaam, nummer, plaatsnaam, geo_lat, geo_lon,
    omschrijving_kort_1, omschrijving_kort_2, omschrijving_kort_3, omschrijving_lang,
    afbeelding_hoofd_thumbnail, afbeelding_1_thumbnail, afbeelding_2_thumbnail,
    afbeelding_3_thumbnail, url_film, tag, html_fragment_omschrijving, html_direct_weergeven,
    gekoppeld_bestand_omschrijving, gekoppeld_bestand_url, ranking, qr_code
FROM content
WHERE qr_code = :qr_code AND content_id = :content_id
