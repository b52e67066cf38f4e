// The town: its square, zone grid, population and rating, the shop scan and
// the monthly sales, the influence of buildings, clearing it from the map,
// and its record in the level file.
#include "buildings/stadt.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "tracks/wege_netz.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

int32_t STADT::hauszaehler[HAUSARTEN] = {};

int32_t STADT::gebaeude_wertung(int32_t typ) {
    if (ist_rohstoffstelle(typ) || ist_fabrik(typ) || typ == GEBAEUDETYP_LAGERHALLE) return -250;
    if ((ist_laden(typ) && typ != GEBAEUDETYP_AUTOHAUS) || typ == GEBAEUDETYP_KULTURHAUS) return 100;
    switch (typ) {
        case GEBAEUDETYP_AUTOHAUS: return 150;
        case GEBAEUDETYP_TENNISPLATZ: return 200;
        case GEBAEUDETYP_SCHWIMMBAD: return 300;
        case GEBAEUDETYP_SPORTSTADION: return 400;
        case GEBAEUDETYP_KART_ANLAGE: return 500;
        default: return 0;
    }
}

namespace {

// The building type on a cell, as the construction rules give it for every
// type the towns tell apart (a rail terminal's cells all read as a terminal
// here); -2 for none. Read straight from the cell: the towns ask it for
// every cell of their squares.
int32_t gebaeudetyp(const FELD& z) {
    if (z.lies(feld_bits::baum) || z.lies(feld_bits::bruecke) || !z.lies(feld_bits::gebaeude) || z.geb_num() == 0)
        return KEIN_FELD;
    return static_cast<int32_t>(z.geb_typ());
}

// A building of several cells counts once per scan. The marks live here,
// apart from the catchment scans' own, and are cleared after each scan.
struct GEBAEUDE_MARKEN {
    uint8_t markiert[GEBAEUDE_EINTRAEGE] = {};
    int32_t liste[STADT_FELDER] = {};
    int32_t anzahl = 0;
    // True the first time an index is met.
    bool markiere(int32_t index) {
        if (index <= 0 || index >= GEBAEUDE_EINTRAEGE || markiert[index]) return false;
        markiert[index] = 1;
        if (anzahl < STADT_FELDER) liste[anzahl++] = index;
        return true;
    }
    void loesche() {
        for (int32_t i = 0; i < anzahl; ++i) markiert[liste[i]] = 0;
        anzahl = 0;
    }
};
GEBAEUDE_MARKEN marken;

// Value ranges a record may hold; anything else is a damaged file.
constexpr int32_t URSPRUNG_MIN = -13;
constexpr int32_t URSPRUNG_MAX = 242;
constexpr int32_t WARTEZEIT_MAX = 1000000;
constexpr int32_t ZONE_MAX = 1000000;
constexpr int32_t WEGTEIL_MAX = 17;
constexpr int32_t TERMINALZAEHLER_MAX = 1 << 30;

// What a cell of countryside inside a town's square adds to its rating, by
// slope form and ground kind (trees add one more): water and meadows make a
// pleasant town.
constexpr auto LANDWERT = [] {
    std::array<std::array<int32_t, 16>, 16> t{};
    for (uint32_t form = 0; form < 16; ++form)
        for (uint32_t art = 0; art < 16; ++art) {
            if (form >= 1 && form <= 4) t[form][art] = art != 0 ? 1 : 6;
            else if (form == 0) t[form][art] = (art >= 1 && art <= 4) ? 2 : (art >= 5 && art <= 8) ? 1 : 0;
        }
    return t;
}();

// The same with the tree's one more, looked up by the bits of the cell that
// decide it: the slope form (the high half of byte 2) over the ground kind,
// the bridge and the tree (the low six bits of byte 0).
constexpr auto LANDWERT_DER_ZELLE = [] {
    std::array<int8_t, 1024> t{};
    for (uint32_t form = 0; form < 16; ++form)
        for (uint32_t bits = 0; bits < 64; ++bits)
            t[form << 6 | bits] = static_cast<int8_t>(LANDWERT[form][bits & 15u] + static_cast<int32_t>(bits >> 5));
    return t;
}();
static_assert(feld_bits::teile_diff.byte == 2 && feld_bits::teile_diff.bit == 4 && feld_bits::teile_art.byte == 0 &&
              feld_bits::teile_art.bit == 0 && feld_bits::baum.byte == 0 && feld_bits::baum.bit == 5);

// The zones of a new town: rings two cells wide from the edge of its square
// inwards, 0 at the edge and 5 from the sixth ring on. Every town read from
// a file is made with them first, so they are worked out once.
constexpr auto NEUE_ZONEN = [] {
    std::array<std::array<int32_t, STADT_SEITE>, STADT_SEITE> z{};
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            int32_t d = dx;
            if (dy < d) d = dy;
            if (STADT_SEITE - 1 - dx < d) d = STADT_SEITE - 1 - dx;
            if (STADT_SEITE - 1 - dy < d) d = STADT_SEITE - 1 - dy;
            z[dx][dy] = d / 2 < 5 ? d / 2 : 5;
        }
    }
    return z;
}();

