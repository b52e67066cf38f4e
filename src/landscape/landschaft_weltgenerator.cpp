// The landscape's part of the world generator: the season's mountain
// stamps raised onto the wiped map, the ground classified, and the forests,
// with the progress shown after every step.
#include "landscape/landschaft.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "platform/format/datei_leser.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// The file kinds of the seven stamp groups, and the order in which each
// season works through the groups.
constexpr int32_t GRUPPEN_ART[7] = {1, 2, 3, 5, 8, 11, 14};
constexpr int32_t SCHRITT_GRUPPE[3][7] = {
    {0, 1, 2, 3, 4, 5, 6},  // spring
    {0, 1, 2, 3, 4, 5, 6},  // summer
    {0, 1, 2, 6, 3, 4, 5},  // autumn
};
// Steps 1..6 give a stamp this many draws before it is left out.
constexpr int32_t BERG_VERSUCHE = 50;
// The edge margin: a cell this close to an edge may not stand higher than
// its distance to that edge, so the land always runs down to the rim.
constexpr int32_t RAND_ABSTAND = 14;
// Stamps are placed inside cells 0..254; row and column 255 are the rim.
constexpr int32_t LETZTES_FELD = 254;

}  // namespace

void LANDSCHAFT::zeige_fortschritt() const {
    if (gen_anzeige != nullptr) gen_anzeige(gen_stand);
}

int32_t LANDSCHAFT::welt_einstellung(int32_t i) {
    const int32_t w = spiel_daten->welt_param[i];
    return w < 0 ? 0 : (w > 4 ? 4 : w);
}

