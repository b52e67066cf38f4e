// The parts of the checksum and the one table that lists them. Each part
// writes its state through the game's little-endian writer into memory,
// field by field (a subsystem that saves itself simply saves into it); the
// part's sum is FNV-1a over those bytes. A subsystem adds its part with one
// row in `teile` below.
#include "levels/pruefsumme.h"

#include "platform/format/datei_schreiber.h"
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/leveldatei.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/waggon.h"

#include <algorithm>

#include <cstring>
#include <tuple>
#include <vector>

namespace {

// A part whose object may be missing: 1 ahead of it, or a lone 0. True when it is there.
bool vorhanden(DATEI_SCHREIBER& s, const void* objekt) {
    s.schreibe_u8(objekt != nullptr ? 1 : 0);
    return objekt != nullptr;
}

// The game state's own fields, row by row of the level file's list, so that
// a field the save gains is summed with it. The view, and the blocks that
// have parts of their own below, are left out; so are the options, the
// folders and the screen, which no save keeps, and the clocks, of which a
// save keeps only how far the quarter month had run.
void teil_spiel(DATEI_SCHREIBER& s) {
    if (!vorhanden(s, spiel_daten)) return;
    for (const LEVEL_FELD& f : level_felder()) {
        if (f.art != LEVEL_FELD_ART::SPIEL) continue;
        if (f.pruefform != nullptr) {
            f.pruefform(s);
        } else {
            f.schreibe(s, spiel_daten->spielmodus);
        }
    }
}

// The map cells as the level file holds them, less the marks of the view:
// the redraw mark and the marker's preview bits change with what is on screen.
void teil_karte(DATEI_SCHREIBER& s) {
    if (!vorhanden(s, spiel_daten)) return;
    // A column of cells at a time: the map is large and this runs per command.
    uint8_t spalte[sizeof(FELD) * KARTE_GROESSE];
    for (int32_t x = 0; x < KARTE_GROESSE; ++x) {
        for (int32_t y = 0; y < KARTE_GROESSE; ++y) {
            FELD z = spiel_daten->karte[feld_index(x, y)];
            z.setze(feld_bits::feldchange, 0);
            z.setze(feld_bits::cursor, 0);
            z.setze(feld_bits::cursorricht, 0);
            std::memcpy(spalte + sizeof(FELD) * static_cast<size_t>(y), z.bytes, sizeof z.bytes);
        }
        s.schreibe(spalte, sizeof spalte);
    }
}

void teil_netz(DATEI_SCHREIBER& s) {
    if (vorhanden(s, wege_netz)) wege_netz->speichere(s);
}

void teil_statistik(DATEI_SCHREIBER& s) {
    statistik_daten.speichere(s);
    spielziel_daten.speichere(s);
}

void teil_gegner(DATEI_SCHREIBER& s) {
    for (int i = 0; i < 3; ++i) {
        const GEGNER* g = spiel_daten != nullptr ? spiel_daten->gegner[i].get() : nullptr;
        if (vorhanden(s, g)) g->speichere(s);
    }
}

// The building table's block, as the level file holds it.
void teil_gebaeude(DATEI_SCHREIBER& s) {
    if (vorhanden(s, gebaeude_tabelle)) gebaeude_tabelle->speichere(s);
}

// Every vehicle with its type code and record, in id order: the list keeps
// the newest first, and a save and load reverses it. The town cars (all of
// id -1) follow, by home town, cell, lane, step and heading, and by their
// whole record where those are equal.
void teil_fahrzeuge(DATEI_SCHREIBER& s) {
    struct EINTRAG {
        const FAHRZEUG* f;
        std::vector<uint8_t> satz;
    };
    std::vector<EINTRAG> alle;
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        EINTRAG e{f, {}};
        DATEI_SCHREIBER satz_schreiber(e.satz);
        f->speichere(satz_schreiber);
        // The screen rectangle in the record follows the view, not the game.
        const bool stadtauto = e.f->typ == FAHRZEUGTYP_STADTAUTO;
        const size_t bild_anfang = stadtauto ? 24 : 217, bild_ende = bild_anfang + 16;
        if (e.satz.size() >= bild_ende)
            std::fill(e.satz.begin() + static_cast<std::ptrdiff_t>(bild_anfang),
                      e.satz.begin() + static_cast<std::ptrdiff_t>(bild_ende), uint8_t{0});
        // So does each wagon's, 5 bytes into its record behind the fixed part.
        for (int32_t w = 0; w < e.f->anzahl_waggons; ++w) {
            const size_t anfang = FAHRZEUG::SATZ_GROESSE + WAGGON::SATZ_GROESSE * static_cast<size_t>(w) +
                                  WAGGON::BILD_VERSATZ;
            if (e.satz.size() >= anfang + 16)
                std::fill(e.satz.begin() + static_cast<std::ptrdiff_t>(anfang),
                          e.satz.begin() + static_cast<std::ptrdiff_t>(anfang + 16), uint8_t{0});
        }
        alle.push_back(std::move(e));
    }
    const auto schluessel = [](const EINTRAG& e) {
        const FAHRZEUG& f = *e.f;
        const bool stadtauto = f.typ == FAHRZEUGTYP_STADTAUTO;
        return std::make_tuple(stadtauto, stadtauto ? 0 : f.id, stadtauto ? f.firma : 0, f.x, f.y, f.spur, f.schritt,
                               f.fahrtrichtung);
    };
    std::stable_sort(alle.begin(), alle.end(), [&](const EINTRAG& a, const EINTRAG& b) {
        const auto ka = schluessel(a), kb = schluessel(b);
        if (ka != kb) return ka < kb;
        return a.f->typ == FAHRZEUGTYP_STADTAUTO && a.satz < b.satz;
    });
    s.schreibe_u32(static_cast<uint32_t>(alle.size()));
    for (const EINTRAG& e : alle) {
        s.schreibe_i32(e.f->typ);
        s.schreibe(e.satz.data(), e.satz.size());
    }
}

