SELECT informatie FROM informatie_kelvaro WHERE informatie_id = 1;