namespace {

int32_t hoehe_bei(const FELD* karte, int32_t x, int32_t y) {
    return static_cast<int32_t>(karte[feld_index(x, y)].lies(feld_bits::hoehe));
}

// The target cell of stamp byte (a, b) at (x, y) in rotation q.
inline void zielfeld(const LANDSCHAFT::BERG_KOPF& k, int32_t x, int32_t y, int32_t q, int32_t a, int32_t b, int32_t& tx,
                     int32_t& ty) {
    switch (q) {
        case 0:
            tx = x + a;
            ty = y + b;
            break;
        case 1:
            tx = x + b;
            ty = y + k.tiefe - a;
            break;
        case 2:
            tx = x + k.breite - a;
            ty = y + k.tiefe - b;
            break;
        default:
            tx = x + k.breite - b;
            ty = y + a;
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The stamp file

void LANDSCHAFT::gib_berge_frei() {
    delete[] static_cast<uint8_t*>(berge_speicher);
    berge_speicher = nullptr;
    berge_daten = nullptr;
    berg_anzahl = 0;
    berge_groesse = 0;
    for (int32_t k = 0; k < BERG_ARTEN; ++k) berg_erste[k] = berg_zahl[k] = 0;
}

int32_t LANDSCHAFT::lade_berge() {
    gib_berge_frei();
    if (spiel_daten == nullptr) return 0;
    const SPIEL_DATEN& sd = *spiel_daten;
    const int32_t j = sd.jahreszeit;
    if (j < 1 || j > 3 || sd.jahreszeit_ordner[j - 1] == nullptr) return 0;
    const std::string name = sd.pfad(PFAD_DATEN) + sd.jahreszeit_ordner[j - 1] + "\\" + std::to_string(j) + "berge";
    return lade_berge_datei(name.c_str());
}

int32_t LANDSCHAFT::lade_berge_datei(const char* pfad) {
    gib_berge_frei();
    OFSTRUCT info;
    const HFILE f = OpenFile(pfad, &info, OF_READ);
    if (f == HFILE_ERROR) return 0;
    DATEI_LESER leser(f);

    // A damaged file is treated like a missing one: every count, kind, size
    // and offset is checked before a byte of the height block is touched.
    bool gut = true;
    uint32_t n = 0;
    gut = leser.lies_u32(n) && n >= 1 && n <= static_cast<uint32_t>(BERGE_MAX) && leser.passt(n, 16);
    int32_t anzahl = gut ? static_cast<int32_t>(n) : 0;
    for (int32_t i = 0; gut && i < anzahl; ++i) {
        uint32_t art = 0;
        BERG_KOPF& k = berg_koepfe[i];
        gut = leser.lies_u32(art) && leser.lies_i32(k.breite) && leser.lies_i32(k.tiefe) && leser.lies_i32(k.versatz);
        k.art = static_cast<int32_t>(art & 0xFFu);  // bytes 1..3 carry nothing
        // No stamp wider than the map can ever be placed.
        gut = gut && k.art >= 1 && k.art <= 14 && k.breite >= 1 && k.breite <= 255 && k.tiefe >= 1 && k.tiefe <= 255 &&
              k.versatz >= 0;
    }
    int64_t groesse = 0;
    if (gut) {
        const BERG_KOPF& letzter = berg_koepfe[anzahl - 1];
        groesse = static_cast<int64_t>(letzter.breite) * letzter.tiefe + letzter.versatz;
        gut = groesse <= leser.rest();
        for (int32_t i = 0; gut && i < anzahl; ++i) {
            const BERG_KOPF& k = berg_koepfe[i];
            gut = static_cast<int64_t>(k.versatz) + static_cast<int64_t>(k.breite) * k.tiefe <= groesse;
        }
    }
    uint8_t* block = nullptr;
    if (gut) {
        block = new (std::nothrow) uint8_t[static_cast<size_t>(groesse)]();
        gut = block != nullptr && leser.lies(block, static_cast<size_t>(groesse));
    }
    _lclose(f);
    // A corner height is four bits wide; anything above would spill into the
    // neighbouring field of the cell.
    for (int64_t i = 0; gut && i < groesse; ++i) gut = block[i] <= 15;
    if (!gut) {
        delete[] block;
        for (int32_t i = 0; i < anzahl; ++i) berg_koepfe[i] = BERG_KOPF{};
        return 0;
    }

    // The generator finds the stamps of a kind as one run of headers; a
    // stable sort keeps the file order inside each kind.
    std::stable_sort(berg_koepfe, berg_koepfe + anzahl,
                     [](const BERG_KOPF& a, const BERG_KOPF& b) { return a.art < b.art; });
    for (int32_t i = 0; i < anzahl; ++i) ++berg_zahl[berg_koepfe[i].art];
    int32_t erste = 0;
    for (int32_t k = 0; k < BERG_ARTEN; ++k) {
        berg_erste[k] = erste;
        erste += berg_zahl[k];
    }
    berg_anzahl = anzahl;
    berge_groesse = groesse;
    berge_speicher = block;
    berge_daten = block;
    return 1;
}

// ---------------------------------------------------------------------------
// Mountains

bool LANDSCHAFT::ist_tiefes_feld(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || stamm_daten == nullptr || !auf_karte(x, y)) return false;
    const FELD& z = spiel_daten->karte[feld_index(x, y)];
    const uint32_t h = z.lies(feld_bits::hoehe);
    if (h == 0) return true;
    if (h != 1) return false;
    const uint32_t form = z.lies(feld_bits::teile_diff);
    if (form > 14) return false;
    const int32_t drehung = spiel_daten->rotation & 3;
    return ist_fallende_hangform(stamm_daten->hangform_drehung[drehung][form]);
}

int32_t LANDSCHAFT::pruefe_bergplatz(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q, int32_t schritt) const {
    if (berge_daten == nullptr || spiel_daten == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    const int32_t j = spiel_daten->jahreszeit;
    // Which cells count against the share, and the share allowed.
    enum { TIEF, HOCH, NIEDRIG } zaehlart = TIEF;
    int32_t grenze = 100;
    if (schritt >= 1) {
        if (j == 2) {
            grenze = 30;
        } else if (schritt <= 3) {
            grenze = 10;
        } else if (j == 1) {
            zaehlart = HOCH;
            grenze = 70;
        } else {
            zaehlart = NIEDRIG;
            grenze = 80;
        }
    }
    const uint8_t* hoehen = berge_daten + kopf.versatz;
    int32_t gezaehlt = 0;
    for (int32_t a = 0; a < kopf.breite; ++a) {
        for (int32_t b = 0; b < kopf.tiefe; ++b) {
            int32_t tx, ty;
            zielfeld(kopf, x, y, q, a, b, tx, ty);
            if (tx < 0 || ty < 0 || tx > LETZTES_FELD || ty > LETZTES_FELD) return 0;
            const int32_t v = hoehen[a * kopf.tiefe + b];
            if ((tx < RAND_ABSTAND && v > tx) || (ty < RAND_ABSTAND && v > ty) ||
                (LETZTES_FELD - tx < RAND_ABSTAND && v > LETZTES_FELD - tx) ||
                (LETZTES_FELD - ty < RAND_ABSTAND && v > LETZTES_FELD - ty))
                return 0;
            if (schritt >= 1) {
                if (zaehlart == TIEF) gezaehlt += ist_tiefes_feld(tx, ty) ? 1 : 0;
                else if (zaehlart == HOCH) gezaehlt += hoehe_bei(karte, tx, ty) > 3 ? 1 : 0;
                else gezaehlt += hoehe_bei(karte, tx, ty) < 4 ? 1 : 0;
            }
        }
    }
    if (schritt >= 1 && gezaehlt * 100 / (kopf.breite * kopf.tiefe) > grenze) return 0;
    return 1;
}

void LANDSCHAFT::setze_berg(const BERG_KOPF& kopf, int32_t x, int32_t y, int32_t q) {
    if (berge_daten == nullptr || spiel_daten == nullptr) return;
    const uint8_t* hoehen = berge_daten + kopf.versatz;
    for (int32_t a = 0; a < kopf.breite; ++a) {
        for (int32_t b = 0; b < kopf.tiefe; ++b) {
            int32_t tx, ty;
            zielfeld(kopf, x, y, q, a, b, tx, ty);
            FELD* z = feld_bei(spiel_daten->karte, tx, ty);
            if (z == nullptr) continue;
            // Mountains only ever raise the land: overlapping stamps keep the
            // higher of the two.
            const uint32_t v = hoehen[a * kopf.tiefe + b];
            if (v > z->lies(feld_bits::hoehe)) z->setze(feld_bits::hoehe, v);
        }
    }
}

int32_t LANDSCHAFT::erzeuge_berge() {
    berge_daten = nullptr;
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    // Without a sound stamp file no world is made: the map stays wiped.
    if (lade_berge() != 1) return 0;
    const int32_t s = spiel_daten->jahreszeit - 1;
    const int32_t p0 = welt_einstellung(0), p1 = welt_einstellung(1);

    int32_t gesamt = 0;
    for (int32_t g = 0; g < 7; ++g) gesamt += std::max(0, stamm_daten->weltparameter[s][g][p0][p1]);
    gen_stand.gesamt = gesamt;
    gen_stand.erreicht = 0;
    zeige_fortschritt();

    for (int32_t schritt = 0; schritt < 7; ++schritt) {
        const int32_t gruppe = SCHRITT_GRUPPE[s][schritt];
        const int32_t art = GRUPPEN_ART[gruppe];
        const int32_t n = stamm_daten->weltparameter[s][gruppe][p0][p1];
        if (berg_zahl[art] == 0 || n <= 0) continue;
        const int32_t versuche = schritt == 0 ? BERG_VERSUCHE_SCHRITT_0 : BERG_VERSUCHE;
        for (int32_t i = 0; i < n; ++i) {
            const BERG_KOPF& kopf = berg_koepfe[berg_erste[art] + i % berg_zahl[art]];
            for (int32_t versuch = 0; versuch < versuche; ++versuch) {
                const int32_t x = spiel_rand() % 255;
                const int32_t y = spiel_rand() % 255;
                const int32_t q = spiel_rand() % 4;
                if (pruefe_bergplatz(kopf, x, y, q, schritt) == 1) {
                    setze_berg(kopf, x, y, q);
                    break;
                }
            }
            // A stamp given up still counts as one of the n.
            ++gen_stand.erreicht;
            zeige_fortschritt();
        }
    }

    setze_alle_feldchange();
    gen_stand.berge_fertig = 1;
    zeige_fortschritt();
    klassifiziere_gelaende();
    gib_berge_frei();
    return 1;
}

void LANDSCHAFT::pflanze_waelder() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t alte_waldart = sd.waldart;
    const int32_t anzahl = 100 * welt_einstellung(2);
    gen_stand.erreicht = 0;
    gen_stand.phase = 2;
    gen_stand.gesamt = std::max(1, anzahl);
    zeige_fortschritt();

    for (int32_t w = 0; w < anzahl; ++w) {
        int32_t x = 0, y = 0, r = 0;
        for (int32_t versuch = 0; versuch < 50; ++versuch) {
            x = spiel_rand() % 255;
            y = spiel_rand() % 255;
            r = spiel_rand() % 10 + 5;
            if (x - r < 0) r = x;
            if (y - r < 0) r = y;
            if (x + r > 255) r = 255 - x;
            if (y + r > 255) r = 255 - y;
            if (r <= 5) continue;
            int32_t tief = 0;
            for (int32_t cx = x - r; cx <= x + r; ++cx)
                for (int32_t cy = y - r; cy <= y + r; ++cy) tief += ist_tiefes_feld(cx, cy) ? 1 : 0;
            if (tief * 100 / (4 * r * r) <= 70) break;
        }
        sd.waldart = spiel_rand() % 4;
        pflanze_wald(x, y, x + r, y + r);
        ++gen_stand.erreicht;
        zeige_fortschritt();
    }
    sd.waldart = alte_waldart;
    gen_stand.waelder_fertig = 1;
    zeige_fortschritt();
}
