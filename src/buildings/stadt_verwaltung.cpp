// The town manager: slots, names, founding and removal, the towns' update
// and sales, terminal names and the towns' block of the level file.
#include "buildings/stadt_verwaltung.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/schrifttext.h"
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "platform/system.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

STADT_VERWALTUNG* stadt_verwaltung = nullptr;

namespace {

// Written as they read; the constructor puts them into the font's code.
constexpr const char* ZUSAETZE[NAMENSZUSAETZE] = {"Nord", "Ost",    "Süd",    "West", "Mitte", "Zentral",
                                                  "Wald", "Vorder", "Hinter", "Berg", "See",   "Neben"};

// The manager's part of a record: number 1..63, not read before, and an
// origin the town can hold.
bool lies_satzkopf(DATEI_LESER& datei, bool (&gesehen)[STADT_PLAETZE], int32_t& n, int32_t& x, int32_t& y) {
    uint32_t nummer = 0;
    if (!datei.lies_u32(nummer) || !datei.lies_i32(x) || !datei.lies_i32(y)) return false;
    if (nummer < 1 || nummer > static_cast<uint32_t>(STADT_PLAETZE) || gesehen[nummer - 1]) return false;
    if (x < -13 || x > 242 || y < -13 || y > 242) return false;
    gesehen[nummer - 1] = true;
    n = static_cast<int32_t>(nummer);
    return true;
}

// The flags (each 0 or 1) and the reserved area of the block's first field.
bool lies_kopf(DATEI_LESER& datei, int32_t (&flags)[STADTNAMEN], int32_t (&reserve)[STADTBLOCK_RESERVE],
               uint32_t& anzahl) {
    if (!datei.lies_i32_feld(flags, STADTNAMEN) || !datei.lies_i32_feld(reserve, STADTBLOCK_RESERVE)) return false;
    for (int32_t f : flags)
        if (f != 0 && f != 1) return false;
    if (!datei.lies_u32(anzahl) || anzahl > static_cast<uint32_t>(STADT_PLAETZE)) return false;
    return datei.passt(anzahl, STADT_SATZ_BYTES);
}

}  // namespace

STADT_VERWALTUNG::STADT_VERWALTUNG() {
    // Names and flags hold something sensible before any file is read, so
    // a town founded without a names file still gets a name and a free flag.
    for (int32_t i = 0; i < STADTNAMEN; ++i) {
        name_belegt[i] = 0;
        std::snprintf(namen[i], STADTNAME_LAENGE, "Ort %d", i + 1);
    }
    for (int32_t& r : reserviert) r = 0;
    for (int32_t i = 0; i < NAMENSZUSAETZE; ++i) kopiere_schrifttext(zusaetze[i], sizeof zusaetze[i], ZUSAETZE[i]);
}

STADT_VERWALTUNG::~STADT_VERWALTUNG() {
    // In slot order, as a town table emptied by hand goes.
    for (std::unique_ptr<STADT>& s : staedte) s.reset();
}

void STADT_VERWALTUNG::kopiere_name(int32_t i, char* ziel) const {
    if (i < 0 || i >= STADTNAMEN) return;
    std::memset(ziel, 0, STADT_NAME_LAENGE);
    std::memcpy(ziel, namen[i], STADTNAME_LAENGE);
    ziel[STADTNAME_LAENGE - 1] = '\0';
}

void STADT_VERWALTUNG::lade_stadtnamen() {
    if (spiel_daten == nullptr) return;
    const std::string pfad = spiel_daten->pfad(PFAD_DATEN) + "\\Names" +
                             std::to_string(spiel_daten->stadtnamen_satz + 1) + ".txt";
    CStdioFile datei;
    if (!datei.Open(pfad.c_str(), CStdioFile::modeRead)) return;
    std::string zeile;
    std::string letzte;
    bool gelesen = false;
    for (int32_t i = 0; i < STADTNAMEN; ++i) {
        name_belegt[i] = 0;
        if (datei.ReadString(zeile)) {
            // A name ends at a backquote, and a longer line is cut to what
            // the table holds rather than running into the next entry.
            const size_t ende = zeile.find('`');
            if (ende != std::string::npos) zeile.resize(ende);
            if (zeile.size() > STADTNAME_LAENGE - 1) zeile.resize(STADTNAME_LAENGE - 1);
            letzte = zeile;
            gelesen = true;
        }
        if (!gelesen) continue;
        std::memset(namen[i], 0, STADTNAME_LAENGE);
        std::memcpy(namen[i], letzte.data(), letzte.size());
    }
    datei.Close();
}

