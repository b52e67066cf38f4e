// The map sheets of the landscape and the file list that puts them into the
// data set: per season the tiles and trees, once the ways, masks, bridges,
// overview symbols, foundations, plates and production signs.
#include "kartengrafik.h"

#include "baum_grafik.h"
#include "gelaende_grafik.h"
#include "rwm_schreiber.h"
#include "schild_grafik.h"
#include "wege_grafik.h"

#include <array>
#include <memory>
#include <string>

namespace {

// Each sheet is drawn once per run however many files carry it.
const RWM_BILD& kacheln(int jahreszeit) {
    // One slot per season, filled on the first request and kept until the program ends, so the
    // returned reference stays valid. `jahreszeit` must be 1 to 3, since it indexes the array
    // unchecked; the test for an empty slot takes no lock.
    static std::array<std::unique_ptr<RWM_BILD>, 3> fertig;
    auto& b = fertig[jahreszeit - 1];
    if (!b) b = std::make_unique<RWM_BILD>(zeichne_kacheln(jahreszeit));
    return *b;
}

// Drawn at the first call; the seasons' baum.rwm and trees6.rwm all read this one sheet.
const RWM_BILD& baum_jahr() {
    static const RWM_BILD b = zeichne_baum_jahr();
    return b;
}

const RWM_BILD& stuempfe() {
    static const RWM_BILD b = zeichne_stuempfe();
    return b;
}

// The month the sheet without seasons shows: the heart of each season.
constexpr int MONAT_DER_JAHRESZEIT[3] = {4, 6, 9};

// Same order as the season numbers: entry j - 1 belongs to season j, here and in the month table
// above.
constexpr const char* JAHRESZEIT_ORDNER[3] = {"spring", "summer", "autumn"};

}  // namespace

// Only appends entries. Nothing is drawn here: each sheet is made when its entry's function is
// called with the target path.
void fuege_kartengrafik_hinzu(DATEI_LISTE& dateien) {
    using P = std::filesystem::path;
    for (int j = 1; j <= 3; ++j) {
        const std::string ordner = std::string("korvat/") + JAHRESZEIT_ORDNER[j - 1] + "/";
        // `j` is captured by value because the function runs after the loop variable is gone.
        dateien.push_back({ordner + "tiles.rwm", [j](const P& z) { schreibe_rwm(kacheln(j), z); }});
        dateien.push_back({ordner + "tilesg.rwm", [j](const P& z) { schreibe_rwm(mit_gitter(kacheln(j)), z); }});
        // The flag follows the file name: false here, true for the "g" sheet, which pairs with
        // tilesg.rwm.
        dateien.push_back(
            {ordner + "tiles4.rwm", [j](const P& z) { schreibe_rwm(viertel_kacheln(kacheln(j), false), z); }});
        dateien.push_back(
            {ordner + "tilesg4.rwm", [j](const P& z) { schreibe_rwm(viertel_kacheln(kacheln(j), true), z); }});
        // No season is captured: all three folders get the same full sheet.
        dateien.push_back({ordner + "baum.rwm", [](const P& z) { schreibe_rwm(baum_jahr(), z); }});
        dateien.push_back({ordner + "trees6.rwm", [j](const P& z) {
                               const RWM_BILD& jahr = baum_jahr();
                               RWM_BILD monat(jahr.breite(), BAUM_HOEHE);
                               // The months lie one below the other, each BAUM_HOEHE rows high and
                               // counted from 0: season 2 takes entry 6, so copying starts at row
                               // 6 * BAUM_HOEHE.
                               const int zeile = MONAT_DER_JAHRESZEIT[j - 1] * BAUM_HOEHE;
                               for (int y = 0; y < BAUM_HOEHE; ++y)
                                   for (int x = 0; x < jahr.breite(); ++x)
                                       monat.setze_pixel(x, y, jahr.pixel(x, zeile + y));
                               schreibe_rwm(monat, z);
                           }});
        dateien.push_back({ordner + "stumpf.rwm", [](const P& z) { schreibe_rwm(stuempfe(), z); }});
    }
    // From here on each sheet goes into one file only, so it is drawn directly, without a kept
    // copy.
    dateien.push_back({"korvat/streets.rwm", [](const P& z) { schreibe_rwm(zeichne_strassen(), z); }});
    dateien.push_back({"korvat/bridge.rwm", [](const P& z) { schreibe_rwm(zeichne_bruecken(), z); }});
    dateien.push_back({"korvat/t_mask.rwm", [](const P& z) { schreibe_rwm(zeichne_masken(), z); }});
    dateien.push_back({"korvat/ueber.rwm", [](const P& z) { schreibe_rwm(zeichne_ueber(), z); }});
    dateien.push_back({"korvat/hang.rwm", [](const P& z) { schreibe_rwm(zeichne_hang(), z); }});
    dateien.push_back({"korvat/signs.rwm", [](const P& z) { schreibe_rwm(zeichne_schilder(), z); }});
    // `c` picks the variant and names the file, prosgn_0 to prosgn_3.
    for (int c = 0; c < 4; ++c)
        dateien.push_back({"korvat/prosgn_" + std::to_string(c) + ".rwm",
                           [c](const P& z) { schreibe_rwm(zeichne_produktschilder(c), z); }});
}
