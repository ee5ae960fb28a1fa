-- The settings row, the deletion feed and the reference data. Yes/no columns hold 'JA' or 'NEE';
-- lengths and foreign keys are declarations that the engine does not enforce.

CREATE TABLE setting (
    setting_id INTEGER NOT NULL PRIMARY KEY,
    tijdstip_laatste_update TEXT,
    versie_database VARCHAR(10)
);

CREATE TABLE delete_history (
    delete_history_id INTEGER NOT NULL PRIMARY KEY,
    tablename VARCHAR(30) NOT NULL,
    id INTEGER NOT NULL
);

CREATE TABLE lokatie (
    lokatie_id INTEGER NOT NULL PRIMARY KEY,
    benaming VARCHAR(25) NOT NULL
);

CREATE TABLE deelnemer (
    deelnemer_id INTEGER NOT NULL PRIMARY KEY,
    achternaam VARCHAR(30),
    voorletters VARCHAR(6),
    straatnaam VARCHAR(30),
    nummer VARCHAR(5),
    plaatsnaam VARCHAR(30),
    postcode VARCHAR(6),
    land VARCHAR(30),
    telefoon VARCHAR(12),
    telefoon_contact VARCHAR(12),
    mobiel VARCHAR(12),
    email VARCHAR(100) NOT NULL,
    website VARCHAR(100),
    twitter VARCHAR(100),
    facebook VARCHAR(100),
    google_plus VARCHAR(100),
    hyves VARCHAR(100),
    skype VARCHAR(100),
    contact_gegevens_tonen VARCHAR(7),
    geregistreerd VARCHAR(3)
);

CREATE TABLE bungalowpark (
    bungalowpark_id INTEGER NOT NULL PRIMARY KEY,
    benaming VARCHAR(25)
);

CREATE TABLE appartementencomplex (
    appartementencomplex_id INTEGER NOT NULL PRIMARY KEY,
    benaming VARCHAR(25)
);

CREATE TABLE hoofdcategorie (
    hoofdcategorie_id INTEGER NOT NULL PRIMARY KEY,
    code VARCHAR(25) NOT NULL,
    volgnummer INTEGER NOT NULL,
    benaming_nl VARCHAR(50) NOT NULL,
    benaming_en VARCHAR(50),
    benaming_du VARCHAR(50)
);

CREATE TABLE subcategorie (
    subcategorie_id INTEGER NOT NULL PRIMARY KEY,
    hoofdcategorie_id INTEGER NOT NULL,
    code VARCHAR(25),
    volgnummer INTEGER NOT NULL,
    benaming_nl VARCHAR(50) NOT NULL,
    benaming_en VARCHAR(50),
    benaming_du VARCHAR(50),
    verhuurbemiddeling_relevant VARCHAR(3),
    lokatie_relevant VARCHAR(3),
    last_minute_relevant VARCHAR(3),
    aktie_van_de_dag_relevant VARCHAR(3)
);

CREATE TABLE indeling (
    indeling_id INTEGER NOT NULL PRIMARY KEY,
    hoofdcategorie_id INTEGER NOT NULL,
    subcategorie_id INTEGER NOT NULL,
    volgnummer INTEGER NOT NULL,
    code VARCHAR(25),
    benaming_nl VARCHAR(50) NOT NULL,
    benaming_en VARCHAR(50),
    benaming_du VARCHAR(50),
    lokatie_relevant VARCHAR(3)
);

CREATE TABLE subindeling (
    subindeling_id INTEGER NOT NULL PRIMARY KEY,
    hoofdcategorie_id INTEGER NOT NULL,
    subcategorie_id INTEGER NOT NULL,
    indeling_id INTEGER NOT NULL,
    volgnummer INTEGER NOT NULL,
    benaming_nl VARCHAR(50) NOT NULL,
    benaming_en VARCHAR(50),
    benaming_du VARCHAR(50),
    lokatie_relevant VARCHAR(3)
);

CREATE TABLE content_standaard_filter (
    hoofdcategorie_id INTEGER NOT NULL PRIMARY KEY,
    subcategorie_id INTEGER,
    lokatie_id INTEGER,
    FOREIGN KEY (hoofdcategorie_id) REFERENCES hoofdcategorie (hoofdcategorie_id),
    FOREIGN KEY (subcategorie_id) REFERENCES subcategorie (subcategorie_id),
    FOREIGN KEY (lokatie_id) REFERENCES lokatie (lokatie_id)
);
