#pragma once

// The tables that keep the saved systems, beside the saved branches in
// DB/mvd.db. Both the catalogue builder and the program run this text, so a
// file of either origin ends up with the same tables; every statement is
// "IF NOT EXISTS", so running it again changes nothing. A system's branch
// is the saved branch (rami.id) at its place on the main, so renaming or
// editing it in the branch window carries over; a branch deleted since
// keeps its place with ramo NULL and its last name in nome_ramo, so that the
// system can name what it lacks. Pressures in kPa, the main's
// and the returns' pipe sections (metres, millimetres) NULL where a loss is
// typed instead.
inline constexpr const char* kSystemSchema =
    "CREATE TABLE IF NOT EXISTS impianti (\n"
    "  id INTEGER PRIMARY KEY,\n"
    "  nome TEXT NOT NULL UNIQUE,\n"
    "  perdita_centrale REAL NOT NULL,\n"
    "  temperatura_fluido REAL NOT NULL,\n"
    "  limite_velocita REAL NOT NULL,\n"
    "  limite_rumore REAL NOT NULL,\n"
    "  dp_min_statica REAL NOT NULL\n"
    ");\n"
    "CREATE TABLE IF NOT EXISTS impianti_rami (\n"
    "  impianto INTEGER NOT NULL,\n"
    "  ordine INTEGER NOT NULL,\n"
    "  ramo INTEGER,\n"
    "  nome_ramo TEXT,\n"
    "  perdita_dorsale REAL NOT NULL,\n"
    "  lunghezza_tubo REAL,\n"
    "  diametro_tubo REAL,\n"
    "  rugosita_tubo REAL,\n"
    "  zeta_tubo REAL,\n"
    "  piede INTEGER NOT NULL,\n"
    "  PRIMARY KEY (impianto, ordine)\n"
    ");\n"
    "CREATE TABLE IF NOT EXISTS impianti_ritorni (\n"
    "  impianto INTEGER NOT NULL,\n"
    "  ordine_ramo INTEGER NOT NULL,\n"
    "  ordine INTEGER NOT NULL,\n"
    "  perdita REAL NOT NULL,\n"
    "  lunghezza_tubo REAL,\n"
    "  diametro_tubo REAL,\n"
    "  rugosita_tubo REAL,\n"
    "  zeta_tubo REAL,\n"
    "  PRIMARY KEY (impianto, ordine_ramo, ordine)\n"
    ");\n";

// A system's controller budget (kPa), pipe gradient limit (Pa/m) and pipe
// series (PipeSeries by number); NULL in a file written before them and read
// as the defaults.
inline constexpr const char* kSystemSizingColumns = "ALTER TABLE impianti ADD COLUMN limite_dp_regolatore REAL;\n"
                                                    "ALTER TABLE impianti ADD COLUMN limite_gradiente REAL;\n"
                                                    "ALTER TABLE impianti ADD COLUMN serie_tubi INTEGER;\n";

// A file whose impianti_rami predates deleted branches (ramo NOT NULL, no
// nome_ramo) gets the table anew: the old one set aside, the schema above
// run, the rows copied back. Rows that named a branch already deleted were
// lost to every system that had them, nameless: they go, with their
// returns.
inline constexpr const char* kSystemBranchesSetAside =
    "ALTER TABLE impianti_rami RENAME TO impianti_rami_vecchia;\n";
inline constexpr const char* kSystemBranchesCopiedBack =
    "INSERT INTO impianti_rami (impianto, ordine, ramo, perdita_dorsale, lunghezza_tubo, diametro_tubo,\n"
    "  rugosita_tubo, zeta_tubo, piede)\n"
    "  SELECT impianto, ordine, ramo, perdita_dorsale, lunghezza_tubo, diametro_tubo, rugosita_tubo, zeta_tubo,\n"
    "  piede FROM impianti_rami_vecchia WHERE ramo IN (SELECT id FROM rami);\n"
    "DROP TABLE impianti_rami_vecchia;\n"
    "DELETE FROM impianti_ritorni WHERE NOT EXISTS (SELECT 1 FROM impianti_rami b\n"
    "  WHERE b.impianto = impianti_ritorni.impianto AND b.ordine = impianti_ritorni.ordine_ramo);\n";