// Every value of a street plan or zone grid read from a file, checked where
// it lies in the file's bytes. As unsigned numbers a value below the range
// lies above it, so one comparison a value tells, and the loop runs on whole
// vectors.
bool plan_gueltig(const uint8_t* raster) {
    uint32_t zu_gross = 0;
    for (int32_t i = 0; i < STADT_FELDER; ++i) zu_gross |= le_u32(raster + 4 * i) > WEGTEIL_MAX ? 1u : 0u;
    return zu_gross == 0;
}
bool zonen_gueltig(const uint8_t* raster) {
    // -1..ZONE_MAX, counted from -1.
    uint32_t zu_gross = 0;
    for (int32_t i = 0; i < STADT_FELDER; ++i)
        zu_gross |= le_u32(raster + 4 * i) + 1u > static_cast<uint32_t>(ZONE_MAX) + 1u ? 1u : 0u;
    return zu_gross == 0;
}

using RASTER_BYTES = uint8_t[4 * STADT_FELDER];

// A grid's bytes: where they lie when the reader reads memory, else read
// into `platz`; none when the record ends first.
const uint8_t* raster_bytes(DATEI_LESER& datei, RASTER_BYTES& platz) {
    if (const uint8_t* p = datei.an_ort(sizeof platz)) return p;
    return datei.lies(platz, sizeof platz) ? platz : nullptr;
}

void kopiere_raster(int32_t (&ziel)[STADT_SEITE][STADT_SEITE], const uint8_t* raster) {
    int32_t* z = &ziel[0][0];
    for (int32_t i = 0; i < STADT_FELDER; ++i) z[i] = le_i32(raster + 4 * i);
}

}  // namespace

STADT::STADT(int32_t nummer_, int32_t x, int32_t y, int32_t ohne_erzeugung)
    : nummer(nummer_), ursprung_x(x), ursprung_y(y) {
    leere_listen();
    static_assert(sizeof zonen == sizeof NEUE_ZONEN);
    std::memcpy(zonen, NEUE_ZONEN.data(), sizeof zonen);
    std::memset(strassenplan, 0, sizeof strassenplan);
    std::snprintf(name, sizeof name, "Stadt: %d-%d", x, y);
    if (ohne_erzeugung == 0) erzeugt = erzeuge_ortskern();
}

STADT::STADT(int32_t nummer_, int32_t x, int32_t y, FUER_DEN_SATZ) : nummer(nummer_), ursprung_x(x), ursprung_y(y) {
    leere_listen();
}

void STADT::leere_listen() {
    std::memset(laeden, 0, sizeof laeden);
    for (int32_t z = 0; z < 6; ++z) {
        listen_ende[z] = -1;
        felder_je_zone[z] = 0;
        for (int32_t k = 0; k < 6; ++k) haeuser_je_zone[z][k] = 0;
    }
    // The lists' places are left as they are: every scan fills a list from
    // its start before it reads it, and reads no further than it filled.
}

int32_t STADT::hausart(int32_t x, int32_t y) {
    const FELD* z = feld_bei(spiel_daten->karte, x, y);
    if (z == nullptr) return KEIN_FELD;
    if (z->lies(feld_bits::stadtnum) == 0 || z->lies(feld_bits::baum) || z->lies(feld_bits::bruecke) ||
        z->lies(feld_bits::gebaeude))
        return 0;
    return static_cast<int32_t>(z->belegung() & 0x3Fu);
}

