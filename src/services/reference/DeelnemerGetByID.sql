-- One participant, with the stored columns in the order of the table.
SELECT deelnemer_id, achternaam, voorletters, straatnaam, nummer, plaatsnaam, postcode, land,
       telefoon, telefoon_contact, mobiel, email, website, twitter, facebook, google_plus, hyves,
       skype, contact_gegevens_tonen, geregistreerd
FROM deelnemer
WHERE deelnemer_id = :deelnemer_id
