// Labels of the map view: name plates over terminals, factories, warehouses
// and shops, production signs over factories, and the names of the towns.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

namespace {

constexpr int32_t SCHILD_ZEILE = 15;         // height of a plate row in the plate sheet
constexpr int32_t SCHILD_RAND_SPALTE = 191;  // the plate's right edge
constexpr int32_t STADT_SCHILD_ZEILE = 4;
constexpr int32_t PRODUKT_SCHILD = 32;
constexpr int32_t ERSTES_SCHILD_PRODUKT = 7;  // sign f shows product 7 + f
constexpr uint8_t SCHRIFT_FARBE = 10;
// A plate's text is written two rows above the plate in glyphs of 16 x 16,
// and its last glyph may reach a glyph's width past the plate's right edge.
constexpr int32_t TEXT_UEBER_PLATTE = 2;
constexpr int32_t GLYPH_BREITE = 16;

// Fixed label texts of types 14..26, in the font's code (26 = Ä, 27 = Ö).
constexpr const char* FESTE_NAMEN[13] = {
    "AUTOFABRIK",       // 14
    "HOLZINDUSTRIE",    // 15
    "ELEKTRONIK",       // 16
    "SPORTARTIKEL",     // 17
    "SPIELWAREN",       // 18
    "SCHMUCK",          // 19
    "LAGERHALLE",       // 20
    "SPIELWARENLADEN",  // 21
    "SPORTGESCH\x1A"
    "FT",  // 22
    "M\x1B"
    "BELHAUS",        // 23
    "JUWELIER",       // 24
    "ELEKTROHANDEL",  // 25
    "AUTOHAUS",       // 26
};

// Terminals and towns carry their names; a factory's sign shows the product
// it makes now (-1: the sign of no product).
const char* terminal_name(const GEBAEUDE* g) {
    const char* name = g != nullptr ? g->hole_name() : nullptr;
    return name != nullptr ? name : "";
}
int32_t aktuelles_produkt(const GEBAEUDE* g) { return g != nullptr ? g->hole_produkt() : -1; }
const char* stadt_name(const STADT* s) { return s != nullptr ? s->name : ""; }

// The cell of a building's footprint that carries its label in the rotation.
void beschriftungsfeld(int32_t rotation, int32_t t, int32_t ax, int32_t ay, int32_t w, int32_t d, int32_t& lx,
                       int32_t& ly) {
    const bool reihe_x = (t == 6 || t == 8);
    const bool reihe_y = (t == 7 || t == 9);
    switch (rotation) {
        case 0:
            lx = ax;
            ly = ay;
            break;
        case 1:
            lx = ax;
            ly = ay + d - (reihe_x ? 2 : 1);
            break;
        case 2:
            lx = ax + w - (reihe_y ? 2 : 1);
            ly = ay + d - (reihe_x ? 2 : 1);
            break;
        default:
            lx = ax + w - (reihe_y ? 2 : 1);
            ly = ay;
            break;
    }
}

// A plate of row r with the text, its top-left corner at (l, o).
void zeichne_schild(const char* text, int32_t r, int32_t l, int32_t o) {
    SPIEL_DATEN& sd = *spiel_daten;
    if (r < 0 || r > STADT_SCHILD_ZEILE) return;
    const int32_t w = berechne_textbreite(text, stamm_daten->zeichenbreiten_1);
    const int32_t y = SCHILD_ZEILE * r;
    BitBlt(sd.objekt_puffer_b.dc, l, o, w + 7, SCHILD_ZEILE, sd.schilder.dc, 0, y, SRCCOPY);
    BitBlt(sd.objekt_puffer_b.dc, l + w + 7, o, 1, SCHILD_ZEILE, sd.schilder.dc, SCHILD_RAND_SPALTE, y, SRCCOPY);
    sd.objekt_puffer_b.zeichne_text(text, stamm_daten->zeichenbreiten_1, l + 4, o - TEXT_UEBER_PLATTE, sd.schrift_1,
                                    GLYPH_BREITE, GLYPH_BREITE, SCHRIFT_FARBE);
}

// Every plate and sign of a pass is noted where it lies. At 1:4 the plates
// keep their full size while the land shrinks, and the plates of
// neighbouring buildings and towns would cover each other: there a plate
// that would overlap one drawn before it in the same pass is left out. Town
// plates come first, then the buildings' in the queue's order, so a town
// keeps its name and the plate higher up the screen stays readable. After a
// scroll step the notes say which plates reach into the strip (see
// setze_schilder_zusammen). Room for the notes of one pass is taken once;
// beyond it the plates draw as they come and the pass counts as full.
class PLATTEN_PLATZ {
public:
    void leere() {
        anzahl_ = 0;
        voll_ = false;
    }
    // True when the plate (l, o, w x h) would overlap one noted before.
    bool ueberdeckt(int32_t l, int32_t o, int32_t w, int32_t h) const {
        for (int32_t i = 0; i < anzahl_; ++i) {
            const RECT& r = platten_[i];
            if (l < r.right && r.left < l + w && o < r.bottom && r.top < o + h) return true;
        }
        return false;
    }
    void notiere(int32_t l, int32_t o, int32_t w, int32_t h) {
        if (anzahl_ < MAX_PLATTEN) platten_[anzahl_++] = RECT{l, o, l + w, o + h};
        else voll_ = true;
    }
    int32_t anzahl() const { return anzahl_; }
    const RECT& platte(int32_t i) const { return platten_[i]; }
    bool voll() const { return voll_; }

private:
    static constexpr int32_t MAX_PLATTEN = 512;
    RECT platten_[MAX_PLATTEN]{};
    int32_t anzahl_ = 0;
    bool voll_ = false;
};
PLATTEN_PLATZ platten_platz;

// The plate's width for a text: its body and its right edge.
int32_t plattenbreite(const char* text) { return berechne_textbreite(text, stamm_daten->zeichenbreiten_1) + 8; }

}  // namespace

