// Labels of the map view: name plates over terminals, factories, warehouses
// and shops, production signs over factories, and the names of the towns.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

#include <algorithm>

namespace {

constexpr int32_t SCHILD_ZEILE = 15;         // height of a plate row in the plate sheet
constexpr int32_t SCHILD_RAND_SPALTE = 191;  // the plate's right edge
constexpr int32_t STADT_SCHILD_ZEILE = 4;
constexpr int32_t PRODUKT_SCHILD = 32;
constexpr int32_t ERSTES_SCHILD_PRODUKT = 7;  // sign f shows product 7 + f
constexpr uint8_t SCHRIFT_FARBE = 10;
// A building's plate stands this far above the cell that carries it, its
// production sign this far above its cell's top.
constexpr int32_t PLATTE_UEBER_FELD = 19;
constexpr int32_t SCHILD_UEBER_FELD = 4;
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

// A plate of row r with the text, its top-left corner at (l, o), as wide
// as plattenbreite says.
void zeichne_schild(const char* text, int32_t r, int32_t l, int32_t o, int32_t breite) {
    SPIEL_DATEN& sd = *spiel_daten;
    if (r < 0 || r > STADT_SCHILD_ZEILE) return;
    const int32_t w = breite - 8;
    const int32_t y = SCHILD_ZEILE * r;
    BitBlt(sd.objekt_puffer_b.dc, l, o, w + 7, SCHILD_ZEILE, sd.schilder.dc, 0, y, SRCCOPY);
    BitBlt(sd.objekt_puffer_b.dc, l + w + 7, o, 1, SCHILD_ZEILE, sd.schilder.dc, SCHILD_RAND_SPALTE, y, SRCCOPY);
    sd.objekt_puffer_b.zeichne_text(text, stamm_daten->zeichenbreiten_1, l + 4, o - TEXT_UEBER_PLATTE, sd.schrift_1,
                                    GLYPH_BREITE, GLYPH_BREITE, SCHRIFT_FARBE);
}

// One plate or sign a pass shows, where it lies and what it draws.
struct SCHILD_NOTIZ {
    RECT platte;
    const char* text;  // a plate's text; none for a production sign
    int32_t zeile;     // a plate's row in the plate sheet, a sign's company
    int32_t sx;        // a sign's frame in its company's sheet
};

// Every plate and sign of a pass is noted where it lies. At 1:4 the plates
// keep their full size while the land shrinks, and the plates of
// neighbouring buildings and towns would cover each other: there a plate
// that would overlap one noted before it in the same pass is left out. Town
// plates come first, then the buildings' in the queue's order, so a town
// keeps its name and the plate higher up the screen stays readable. The
// notes are drawn in their order once the pass has decided them all. A
// scroll step keeps the notes of the pass before it, so that it can tell
// the plates that came or went (see bringe_schilder_ins_bild). There is
// room for every town and every job the queue holds, taken once.
class PLATTEN_PLATZ {
public:
    static constexpr int32_t MAX_PLATTEN = STADT_PLAETZE + ZEICHEN_PUFFER::PLAETZE;

    void leere() { anzahl_ = 0; }
    // True when the plate (l, o, w x h) would overlap one noted before.
    bool ueberdeckt(int32_t l, int32_t o, int32_t w, int32_t h) const {
        for (int32_t i = 0; i < anzahl_; ++i) {
            const RECT& r = platten_[i].platte;
            if (l < r.right && r.left < l + w && o < r.bottom && r.top < o + h) return true;
        }
        return false;
    }
    void notiere(const SCHILD_NOTIZ& n) {
        if (anzahl_ < MAX_PLATTEN) platten_[anzahl_++] = n;
    }
    int32_t anzahl() const { return anzahl_; }
    const SCHILD_NOTIZ& notiz(int32_t i) const { return platten_[i]; }
    const RECT& platte(int32_t i) const { return platten_[i].platte; }