int32_t STADT::hausklasse(int32_t art) { return art >= 1 && art <= 41 ? STAMM_DATEN::hole_klasse(art) : -1; }

// ---------------------------------------------------------------------------
// Population and rating

void STADT::zaehle_einwohner() {
    const FELD* karte = spiel_daten->karte;
    int32_t summe = 0;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            if (lies_feld(karte, x, y, feld_bits::stadtnum) != nummer) continue;
            const int32_t k = hausklasse(hausart(x, y));
            if (k >= 0) summe += spiel_daten->klassen_einw[k];
        }
    }
    stadt_einw = summe;
}

int32_t STADT::berechne_einwohner_und_wertung() {
    // Every tick of every town counts its square, so the part of the square
    // on the map is walked column by column straight over the map cells,
    // with the values of a house kind and of a piece of countryside from
    // tables.
    const FELD* karte = spiel_daten->karte;
    int32_t haus_wertung[64] = {}, haus_einw[64] = {};
    for (int32_t art = 0; art < 64; ++art) {
        const int32_t k = hausklasse(art);
        if (k < 0) continue;
        haus_wertung[art] = 4 * (k + 1);
        haus_einw[art] = spiel_daten->klassen_einw[k];
    }
    const auto eigene = static_cast<uint32_t>(nummer);
    int32_t einw = 0;
    int32_t w = 0;
    const auto [dx0, dy0, dx1, dy1] = ausschnitt_auf_karte();
    for (int32_t dx = dx0; dx < dx1; ++dx) {
        const FELD* spalte = &karte[feld_index(ursprung_x + dx, ursprung_y + dy0)];
        for (int32_t dy = dy0; dy < dy1; ++dy) {
            const FELD& z = spalte[dy - dy0];
            const uint32_t n = z.lies(feld_bits::stadtnum);
            if (n == 0) {
                w += LANDWERT_DER_ZELLE[(z.bytes[2] & 0xF0u) << 2 | (z.bytes[0] & 0x3Fu)];
                continue;
            }
            if (n != eigene) continue;
            const uint32_t baum = z.lies(feld_bits::baum);
            const bool frei = (baum | z.lies(feld_bits::bruecke)) == 0;
            if (z.lies(feld_bits::gebaeude) == 0) {
                if (frei) {
                    const uint32_t art = z.belegung() & 0x3Fu;
                    w += haus_wertung[art];
                    einw += haus_einw[art];
                }
            } else if (frei && z.geb_num() != 0 && marken.markiere(static_cast<int32_t>(z.geb_num()))) {
                w += gebaeude_wertung(static_cast<int32_t>(z.geb_typ()));
            }
        }
    }
    marken.loesche();
    const int32_t* s = spiel_daten->stadt_schwellen;
    if (einw > s[0]) w += 50;
    if (einw > s[1]) w += 100;
    if (einw > s[2]) w += 150;
    if (einw > s[3]) w += 200;
    stadt_einw = einw;
    wertung = w;
    return w;
}

STADT::AUSSCHNITT STADT::ausschnitt_auf_karte() const {
    return {ursprung_x < 0 ? -ursprung_x : 0, ursprung_y < 0 ? -ursprung_y : 0,
            std::min(STADT_SEITE, KARTE_GROESSE - ursprung_x), std::min(STADT_SEITE, KARTE_GROESSE - ursprung_y)};
}

// ---------------------------------------------------------------------------
// Shops and sales

void STADT::erfasse_felder() {
    eigene_anzahl = 0;
    ladenfelder_anzahl = 0;
    int32_t summe = 0;
    const FELD* karte = spiel_daten->karte;
    // Only the part of the square on the map is visited.
    const auto [dx0, dy0, dx1, dy1] = ausschnitt_auf_karte();
    for (int32_t dx = dx0; dx < dx1; ++dx) {
        const FELD* spalte = &karte[feld_index(ursprung_x + dx, ursprung_y + dy0)];
        for (int32_t dy = dy0; dy < dy1; ++dy) {
            const FELD& z = spalte[dy - dy0];
            if (static_cast<int32_t>(z.lies(feld_bits::stadtnum)) != nummer) continue;
            const auto feld = static_cast<int16_t>(dx * STADT_SEITE + dy);
            eigene_felder[eigene_anzahl++] = feld;
            const int32_t t = gebaeudetyp(z);
            if (ist_laden(t)) {
                ladenfelder[ladenfelder_anzahl++] = {feld, static_cast<int16_t>(z.geb_num()), t};
                continue;
            }
            if (z.lies(feld_bits::gebaeude) || z.lies(feld_bits::baum) || z.lies(feld_bits::bruecke)) continue;
            const int32_t k = hausklasse(static_cast<int32_t>(z.belegung() & 0x3Fu));
            if (k >= 0) summe += spiel_daten->klassen_einw[k];
        }
    }
    stadt_einw = summe;
}