void SPIEL_FELD::reihe_beschriftung_ein(int32_t x, int32_t y, int32_t px, int32_t py) {
    const SPIEL_DATEN& sd = *spiel_daten;
    if (zoom == 16 || gebaeude_tabelle == nullptr) return;
    const FELD& f = sd.karte[feld_index(x, y)];
    const int32_t t = static_cast<int32_t>(f.geb_typ());
    const GEBAEUDE* g = gebaeude_tabelle->hole(static_cast<int32_t>(f.geb_num()));
    if (g == nullptr || t >= ANZAHL_GEBAEUDE_TYPEN) return;
    const bool beschriftet = ist_terminal(t) || ist_warenbau(t);
    const bool fabrik = ist_fabrik(t);
    if (!beschriftet) return;
    int32_t lx = 0, ly = 0;
    beschriftungsfeld(sd.rotation & 3, t, g->x, g->y, sd.gebaeude_typen[t].breite, sd.gebaeude_typen[t].tiefe, lx, ly);
    const int32_t spieler = static_cast<int32_t>(f.lies(feld_bits::spieler));
    if (sd.Gebaeudenamen == 1 && x == lx && y == ly)
        reihe_ein(px, py - 19, 0, 0, static_cast<int32_t>(f.geb_num()), t, 0, 0, 0, 0, 0, 0,
                  static_cast<uint8_t>(spieler), 0);
    if (sd.Produktion == 1 && fabrik) {
        int32_t sx = 0, sy = 0;
        beschriftungsfeld(sd.rotation & 3, 0, g->x, g->y, sd.gebaeude_typen[t].breite, sd.gebaeude_typen[t].tiefe, sx,
                          sy);
        if (x == sx && y == sy)
            reihe_ein(px + 32 / zoom - 16, py - 4, 0, 0, 0, 0, 0, 0, 0, 0, aktuelles_produkt(g), 1,
                      static_cast<uint8_t>(spieler), 0);
    }
}

void SPIEL_FELD::zeichne_stadtnamen() {
    SPIEL_DATEN& sd = *spiel_daten;
    // The town names open the labels of a pass.
    platten_platz.leere();
    if (zoom == 16 || sd.Stadtname != 1 || stadt_verwaltung == nullptr) return;
    const int32_t z = zoom;
    // The row start of the walk before its first row, its shift and row 0's left edge.
    const LAUF_START lauf = lauf_start();
    const int32_t e = lauf.a;
    const int32_t b0 = lauf.b0;
    const int32_t x0 = lauf.x0, y0 = lauf.y0;
    for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
        if (s == nullptr) continue;
        const int32_t X = s->ursprung_x + 13;
        const int32_t Y = s->ursprung_y + 13;
        // The town keeps no visible flag yet; the test alone decides.
        if (sd.pruefe_sichtbar(X, Y) != 1) continue;
        const int32_t h = lies_feld(sd.karte, X, Y, feld_bits::hoehe);
        if (h < 0) continue;
        int32_t l = 0, o = 0;
        switch (sd.rotation & 3) {
            case 0:
                l = e + (32 * ((y0 - x0) + (X - Y))) / z - 64 + b0;
                o = (16 * ((X + Y) - (x0 + y0))) / z - (8 * h) / z - 17;
                break;
            case 1:
                l = e + (32 * ((x0 + y0) - (X + Y))) / z - 91;
                o = (16 * ((y0 - x0) + (X - Y))) / z - (8 * h) / z + 17;
                break;
            case 2:
                l = e + (32 * ((x0 - y0) - (X - Y))) / z - 91;
                o = (16 * ((x0 + y0) - (X + Y))) / z - (8 * h) / z + 17;
                break;
            default:
                l = e + (32 * ((X + Y) - (x0 + y0))) / z - 91;
                o = (16 * ((x0 - y0) - (X - Y))) / z - (8 * h) / z + 17;
                break;
        }
        const int32_t breite = plattenbreite(stadt_name(s.get()));
        if (z == 4 && platten_platz.ueberdeckt(l, o, breite, SCHILD_ZEILE)) continue;
        platten_platz.notiere(l, o, breite, SCHILD_ZEILE);
        zeichne_schild(stadt_name(s.get()), STADT_SCHILD_ZEILE, l, o);
    }
}

