REPLACE INTO setting (setting_id, tijdstip_laatste_update, versie_database)
VALUES (1, :tijdstip_laatste_update, :versie_database)