void STADT::sammle_erfasste_laeden(int32_t laden_typ) {
    laden_anzahl = 0;
    int32_t* raster = spiel_daten->stadt_raster;
    std::fill(raster, raster + STADT_FELDER, -1);
    if (!ist_laden(laden_typ)) return;
    for (int32_t i = 0; i < eigene_anzahl; ++i) raster[eigene_felder[i]] = 0;
    for (int32_t i = 0; i < ladenfelder_anzahl; ++i) {
        const LADENFELD& l = ladenfelder[i];
        if (l.typ == laden_typ && marken.markiere(l.index) && laden_anzahl < STADT_LADEN_PLAETZE)
            laeden[laden_anzahl++] = l.index;
    }
    marken.loesche();
    // The list is walked from the shop found last, as a list built at its
    // front would be.
    for (int32_t i = laden_anzahl - 1; i >= 0; --i) {
        GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(laeden[i]) : nullptr;
        if (g != nullptr) g->berechne_einzugsbereich();
    }
}

void STADT::sammle_laeden(int32_t laden_typ) {
    const int32_t einw = stadt_einw;
    erfasse_felder();
    stadt_einw = einw;
    sammle_erfasste_laeden(laden_typ);
}

void STADT::aktualisiere_verkauf() {
    // One scan counts the inhabitants and finds the town's cells and shops;
    // each kind of shop the town has is then listed from it. A kind it has
    // none of would only leave an empty list and a grid that every reader
    // rebuilds before use, so it is passed over.
    erfasse_felder();
    for (int32_t t = 21; t <= 26; ++t) {
        bool vorhanden = false;
        for (int32_t i = 0; i < ladenfelder_anzahl && !vorhanden; ++i) vorhanden = ladenfelder[i].typ == t;
        if (!vorhanden) continue;
        sammle_erfasste_laeden(t);
        for (int32_t i = laden_anzahl - 1; i >= 0; --i) {
            GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(laeden[i]) : nullptr;
            if (g != nullptr) g->aktualisiere();
        }
        laden_anzahl = 0;
    }
}

// ---------------------------------------------------------------------------
// Buildings and the map

void STADT::addiere_einfluss(int32_t x, int32_t y, int32_t delta) {
    const int32_t dx = x - ursprung_x, dy = y - ursprung_y;
    if (dx < 0 || dx >= STADT_SEITE || dy < 0 || dy >= STADT_SEITE) return;
    int32_t& z = zonen[dx][dy];
    z += delta;
    if (z < 0) z = -1;
}

int32_t STADT::pruefe_ueberlappung(int32_t x, int32_t y, int32_t w, int32_t d) const {
    int64_t l = x, r = int64_t{x} + w, o = y, u = int64_t{y} + d;
    if (r < l) {
        const int64_t t = l;
        l = r;
        r = t;
    }
    if (u < o) {
        const int64_t t = o;
        o = u;
        u = t;
    }
    if (l == r || o == u) return 0;
    // The square's last row and column do not count.
    const int64_t sl = ursprung_x, sr = int64_t{ursprung_x} + STADT_SEITE - 1;
    const int64_t so = ursprung_y, su = int64_t{ursprung_y} + STADT_SEITE - 1;
    return (l < sr && sl < r && o < su && so < u) ? 1 : 0;
}