// The town manager's block, as the level file holds it.
void teil_staedte(DATEI_SCHREIBER& s) {
    if (vorhanden(s, stadt_verwaltung)) stadt_verwaltung->speichere(s);
}

// The parts in the order the command prints them; the one place where a
// subsystem registers its part.
struct TEIL {
    const char* name;
    void (*schreibe)(DATEI_SCHREIBER& s);
};
constexpr TEIL teile[] = {
    {"spiel", &teil_spiel},         {"karte", &teil_karte},     {"netz", &teil_netz},
    {"statistik", &teil_statistik}, {"gegner", &teil_gegner},   {"gebaeude", &teil_gebaeude},
    {"fahrzeuge", &teil_fahrzeuge}, {"staedte", &teil_staedte},
};

}  // namespace

std::vector<PRUEFSUMMEN_TEIL> berechne_pruefsummen() {
    std::vector<PRUEFSUMMEN_TEIL> aus;
    std::vector<uint8_t> puffer;
    puffer.reserve(sizeof(FELD) * KARTE_ZELLEN + 16);  // the largest part, the map
    for (const TEIL& t : teile) {
        puffer.clear();
        DATEI_SCHREIBER s(puffer);
        t.schreibe(s);
        aus.push_back({t.name, fnv1a_64(puffer.data(), puffer.size())});
    }
    return aus;
}

uint64_t gesamte_pruefsumme(const std::vector<PRUEFSUMMEN_TEIL>& teile_) {
    uint64_t stand = FNV_ANFANG;
    for (const PRUEFSUMMEN_TEIL& t : teile_) {
        uint8_t b[8];
        setze_le_u64(b, t.wert);
        stand = fnv1a_64(b, sizeof b, stand);
    }
    return stand;
}

std::string pruefsumme_hex(uint64_t wert) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string aus(16, '0');
    for (int i = 15; i >= 0; --i, wert >>= 4) aus[static_cast<size_t>(i)] = ziffern[wert & 0xF];
    return aus;
}

std::vector<std::string> pruefsummen_zeilen() {
    const std::vector<PRUEFSUMMEN_TEIL> t = berechne_pruefsummen();
    std::vector<std::string> aus;
    aus.push_back("pruefsumme " + pruefsumme_hex(gesamte_pruefsumme(t)));
    for (const PRUEFSUMMEN_TEIL& p : t)
        aus.push_back(std::string("pruefsumme ") + p.name + " " + pruefsumme_hex(p.wert));
    return aus;
}