int32_t STADT_VERWALTUNG::gruende_stadt(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || !auf_karte(x, y)) return -1;
    const int32_t n = lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum);
    if (n >= 1) {
        STADT* s = n <= STADT_PLAETZE ? staedte[n - 1].get() : nullptr;
        if (s == nullptr) return -1;
        s->wachse_bis_ziel();
        return n;
    }
    int32_t slot = 0;
    while (slot < STADT_PLAETZE && staedte[slot] != nullptr) ++slot;
    if (slot >= STADT_PLAETZE) return -1;
    auto s = std::make_unique<STADT>(slot + 1, x, y, 0);
    if (s->erzeugt == 0) return -1;
    staedte[slot] = std::move(s);
    return slot;
}

void STADT_VERWALTUNG::loesche_stadt(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    const int32_t n = lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum);
    if (n < 1 || n > STADT_PLAETZE || staedte[n - 1] == nullptr) return;
    const std::unique_ptr<STADT> s = std::move(staedte[n - 1]);
    s->raeume_stadtgebiet();
}

int32_t STADT_VERWALTUNG::loesche_alle() {
    for (std::unique_ptr<STADT>& s : staedte) {
        if (s == nullptr) continue;
        s->raeume_stadtgebiet();
        s.reset();
    }
    for (int32_t& f : name_belegt) f = 0;
    return 0;
}

void STADT_VERWALTUNG::aktualisiere_staedte() {
    for (const std::unique_ptr<STADT>& s : staedte)
        if (s != nullptr) s->aktualisiere();
}

void STADT_VERWALTUNG::aktualisiere_verkaeufe() {
    for (const std::unique_ptr<STADT>& s : staedte)
        if (s != nullptr) s->aktualisiere_verkauf();
}

void STADT_VERWALTUNG::aktualisiere_stadtverkehr() {
    for (const std::unique_ptr<STADT>& s : staedte)
        if (s != nullptr) s->aktualisiere_stadtverkehr();
}

void STADT_VERWALTUNG::erzeuge_terminalname(int32_t x, int32_t y, char* text) {
    STADT* beste = nullptr;
    int32_t abstand = 65535;
    for (const std::unique_ptr<STADT>& s : staedte) {
        if (s == nullptr) continue;
        const double dx = s->ursprung_x + 13 - x, dy = s->ursprung_y + 13 - y;
        const int32_t d = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
        if (d < abstand) {
            abstand = d;
            beste = s.get();
        }
    }
    if (beste == nullptr) {
        text[0] = '\0';
        return;
    }
    const int32_t c = beste->terminalzaehler;
    // Formed in full, then cut to the 34 characters a terminal name holds.
    char voll[2 * STADT_NAME_LAENGE + 16] = {};
    if (c < NAMENSZUSAETZE) std::snprintf(voll, sizeof voll, "%.34s %.9s", beste->name, zusaetze[c]);
    else std::snprintf(voll, sizeof voll, "%.34s %d", beste->name, c - (NAMENSZUSAETZE - 1));
    std::memcpy(text, voll, STADT_NAME_LAENGE - 1);
    text[STADT_NAME_LAENGE - 1] = '\0';
    beste->terminalzaehler = c + 1;
}

// ---------------------------------------------------------------------------
// The level-file block