void SPIEL_FELD::zeichne_beschriftungen() {
    SPIEL_DATEN& sd = *spiel_daten;
    for (const ZEICHEN_EINTRAG* e = zeichen_puffer.erster(); e != nullptr; e = e->naechster) {
        if (e->klasse != 0) continue;
        const int32_t t = e->wert_2;
        const char* text = "";
        if (t < 10) {
            const GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(e->wert_1) : nullptr;
            text = terminal_name(g);
        } else if (ist_warenbau(t)) {
            text = FESTE_NAMEN[t - GEBAEUDETYP_AUTOINDUSTRIE];
        }
        const int32_t w = berechne_textbreite(text, stamm_daten->zeichenbreiten_1);
        const int32_t links = (-8 - w) / 2 + 32 / zoom + e->links;
        if (e->kennung > 3) continue;
        if (zoom == 4 && platten_platz.ueberdeckt(links, e->oben, w + 8, SCHILD_ZEILE)) continue;
        platten_platz.notiere(links, e->oben, w + 8, SCHILD_ZEILE);
        zeichne_schild(text, sd.firmenfarbe[e->kennung], links, e->oben);
    }
    for (const ZEICHEN_EINTRAG* e = zeichen_puffer.erster(); e != nullptr; e = e->naechster) {
        if (e->klasse != 1 || e->kennung > 3) continue;
        const PUFFER_BILD& schilder = sd.firmenschilder[e->kennung];
        // A product without a sign in the sheet gets none rather than a
        // frame cut from beyond the sheet.
        int32_t sx = 0;
        if (e->bild_nr != -1) {
            const int32_t bild = e->bild_nr - ERSTES_SCHILD_PRODUKT;
            if (bild < 1 || PRODUKT_SCHILD * (bild + 1) > schilder.breite) continue;
            sx = PRODUKT_SCHILD * bild;
        }
        if (!schilder.geladen()) continue;
        platten_platz.notiere(e->links, e->oben, PRODUKT_SCHILD, PRODUKT_SCHILD);
        BitBlt(sd.objekt_puffer_b.dc, e->links, e->oben, PRODUKT_SCHILD, PRODUKT_SCHILD, schilder.dc, sx, 0, SRCCOPY);
    }
    zeichen_puffer.leere();
}

void SPIEL_FELD::setze_schilder_zusammen() {
    const SPIEL_DATEN& sd = *spiel_daten;
    // The strip redraw draws every plate and sign whole, but only the strip
    // is composed. A plate that reaches into the strip was cut at the
    // strip's edge before the step, or was not drawn at all: its cell lay
    // beyond the walk while the plate's end already reached into the view.
    // Its part outside the strip is composed too, or the picture would keep
    // it cut until the next full redraw. A plate wholly outside the strip
    // lies in the shifted picture already.
    if (platten_platz.voll()) {
        setze_zusammen(0, 0, sd.puffer_breite, sd.puffer_hoehe);
        return;
    }
    const int32_t sl = streifen_links, sr = streifen_rechts, so = streifen_oben, su = streifen_unten;
    for (int32_t i = 0; i < platten_platz.anzahl(); ++i) {
        const RECT& p = platten_platz.platte(i);
        const int32_t l = p.left, r = p.right + GLYPH_BREITE, o = p.top - TEXT_UEBER_PLATTE, u = p.bottom;
        if (l >= sr || r <= sl || o >= su || u <= so) continue;
        // The plate without the strip: the bands above and below it, and
        // beside it within its rows.
        setze_zusammen(l, o, r, so < u ? so : u);
        setze_zusammen(l, su > o ? su : o, r, u);
        const int32_t zo = o > so ? o : so, zu = u < su ? u : su;
        setze_zusammen(l, zo, sl < r ? sl : r, zu);
        setze_zusammen(sr > l ? sr : l, zo, r, zu);
    }
}