    // Keeps the places of this pass's plates as those of the pass before.
    void merke() {
        for (int32_t i = 0; i < anzahl_; ++i) vorige_[i] = platten_[i].platte;
        vorige_anzahl_ = anzahl_;
    }
    int32_t vorige_anzahl() const { return vorige_anzahl_; }
    const RECT& vorige(int32_t i) const { return vorige_[i]; }

private:
    SCHILD_NOTIZ platten_[MAX_PLATTEN]{};
    RECT vorige_[MAX_PLATTEN]{};
    int32_t anzahl_ = 0;
    int32_t vorige_anzahl_ = 0;
};
PLATTEN_PLATZ platten_platz;

// The plate's width for a text: its body and its right edge.
int32_t plattenbreite(const char* text) { return berechne_textbreite(text, stamm_daten->zeichenbreiten_1) + 8; }

// The text of a building's plate: a terminal's name, the fixed name of a
// factory, warehouse or shop.
const char* plattentext(int32_t index, int32_t t) {
    if (t < 10) return terminal_name(gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr);
    if (ist_warenbau(t)) return FESTE_NAMEN[t - GEBAEUDETYP_AUTOINDUSTRIE];
    return "";
}

// Where a building's plate of that width lies whose queue entry starts at
// `links`: it is centred over the cell.
int32_t plattenlinks(int32_t breite, int32_t links, int32_t zoom) { return -breite / 2 + 32 / zoom + links; }

// What a noted plate covers in the picture: its text is written two rows
// above it, and its last glyph may reach a glyph's width past its right edge.
RECT bildflaeche(const RECT& p) { return RECT{p.left, p.top - TEXT_UEBER_PLATTE, p.right + GLYPH_BREITE, p.bottom}; }

bool im_puffer(const RECT& r) {
    const SPIEL_DATEN& sd = *spiel_daten;
    return r.left < sd.puffer_breite && r.right > 0 && r.top < sd.puffer_hoehe && r.bottom > 0;
}

// True when neither the plate nor the sign of a cell drawn at that height
// reaches into the picture, whatever the plate's width.
bool senkrecht_ausserhalb(int32_t py) {
    return py - PLATTE_UEBER_FELD - TEXT_UEBER_PLATTE >= spiel_daten->puffer_hoehe ||
           py - SCHILD_UEBER_FELD + PRODUKT_SCHILD <= 0;
}

// The widest plate a building may carry: a terminal's longest name in the
// font's widest glyphs.
int32_t breiteste_platte() {
    int32_t breitester = 0;
    for (const uint8_t b : stamm_daten->zeichenbreiten_1) breitester = std::max<int32_t>(breitester, b);
    return breitester * (TERMINAL_NAME_LAENGE - 1) + 8;
}

}  // namespace

void SPIEL_FELD::reihe_beschriftung_ein(int32_t x, int32_t y, int32_t px, int32_t py, bool nur_im_bild) {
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
    const int32_t platte_oben = py - PLATTE_UEBER_FELD, schild_oben = py - SCHILD_UEBER_FELD;
    if (sd.Gebaeudenamen == 1 && x == lx && y == ly) {
        const int32_t nummer = static_cast<int32_t>(f.geb_num());
        const char* text = plattentext(nummer, t);
        const int32_t breite = nur_im_bild ? plattenbreite(text) : 0;
        const int32_t l = plattenlinks(breite, px, zoom), o = platte_oben;
        if (!nur_im_bild || im_puffer(bildflaeche(RECT{l, o, l + breite, o + SCHILD_ZEILE})))
            reihe_ein(px, o, 0, 0, nummer, t, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(spieler), 0);
    }
    if (sd.Produktion == 1 && fabrik) {
        int32_t sx = 0, sy = 0;
        beschriftungsfeld(sd.rotation & 3, 0, g->x, g->y, sd.gebaeude_typen[t].breite, sd.gebaeude_typen[t].tiefe, sx,
                          sy);
        const int32_t l = px + 32 / zoom - 16, o = schild_oben;
        if (x == sx && y == sy &&
            (!nur_im_bild || im_puffer(bildflaeche(RECT{l, o, l + PRODUKT_SCHILD, o + PRODUKT_SCHILD}))))
            reihe_ein(l, o, 0, 0, 0, 0, 0, 0, 0, 0, aktuelles_produkt(g), 1, static_cast<uint8_t>(spieler), 0);
    }
}

