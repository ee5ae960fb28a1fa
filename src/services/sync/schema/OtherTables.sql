-- The information text, the web feeds, the QR scans and the collage.

CREATE TABLE informatie_kelvaro (
    informatie_id INTEGER NOT NULL PRIMARY KEY,
    informatie TEXT
);

CREATE TABLE connexxion_vertrektijd (
    bushalte_id CHAR(8) NOT NULL,
    buslijn VARCHAR(6) NOT NULL,
    richting CHAR(1) NOT NULL,
    naam VARCHAR(40) NOT NULL,
    tijd_minuten INTEGER NOT NULL,
    tijd_weergave CHAR(5) NOT NULL,
    PRIMARY KEY (bushalte_id, buslijn, richting, tijd_minuten)
);

CREATE TABLE weersvoorspelling (
    datum VARCHAR(10) NOT NULL,
    dag VARCHAR(8) NOT NULL,
    kans_op_zon VARCHAR(8) NOT NULL,
    kans_op_neerslag VARCHAR(8) NOT NULL,
    max_temp VARCHAR(8) NOT NULL,
    min_temp VARCHAR(8) NOT NULL,
    windrichting VARCHAR(8) NOT NULL,
    tijdstip_zonsopkomst VARCHAR(8) NOT NULL,
    tijdstip_zonsondergang VARCHAR(8) NOT NULL,
    tekst VARCHAR(500) NOT NULL,
    PRIMARY KEY (datum)
);

CREATE TABLE getij (
    datum VARCHAR(10) NOT NULL,
    dag VARCHAR(15) NOT NULL,
    stand_laag_1 VARCHAR(20) NOT NULL,
    stand_hoog_1 VARCHAR(20) NOT NULL,
    stand_laag_2 VARCHAR(20) NOT NULL,
    stand_hoog_2 VARCHAR(20) NOT NULL,
    PRIMARY KEY (datum)
);

CREATE TABLE qr_code_scanned (
    qr_code_scanned_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    qr_code VARCHAR(100) NOT NULL,
    deelnemer_id INT NOT NULL,
    tijdstip VARCHAR(20) NOT NULL,
    geo_lat NUMBER,
    geo_lon NUMBER
);

CREATE TABLE qr_code_scanned_total (
    qr_code_scanned_id INTEGER NOT NULL PRIMARY KEY,
    qr_code VARCHAR(100) NOT NULL,
    deelnemer_id INT,
    tijdstip VARCHAR(20) NOT NULL
);

CREATE TABLE collage_foto (
    collage_foto_id INTEGER NOT NULL PRIMARY KEY,
    formuliernummer INTEGER,
    fotonummer INTEGER,
    afbeelding BLOB
);

CREATE TABLE vorlahopper_busstop (
    name VARCHAR(50) NOT NULL,
    latitude NUMERIC NOT NULL,
    longitude NUMERIC NOT NULL,
    icon VARCHAR(40) NOT NULL,
    popup VARCHAR(250),
    PRIMARY KEY (name)
);

CREATE TABLE vorlahopper_route (
    name VARCHAR(50) NOT NULL,
    line NUMERIC NOT NULL,
    start_latitude NUMERIC NOT NULL,
    start_longitude NUMERIC NOT NULL,
    end_latitude NUMERIC NOT NULL,
    end_longitude NUMERIC NOT NULL,
    PRIMARY KEY (name)
);