bool STADT_VERWALTUNG::speichere(DATEI_SCHREIBER& datei) {
    uint32_t anzahl = 0;
    for (const std::unique_ptr<STADT>& s : staedte)
        if (s != nullptr) ++anzahl;
    bool ok = true;
    for (int32_t f : name_belegt) ok = ok && datei.schreibe_u32(f != 0 ? 1u : 0u);
    for (int32_t r : reserviert) ok = ok && datei.schreibe_i32(r);
    ok = ok && datei.schreibe_u32(anzahl);
    for (const std::unique_ptr<STADT>& s : staedte) {
        if (s == nullptr || !ok) continue;
        // The rating and the population follow the map, which a building
        // placed, a house of a neighbouring town or a site finished for the
        // save has changed since the town's last step; a load counts them
        // afresh, so the running game takes them afresh too and holds what
        // it saves.
        s->berechne_einwohner_und_wertung();
        ok = datei.schreibe_u32(static_cast<uint32_t>(s->nummer)) && datei.schreibe_i32(s->ursprung_x) &&
             datei.schreibe_i32(s->ursprung_y) && s->speichere(datei);
    }
    return ok && !datei.fehler();
}

STAEDTE_VORAB::STAEDTE_VORAB() = default;
STAEDTE_VORAB::~STAEDTE_VORAB() = default;

bool STADT_VERWALTUNG::pruefe_block(DATEI_LESER& datei, uint64_t* staedte, STAEDTE_VORAB* vorab) {
    if (staedte != nullptr) *staedte = 0;
    int32_t flags[STADTNAMEN];
    int32_t reserve[STADTBLOCK_RESERVE];
    uint32_t anzahl = 0;
    if (!lies_kopf(datei, flags, reserve, anzahl)) return false;
    bool gesehen[STADT_PLAETZE] = {};
    for (uint32_t i = 0; i < anzahl; ++i) {
        int32_t n = 0, x = 0, y = 0;
        if (!lies_satzkopf(datei, gesehen, n, x, y)) return false;
        if (vorab != nullptr) {
            // The check is the reading of the record into the town itself.
            auto s = std::make_unique<STADT>(n, x, y, STADT::FUER_DEN_SATZ{});
            if (!s->lies_satz(datei)) return false;
            vorab->staedte[n - 1] = std::move(s);
        } else if (!STADT::pruefe_satz(datei)) {
            return false;
        }
        if (staedte != nullptr) *staedte |= uint64_t{1} << (n - 1);
    }
    if (datei.fehler()) return false;
    if (vorab != nullptr) vorab->ganz = true;
    return true;
}

bool STADT_VERWALTUNG::lade(DATEI_LESER& datei, STAEDTE_VORAB* vorab) {
    // The new towns are built aside and replace the old ones only when the
    // whole block read well.
    int32_t flags[STADTNAMEN];
    int32_t reserve[STADTBLOCK_RESERVE];
    uint32_t anzahl = 0;
    if (!lies_kopf(datei, flags, reserve, anzahl)) return false;
    if (vorab != nullptr && vorab->ganz) {
        // The check read every town already; each is counted on the map
        // loaded since.
        if (!datei.ueberspringe(static_cast<uint64_t>(anzahl) * STADT_SATZ_BYTES)) return false;
        vorab->ganz = false;
        for (int32_t i = 0; i < STADT_PLAETZE; ++i) {
            staedte[i] = std::move(vorab->staedte[i]);
            if (staedte[i] != nullptr) staedte[i]->berechne_einwohner_und_wertung();
        }
        std::memcpy(name_belegt, flags, sizeof flags);
        std::memcpy(reserviert, reserve, sizeof reserve);
        return true;
    }
    std::unique_ptr<STADT> neu[STADT_PLAETZE];
    bool gesehen[STADT_PLAETZE] = {};
    for (uint32_t i = 0; i < anzahl; ++i) {
        int32_t n = 0, x = 0, y = 0;
        if (!lies_satzkopf(datei, gesehen, n, x, y)) return false;
        auto s = std::make_unique<STADT>(n, x, y, STADT::FUER_DEN_SATZ{});
        if (!s->lade(datei)) return false;
        neu[n - 1] = std::move(s);
    }
    if (datei.fehler()) return false;

    // Each town counted its inhabitants as it read its record, on the map
    // already loaded: counting them again would walk every square twice.
    for (int32_t i = 0; i < STADT_PLAETZE; ++i) staedte[i] = std::move(neu[i]);
    std::memcpy(name_belegt, flags, sizeof flags);
    std::memcpy(reserviert, reserve, sizeof reserve);
    return true;
}
