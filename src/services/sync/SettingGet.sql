SELECT setting_id, versie_database, tijdstip_laatste_update FROM setting WHERE setting_id = 1
