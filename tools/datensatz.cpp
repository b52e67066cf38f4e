// The table of folders and files of the data set, and the loop that writes them.
#include "datensatz.h"

#include "berge.h"
#include "bildschirm_grafik.h"
#include "ergebnis_grafik.h"
#include "kachel.h"
#include "kauf_grafik.h"
#include "kartengrafik.h"
#include "klaenge.h"
#include "objektgrafik.h"
#include "panel_grafik.h"
#include "news_grafik.h"
#include "popup_grafik.h"
#include "produktion_grafik.h"
#include "rwm_schreiber.h"
#include "schrift.h"
#include "spielablauf_grafik.h"
#include "spielstart_grafik.h"
#include "statistik_grafik.h"
#include "rohstoff_grafik.h"
#include "fahrplan_grafik.h"
#include "hilfe_grafik.h"
#include "inhalt.h"
#include "stadtnamen.h"
#include "verkauf_statistik_grafik.h"
#include "wahl_grafik.h"
#include "platform/format/sichere_datei.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Builds the data set under a root folder: the folders listed here are made first, then a table
// pairing relative paths with writer functions is run entry by entry. The entries shown here draw
// their picture only when their writer is called, so filling the table does not draw them. An
// exception from a folder or a writer ends the run, and what was written before it stays on disk.
constexpr const char* ORDNER[] = {
    "korvat",        "korvat/fx",     "korvat/mission", "korvat/scenario", "korvat/karriere",
    "korvat/spring", "korvat/summer", "korvat/autumn",  "bewerb",
};

}  // namespace

std::span<const char* const> datensatz_ordner() { return ORDNER; }

void schreibe_bytes(const std::vector<uint8_t>& daten, const std::filesystem::path& ziel) {
    std::error_code ignoriert;
    // A bare file name has no parent to make. The error code is dropped because a folder that is
    // still missing makes the write below fail, and that throws with the path.
    if (ziel.has_parent_path()) std::filesystem::create_directories(ziel.parent_path(), ignoriert);
    // The data set is made again by its build: no file waits for the disk.
    std::string fehler;
    if (!schreibe_datei_sicher(ziel, daten, &fehler, DAUER::WIEDER_MACHBAR))
        throw std::runtime_error(ziel.string() + ": " + fehler);
}

DATEI_LISTE datensatz_dateien() {
    DATEI_LISTE dateien = {
        {"korvat/font_1.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_schrift_1(), z); }},
        {"korvat/font_2.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_schrift_2(), z); }},
        {"korvat/tile.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_kachel(), z); }},
    };
    // The order of these calls is the order of writing. Nothing here looks for duplicates: two
    // entries with the same path would both run.
    fuege_kartengrafik_hinzu(dateien);
    fuege_objektgrafik_hinzu(dateien);
    fuege_klaenge_hinzu(dateien);
    fuege_berge_hinzu(dateien);
    fuege_bildschirmgrafik_hinzu(dateien);
    fuege_panelgrafik_hinzu(dateien);
    fuege_kaufgrafik_hinzu(dateien);
    fuege_stadtnamen_hinzu(dateien);
    fuege_rohstoffgrafik_hinzu(dateien);
    fuege_fahrplangrafik_hinzu(dateien);
    fuege_produktionsgrafik_hinzu(dateien);
    fuege_statistikgrafik_hinzu(dateien);
    fuege_verkauf_statistik_grafik_hinzu(dateien);
    fuege_hilfegrafik_hinzu(dateien);
    fuege_spielstart_grafik_hinzu(dateien);
    fuege_spielablauf_grafik_hinzu(dateien);
    fuege_popupgrafik_hinzu(dateien);
    fuege_wahlgrafik_hinzu(dateien);
    fuege_newsgrafik_hinzu(dateien);
    fuege_ergebnisgrafik_hinzu(dateien);
    fuege_inhalt_hinzu(dateien);
    return dateien;
}

void baue_datensatz(const std::filesystem::path& wurzel) {
    for (const char* ordner : datensatz_ordner()) {
        std::error_code fehler;
        const std::filesystem::path pfad = wurzel / ordner;
        std::filesystem::create_directories(pfad, fehler);
        // An existing folder is no error, so a repeated run passes. Without an error code the
        // message leaves out the bracketed reason.
        if (fehler || !std::filesystem::is_directory(pfad))
            throw std::runtime_error("kann den Ordner nicht anlegen: " + pfad.string() +
                                     (fehler ? " (" + fehler.message() + ")" : ""));
    }
    // The returned list lives until the loop ends. Paths must be relative, since joining an
    // absolute one would discard wurzel; with wurzel "out", the tile goes to out/korvat/tile.rwm.
    for (const DATENSATZ_DATEI& datei : datensatz_dateien()) datei.schreibe(wurzel / datei.pfad);
}