void SPIEL_FELD::reihe_beschriftungen_ein() {
    const SPIEL_DATEN& sd = *spiel_daten;
    if (zoom == 16 || gebaeude_tabelle == nullptr) return;
    // A building's plate and sign go by the cells that carry them, placed
    // as the walk places them. A plate is wider than a column, more so at
    // 1:4 where it keeps its size: the plate of a building beyond the
    // walk's first or last column may reach into the view, and is filed
    // then; the queue puts each in its place among the others. A production
    // sign keeps its 32 x 32 frame at every zoom as well: at 1:2 and 1:4 the
    // sign of a cell in the half rows just above the walk's first reaches
    // the view's top rows. (Beside the walk no sign reaches the view.)
    //
    // Most buildings lie far from the view: their labels are passed over by
    // where their cells lie on flat ground, lifted as high as a tile goes
    // and as wide as a plate can be, before the map or a name is read.
    const LAUF_START lauf = lauf_start();
    const int32_t gehoben = kachel_hebung(HOECHSTE_KACHELHOEHE, lauf.s);
    const int32_t halbe_platte = std::max(breiteste_platte(), PRODUKT_SCHILD) / 2 + GLYPH_BREITE, mitte = 32 / zoom;
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        const GEBAEUDE* g = gebaeude_tabelle->hole(i);
        if (g == nullptr) continue;
        const int32_t t = g->typ;
        if (t < 0 || t >= ANZAHL_GEBAEUDE_TYPEN || !(ist_terminal(t) || ist_warenbau(t))) continue;
        // The plate's cell, and the sign's where a factory shows its product.
        const int32_t w = sd.gebaeude_typen[t].breite, d = sd.gebaeude_typen[t].tiefe;
        const int32_t zahl = sd.Produktion == 1 && ist_fabrik(t) ? 2 : 1;
        if (sd.Gebaeudenamen != 1 && zahl == 1) continue;
        int32_t zellen[2][2] = {};
        beschriftungsfeld(sd.rotation & 3, t, g->x, g->y, w, d, zellen[0][0], zellen[0][1]);
        if (zahl == 2) beschriftungsfeld(sd.rotation & 3, 0, g->x, g->y, w, d, zellen[1][0], zellen[1][1]);
        for (int32_t k = 0; k < zahl; ++k) {
            const int32_t x = zellen[k][0], y = zellen[k][1];
            if (k == 1 && x == zellen[0][0] && y == zellen[0][1]) break;
            if (x < 0 || x > 253 || y < 0 || y > 253) continue;
            int32_t px = 0, py = 0;
            const bool im_lauf = lauf_gitter(lauf, x, y, px, py) == 1;
            // Lifted, the labels only rise.
            if (senkrecht_ausserhalb(py - 1 - gehoben) && senkrecht_ausserhalb(py - 1)) continue;
            if (!im_lauf && (px + mitte + halbe_platte <= 0 || px + mitte - halbe_platte >= sd.puffer_breite)) continue;
            py -= lauf.hebung(x, y);
            // A label that does not reach into the picture is not filed,
            // even of a cell the walk visits: the rows below the view hold
            // the tall pictures only.
            if (senkrecht_ausserhalb(py - 1)) continue;
            const FELD& f = sd.karte[feld_index(x, y)];
            if (!f.lies(feld_bits::gebaeude) || f.lies(feld_bits::baum) || f.lies(feld_bits::bruecke) ||
                static_cast<int32_t>(f.geb_num()) != i)
                continue;
            reihe_beschriftung_ein(x, y, px, py - 1, !im_lauf);
        }
    }
}

void SPIEL_FELD::entscheide_beschriftungen() {
    platten_platz.leere();
    if (zoom != 16) {
        entscheide_stadtnamen();
        entscheide_gebaeudeschilder();
    }
    zeichen_puffer.leere();
}

void SPIEL_FELD::entscheide_stadtnamen() {
    const SPIEL_DATEN& sd = *spiel_daten;
    // The town names open the labels of a pass.
    if (sd.Stadtname != 1 || stadt_verwaltung == nullptr) return;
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
                o = (16 * ((X + Y) - (x0 + y0))) / z - kachel_hebung(h, lauf.s) - 17;
                break;
            case 1:
                l = e + (32 * ((x0 + y0) - (X + Y))) / z - 91;
                o = (16 * ((y0 - x0) + (X - Y))) / z - kachel_hebung(h, lauf.s) + 17;
                break;
            case 2:
                l = e + (32 * ((x0 - y0) - (X - Y))) / z - 91;
                o = (16 * ((x0 + y0) - (X + Y))) / z - kachel_hebung(h, lauf.s) + 17;
                break;
            default:
                l = e + (32 * ((X + Y) - (x0 + y0))) / z - 91;
                o = (16 * ((x0 - y0) - (X - Y))) / z - kachel_hebung(h, lauf.s) + 17;
                break;
        }
        const char* name = stadt_name(s.get());
        const int32_t breite = plattenbreite(name);
        if (z == 4 && platten_platz.ueberdeckt(l, o, breite, SCHILD_ZEILE)) continue;
        platten_platz.notiere(SCHILD_NOTIZ{RECT{l, o, l + breite, o + SCHILD_ZEILE}, name, STADT_SCHILD_ZEILE, 0});
    }
}

void SPIEL_FELD::entscheide_gebaeudeschilder() {
    const SPIEL_DATEN& sd = *spiel_daten;
    for (const ZEICHEN_EINTRAG* e = zeichen_puffer.erster(); e != nullptr; e = e->naechster) {
        if (e->klasse != 0) continue;
        const char* text = plattentext(e->wert_1, e->wert_2);
        const int32_t breite = plattenbreite(text);
        const int32_t links = plattenlinks(breite, e->links, zoom);
        if (e->kennung > 3) continue;
        if (zoom == 4 && platten_platz.ueberdeckt(links, e->oben, breite, SCHILD_ZEILE)) continue;
        platten_platz.notiere(SCHILD_NOTIZ{RECT{links, e->oben, links + breite, e->oben + SCHILD_ZEILE}, text,
                                           sd.firmenfarbe[e->kennung], 0});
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
        platten_platz.notiere(SCHILD_NOTIZ{RECT{e->links, e->oben, e->links + PRODUKT_SCHILD, e->oben + PRODUKT_SCHILD},
                                           nullptr, e->kennung, sx});
    }
}