void STADT::raeume_stadtgebiet() {
    if (namen_index >= 0 && namen_index < STADTNAMEN && stadt_verwaltung != nullptr)
        stadt_verwaltung->name_belegt[namen_index] = 0;
    FELD* karte = spiel_daten->karte;
    for (int32_t dx = 0; dx < STADT_SEITE; ++dx) {
        for (int32_t dy = 0; dy < STADT_SEITE; ++dy) {
            const int32_t x = ursprung_x + dx, y = ursprung_y + dy;
            FELD* z = feld_bei(karte, x, y);
            if (z == nullptr || static_cast<int32_t>(z->lies(feld_bits::stadtnum)) != nummer) continue;
            if (hausart(x, y) >= 1) z->setze_belegung(0);
            z->setze(feld_bits::stadtnum, 0);
            if (z->lies(feld_bits::wegteil) != 0 && z->lies(feld_bits::wegtyp) == WEGTYP_STADTSTRASSE) {
                if (z->lies(feld_bits::knoten) && z->knotennummer() != 0 && wege_netz != nullptr)
                    wege_netz->loesche_knoten(z->knotennummer());
                z->loesche_weg();
                z->setze(feld_bits::ende, 0);
                z->setze(feld_bits::feldchange, 1);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The record

bool STADT::speichere(DATEI_SCHREIBER& datei) const {
    bool ok = datei.schreibe_i32(ursprung_x) && datei.schreibe_i32(ursprung_y) &&
              datei.schreibe_i32(wachstums_wartezeit) && datei.schreibe_i32(wertung);
    // Both grids column by column (dx outer), as they lie in memory.
    ok = ok && datei.schreibe_i32_feld(&strassenplan[0][0], STADT_FELDER) &&
         datei.schreibe_i32_feld(&zonen[0][0], STADT_FELDER);
    // The name goes out with its terminating zero and nothing behind it.
    char feld[STADT_NAME_LAENGE] = {};
    std::memcpy(feld, name, sizeof feld);
    feld[STADT_NAME_LAENGE - 1] = '\0';
    const size_t laenge = std::strlen(feld);
    std::memset(feld + laenge, 0, sizeof feld - laenge);
    ok = ok && datei.schreibe(feld, sizeof feld) && datei.schreibe_i32(terminalzaehler);
    for (int32_t r : reserviert) ok = ok && datei.schreibe_i32(r);
    return ok && !datei.fehler();
}

bool STADT::pruefe_satz(DATEI_LESER& datei) {
    // The record read into a town that no list holds: its reading is the check.
    const auto probe = std::make_unique<STADT>(0, 0, 0, FUER_DEN_SATZ{});
    return probe->lies_satz(datei);
}

bool STADT::lade(DATEI_LESER& datei) {
    if (!lies_satz(datei)) return false;
    berechne_einwohner_und_wertung();
    return true;
}

bool STADT::lies_satz(DATEI_LESER& datei) {
    // Read into locals first: a record that turns out damaged leaves the
    // town as it was.
    int32_t x = 0, y = 0, warte = 0, w = 0;
    if (!datei.lies_i32(x) || !datei.lies_i32(y) || !datei.lies_i32(warte) || !datei.lies_i32(w)) return false;
    if (x < URSPRUNG_MIN || x > URSPRUNG_MAX || y < URSPRUNG_MIN || y > URSPRUNG_MAX) return false;
    if (warte < -1 || warte > WARTEZEIT_MAX) return false;
    // The grids are checked where they lie and copied only when the whole
    // record has read well.
    RASTER_BYTES plan_platz, zonen_platz;
    const uint8_t* plan = raster_bytes(datei, plan_platz);
    if (plan == nullptr || !plan_gueltig(plan)) return false;
    const uint8_t* zone = raster_bytes(datei, zonen_platz);
    if (zone == nullptr || !zonen_gueltig(zone)) return false;
    char feld[STADT_NAME_LAENGE];
    if (!datei.lies(feld, sizeof feld) || std::memchr(feld, 0, sizeof feld) == nullptr) return false;
    int32_t zaehler = 0, reserve[3] = {};
    if (!datei.lies_i32(zaehler) || zaehler < 0 || zaehler > TERMINALZAEHLER_MAX) return false;
    for (int32_t& r : reserve)
        if (!datei.lies_i32(r)) return false;
    if (datei.fehler()) return false;

    ursprung_x = x;
    ursprung_y = y;
    wachstums_wartezeit = warte;
    wertung = w;
    kopiere_raster(strassenplan, plan);
    kopiere_raster(zonen, zone);
    std::memcpy(name, feld, sizeof feld);
    terminalzaehler = zaehler;
    for (int32_t i = 0; i < 3; ++i) reserviert[i] = reserve[i];
    baustelle_x = -1;
    baustelle_y = -1;
    return true;
}