void SPIEL_FELD::zeichne_beschriftungen() {
    SPIEL_DATEN& sd = *spiel_daten;
    for (int32_t i = 0; i < platten_platz.anzahl(); ++i) {
        const SCHILD_NOTIZ& n = platten_platz.notiz(i);
        if (n.text != nullptr) {
            zeichne_schild(n.text, n.zeile, n.platte.left, n.platte.top, n.platte.right - n.platte.left);
            continue;
        }
        BitBlt(sd.objekt_puffer_b.dc, n.platte.left, n.platte.top, PRODUKT_SCHILD, PRODUKT_SCHILD,
               sd.firmenschilder[n.zeile].dc, n.sx, 0, SRCCOPY);
    }
}

void SPIEL_FELD::merke_schilder() { platten_platz.merke(); }

void SPIEL_FELD::bringe_schilder_ins_bild(bool verschoben, int32_t dx, int32_t dy) {
    SPIEL_DATEN& sd = *spiel_daten;
    // The strip redraw decides the plates over the whole view, as a full
    // pass does; every plate and sign is drawn whole, but only the strip is
    // composed. Beyond it the shifted picture holds the plates of the pass
    // before, moved by (dx, dy). At 1:4 a plate that one before it in the
    // pass leaves out may come or go with a step: a plate whose rival left
    // the view shows now, one whose rival came is left out. A plate that
    // went is drawn over in the shifted layers, so the pictures under it are
    // drawn anew; one that came is composed where it lies. A plate that
    // entered through the strip comes too, and is composed whole.
    static bool geblieben[PLATTEN_PLATZ::MAX_PLATTEN];
    static RECT gekommen[PLATTEN_PLATZ::MAX_PLATTEN];
    static RECT gegangen[PLATTEN_PLATZ::MAX_PLATTEN];
    int32_t kamen = 0, gingen = 0;
    if (verschoben) {
        const int32_t n = platten_platz.anzahl(), m = platten_platz.vorige_anzahl();
        for (int32_t j = 0; j < m; ++j) geblieben[j] = false;
        // The notes of both passes come in the same order, so the search
        // for a plate among the ones before starts behind the last one found.
        int32_t ab = 0;
        for (int32_t i = 0; i < n; ++i) {
            const RECT& p = platten_platz.platte(i);
            bool gefunden = false;
            for (int32_t k = 0; k < m && !gefunden; ++k) {
                const int32_t j = (ab + k) % m;
                const RECT& q = platten_platz.vorige(j);
                if (geblieben[j] || q.left + dx != p.left || q.top + dy != p.top || q.right + dx != p.right ||
                    q.bottom + dy != p.bottom)
                    continue;
                geblieben[j] = gefunden = true;
                ab = j + 1;
            }
            if (!gefunden && im_puffer(bildflaeche(p))) gekommen[kamen++] = bildflaeche(p);
        }
        for (int32_t j = 0; j < m; ++j) {
            if (geblieben[j]) continue;
            const RECT& q = platten_platz.vorige(j);
            const RECT b = bildflaeche(RECT{q.left + dx, q.top + dy, q.right + dx, q.bottom + dy});
            if (im_puffer(b))
                gegangen[gingen++] = RECT{std::max<int32_t>(b.left, 0), std::max<int32_t>(b.top, 0),
                                          std::min(b.right, sd.puffer_breite), std::min(b.bottom, sd.puffer_hoehe)};
        }
    }
    // The plates lie in the front object layer only: there the cells under
    // the ones that went are drawn anew (a bridge's back goes into the other
    // object layer again, over itself).
    for (int32_t j = 0; j < gingen; ++j) {
        const RECT& r = gegangen[j];
        sd.objekt_puffer_b.fuelle_rechteck(r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
    }
    if (gingen > 0) zeichne_felder_in(gegangen, gingen, false);
    zeichne_beschriftungen();
    for (int32_t j = 0; j < gingen; ++j)
        setze_zusammen(gegangen[j].left, gegangen[j].top, gegangen[j].right, gegangen[j].bottom);
    for (int32_t i = 0; i < kamen; ++i)
        setze_zusammen(gekommen[i].left, gekommen[i].top, gekommen[i].right, gekommen[i].bottom);
}
