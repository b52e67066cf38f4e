// The moving layer: vehicles, their wagons and the changing frames of
// animated cells over the composed picture. Each pass repairs only the
// rectangles that changed (where a sprite was and where it is now) from the
// static layers and draws the sprites over them in depth order.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/schluessel_kopie.h"
#include "gfx/sound_system.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/waggon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Heading by the entry side (rows) and the exit side (columns) N E S W:
// direction d, variant v and, in rotation 0, the curve c (-1 none).
struct KURS {
    int8_t d, v, c;
};
constexpr KURS KURSE[4][4] = {
    {{0, 1, -1}, {0, 0, 6}, {0, 1, -1}, {0, 2, 4}},
    {{1, 0, 7}, {1, 2, -1}, {1, 1, 3}, {1, 2, -1}},
    {{2, 0, -1}, {2, 1, 2}, {2, 0, -1}, {2, 2, 0}},
    {{3, 0, 5}, {3, 1, -1}, {3, 2, 1}, {3, 1, -1}},
};

// The bridge directions of the ramps drawn one step higher, per rotation.
constexpr bool ERHOBEN[4][9] = {
    {false, true, false, true, false, false, true, false, true},
    {false, false, true, false, true, false, true, false, true},
    {false, false, true, false, true, true, false, true, false},
    {false, true, false, true, false, true, false, true, false},
};

// The tunnel directions whose portal lifts the vehicle's base, per rotation.
constexpr bool PORTAL_TIEFER[4][5] = {
    {false, true, false, false, true},
    {false, false, false, true, true},
    {false, false, true, true, false},
    {false, true, true, false, false},
};

constexpr int32_t SPUR_GERADE = 8;    // the straight rows start after the eight slope rows
constexpr int32_t BLOCK_KURVEN = 60;  // the curve frames follow the five sprite groups

int32_t nibble_index(uint32_t n) {
    switch (n & 15u) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 8: return 3;
        default: return -1;
    }
}

// One step N -> E -> S -> W -> N per view rotation.
uint32_t drehe(uint32_t n, int32_t rotation) {
    n &= 15u;
    for (int32_t i = 0; i < rotation; ++i) n = ((n << 1) | (n >> 3)) & 15u;
    return n;
}

int32_t geraeusch_von(int32_t modell) {
    if (modell < 0) return -1;
    if (modell <= 2) return 9;
    if (modell <= 8) return 10;
    if (modell == 9) return 11;
    if (modell <= 11) return 4;
    if (modell == 12) return 5;
    if (modell <= 14) return 6;
    if (modell <= 17) return 7;
    if (modell == 18) return 8;
    return -1;
}

// A plain copy of a rectangle between two buffers of one size, cut to them.
void kopiere_ohne_schluessel(PUFFER_BILD& ziel, const PUFFER_BILD& quelle, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (ziel.pixel == nullptr || quelle.pixel == nullptr) return;
    const int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int32_t x1 = std::min({x + w, ziel.breite, quelle.breite});
    const int32_t y1 = std::min({y + h, ziel.hoehe(), quelle.hoehe()});
    if (x1 <= x0) return;
    for (int32_t r = y0; r < y1; ++r)
        std::memcpy(ziel.pixel + static_cast<size_t>(r) * ziel.breite + x0,
                    quelle.pixel + static_cast<size_t>(r) * quelle.breite + x0, static_cast<size_t>(x1 - x0));
}

// The static layers composed over a rectangle of the picture: the terrain,
// object layer A over it and, with `mit_b`, layer B over both, each keyed
// with 0 at zoom 1. Layers of another size than the picture take one copy
// each.
void setze_schichten_zusammen(PUFFER_BILD& bild, const SPIEL_DATEN& sd, int32_t x, int32_t y, int32_t w, int32_t h,
                              bool mit_b) {
    const PUFFER_BILD& g = sd.gelaende_puffer;
    const PUFFER_BILD& a = sd.objekt_puffer_a;
    const PUFFER_BILD& b = sd.objekt_puffer_b;
    const auto gleich = [&bild](const PUFFER_BILD& p) {
        return p.pixel != nullptr && p.breite == bild.breite && p.hoehe() == bild.hoehe();
    };
    if (bild.pixel == nullptr || !gleich(g) || !gleich(a) || !gleich(b)) {
        kopiere_ohne_schluessel(bild, g, x, y, w, h);
        bild.kopiere_aus_puffer(a, x, y, x, y, w, h, 0, 1);
        if (mit_b) bild.kopiere_aus_puffer(b, x, y, x, y, w, h, 0, 1);
        return;
    }
    const QUELL_FLAECHE oben = quelle_von(b);
    lege_schichten(ziel_von(bild), quelle_von(g), quelle_von(a), mit_b ? &oben : nullptr, x, y, w, h);
}

// Where a sprite was last drawn; (-1, -1, -1, -1) when nowhere.
struct BILDRECHTECK {
    int32_t links = -1, rechts = -1, oben = -1, unten = -1;
};

// The rectangle covering both.
BILDRECHTECK huelle(const BILDRECHTECK& a, const BILDRECHTECK& b) {
    return {std::min(a.links, b.links), std::max(a.rechts, b.rechts), std::min(a.oben, b.oben),
            std::max(a.unten, b.unten)};
}

template <typename T>
BILDRECHTECK rechteck_von(const T& t) {
    return {t.bild_links, t.bild_rechts, t.bild_oben, t.bild_unten};
}
template <typename T>
void setze_rechteck(T& t, const BILDRECHTECK& r) {
    t.bild_links = r.links;
    t.bild_rechts = r.rechts;
    t.bild_oben = r.oben;
    t.bild_unten = r.unten;
}
// 0 on the ground, 1 inside a tunnel (not drawn), 2 on a bridge: a vehicle
// and a wagon keep their own drawing state, which follows the tunnel mouth
// and the bridge ramp step by step rather than flipping with the cell.
template <typename T>
int32_t lage_von(const T& t) {
    return t.verdeckt;
}

bool trifft_puffer(const BILDRECHTECK& r, int32_t w, int32_t h) {
    return r.links < w && r.rechts > 0 && r.oben < h && r.unten > 0 && !(r.links == -1 && r.rechts == -1);
}

// Where a sprite lands: its corner, its rectangle and its source.
struct SPRITE_LAGE {
    int32_t x, y, w, h;
    int32_t w1, h1;  // the size at zoom 1
    int32_t quelle_x, quelle_y;
    bool gueltig;
};

// Base point, path point and sprite record of something moving across the
// cell (cx, cy) at step `schritt` in sprite group g.
SPRITE_LAGE berechne_lage(const SPIEL_FELD& ansicht, int32_t cx, int32_t cy, int32_t schritt, uint8_t richtung,
                          bool auf_bruecke, int32_t g, bool kurven_erlaubt, int32_t zeile) {
    SPRITE_LAGE l{};
    const SPIEL_DATEN& sd = *spiel_daten;
    const STAMM_DATEN& st = *stamm_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t z = ansicht.zoom;
    const int32_t ein = nibble_index(drehe(richtung, rotation));
    const int32_t aus = nibble_index(drehe(static_cast<uint32_t>(richtung) >> 4, rotation));
    if (ein < 0 || aus < 0 || !auf_karte(cx, cy) || schritt < 0 || schritt > 31) return l;
    const KURS k = KURSE[ein][aus];
    const int32_t c = rotation == 0 ? k.c : -1;
    const FELD& f = sd.karte[feld_index(cx, cy)];

    // The drawing position of the cell, with the height term lifted on a
    // bridge and lowered in a portal.
    int32_t px = 0, py = 0;
    ansicht.zelle_nach_bild(cx, cy, px, py);
    const int32_t h = ansicht.kachel_hoehe(cx, cy);
    const int32_t s = ansicht.zoom_schritt();
    const int32_t richtung_bruecke = static_cast<int32_t>(f.belegung() & 0xF);
    if (auf_bruecke && f.lies(feld_bits::bruecke) &&
        !(f.lies(feld_bits::brueckenende) && !(richtung_bruecke <= 8 && ERHOBEN[rotation][richtung_bruecke])))
        py += kachel_hebung(h, s) - kachel_hebung(h + 1, s);
    if (f.lies(feld_bits::tportal)) {
        const uint32_t td = f.lies(feld_bits::teile_diff);
        if (td <= 4 && PORTAL_TIEFER[rotation][td]) py += durch_zoom(8, z);
    }

    const uint32_t teil = f.lies(feld_bits::wegteil);
    const int8_t(*punkt)[2] = nullptr;
    const BILDAUSSCHNITT* satz = nullptr;
    const int32_t gruppe_satz = (g == 5 ? 0 : g);
    if (teil >= 12 && teil <= 15) {
        int32_t form = static_cast<int32_t>(f.lies(feld_bits::teile_diff));
        if (auf_bruecke && f.lies(feld_bits::bruecke)) {
            static constexpr int32_t M[7] = {0, 1, 3, 0, 0, 2, 4};
            form = richtung_bruecke >= 1 && richtung_bruecke <= 6 ? M[richtung_bruecke] : 0;
        }
        const int32_t n = st.gedrehte_hangform(rotation, form, 0);
        if (n < 1 || n > 4) return l;
        const int32_t kk = k.d <= 1 ? 0 : 1;
        punkt = st.spuren[(n - 1) * 2 + kk];
        satz = &st.bildausschnitte[(k.d + 4 * gruppe_satz) * 3 + k.v];
    } else if (kurven_erlaubt && c >= 0) {
        punkt = st.sonderspuren[c];
        const int32_t phase = schritt < 8 ? 0 : (schritt < 24 ? 1 : 2);
        satz = &st.bildausschnitte[BLOCK_KURVEN + c * 3 + phase];
    } else {
        punkt = st.spuren[SPUR_GERADE + k.d * 3 + k.v];
        satz = &st.bildausschnitte[(k.d + 4 * gruppe_satz) * 3 + k.v];
    }
    const int32_t ox = punkt[schritt][0], oy = punkt[schritt][1];
    l.x = px + durch_zoom(satz->dx + ox, z);
    l.y = py + durch_zoom(satz->dy + oy, z);
    l.w = durch_zoom(satz->w, z);
    l.h = durch_zoom(satz->h, z);
    l.w1 = satz->w;
    l.h1 = satz->h;
    l.quelle_x = satz->sx;
    l.quelle_y = satz->sy + zeile * satz->h;
    l.gueltig = true;
    return l;
}

}  // namespace

int32_t SPIEL_FELD::berechne_balance(int32_t x, int32_t y) const {
    int32_t ax = 0, ay = 0;
    hole_anker(ax, ay);
    const int32_t d = (x - y) - (ax - ay);
    if (d == 0) return 0;
    const int32_t breite = (ausdehnung_x - ausdehnung_y) << zoom_schritt();
    if (breite == 0) return 0;
    // A cell far outside the view would ask for more than the sound can pan.
    return std::clamp(static_cast<int32_t>(2000LL * d / breite), -2000, 2000);
}

// Whether a vehicle is seen is asked of the view as it is now: a vehicle
// learns it itself only as it enters a cell, and after a load or a move of
// the view its locomotive would stay undrawn for up to a cell while its
// wagons, drawn by their own rectangles, showed.
void SPIEL_FELD::zeichne_bewegte_objekte(int32_t modus) {
    if (spiel_daten == nullptr || stamm_daten == nullptr || !erzeugt_) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    HDC dc = nullptr;
    if (modus == 1 && m_hWnd != nullptr) dc = GetDC(m_hWnd);
    if (dc != nullptr) waehle_palette(dc);

    int32_t geraeusch = -1, geraeusch_x = 0, geraeusch_y = 0;
    const int32_t z = zoom;
    if (zoom < 16) {
        zeichen_puffer.leere();
        for (FAHRZEUG* f : alle_fahrzeuge()) {
            f->sichtbar = sd.pruefe_sichtbar(f->x, f->y);
            if (f->sichtbar != 1) {
                const BILDRECHTECK alt = rechteck_von(*f);
                if (trifft_puffer(alt, w, h))
                    reihe_ein(alt.links, alt.oben, alt.rechts, alt.unten, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                setze_rechteck(*f, BILDRECHTECK{});
                reihe_waggons_ein(f);
                continue;
            }
            if (f->abfahrsignal == 1 && geraeusch == -1) {
                geraeusch = geraeusch_von(f->modell);
                geraeusch_x = f->x;
                geraeusch_y = f->y;
                f->abfahrsignal = 0;
                if (geraeusch == -1) geraeusch = -2;  // a model without a sound still takes its turn
            }
            const bool gezeichnet = lage_von(*f) != 1;
            const bool auf_bruecke = lage_von(*f) == 2;
            const int32_t g = f->typ == FAHRZEUGTYP_LKW ? 0 : (f->typ == FAHRZEUGTYP_STADTAUTO ? 5 : 1);
            int32_t zeile = 0;
            if (g == 0) {
                if (f->ladung_menge >= 1) {
                    const int32_t gruppe = (f->ladung_produkt >= 0 && f->ladung_produkt < ANZAHL_PRODUKTE)
                                               ? sd.produkte[f->ladung_produkt].gruppe
                                               : 0;
                    zeile = f->modell == 9 ? 9 : gruppe + f->modell;
                } else {
                    zeile = f->modell == 9 ? 19 : f->modell + 11;
                }
            } else if (g == 1) {
                zeile = f->modell - 10;
            } else {
                zeile = f->modell - 25;
            }
            const bool kurven = g == 0 || g == 5;
            const SPRITE_LAGE l = berechne_lage(*this, f->anzeige_x, f->anzeige_y, f->schritt, f->fahrtrichtung,
                                                auf_bruecke, g, kurven, zeile < 0 ? 0 : zeile);
            if (l.gueltig) {
                const BILDRECHTECK neu{l.x, l.x + l.w, l.y, l.y + l.h};
                const BILDRECHTECK alt = rechteck_von(*f);
                const bool alt_drin = trifft_puffer(alt, w, h);
                if (alt_drin || trifft_puffer(neu, w, h)) {
                    const BILDRECHTECK r = alt_drin ? huelle(neu, alt) : neu;
                    reihe_ein(r.links, r.oben, r.rechts, r.unten, l.x, l.y, l.quelle_x, l.quelle_y, l.w1, l.h1, 4 * g,
                              gezeichnet ? 1 : 0, 0, auf_bruecke ? 1 : 0);
                    setze_rechteck(*f, neu);
                }
            }
            reihe_waggons_ein(f);
        }
    }

    if (zoom < 16 && (sd.rotation & 3) == 0) {
        for (ANIMATION* a = animationen.get(); a != nullptr; a = a->naechster.get()) {
            if (a->art >= 12) continue;
            if (!(a->altes_bild != a->bild || a->art == 0)) continue;
            if (sd.pruefe_sichtbar(a->x, a->y) != 1) continue;
            const ANIMATIONS_ART& art = animations_arten[a->art];
            int32_t px = 0, py = 0;
            zelle_nach_bild(a->x, a->y, px, py);
            const int32_t links = px + durch_zoom(art.versatz_x, z), oben = py + durch_zoom(art.versatz_y, z);
            const int32_t rechts = links + durch_zoom(art.bild_breite, z), unten = oben + durch_zoom(art.bild_hoehe, z);
            if (!(links < w && rechts > 0 && oben < h && unten > 0)) continue;
            reihe_ein(links, oben, rechts, unten, links, oben, a->bild * art.bild_breite, 0, art.bild_breite,
                      art.bild_hoehe, a->art, 0, static_cast<uint8_t>(10 + art.im_gelaende), 0);
            if (a->art >= 8 && a->art <= 11 && a->bild != 16 && a->zaehler > 2 && sound_system != nullptr) {
                static constexpr int32_t SPORT[4] = {27, 26, 28, 29};
                sound_system->spiele_effekt(SPORT[a->art - 8], 4, berechne_balance(a->x, a->y));
            }
        }
    }

    // Flush: repair each rectangle from the static layers, then the sprites in depth order.
    PUFFER_BILD& bild = sd.bild_puffer;
    const ZEICHEN_EINTRAG* kopf = zeichen_puffer.erster();
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster) {
        if (e->kennung <= 10) {
            // Layer B goes over every sprite's rectangle once more after the
            // sprites, and a keyed copy over it wins wherever B is not 0
            // whatever lay there before: so only an animation frame's
            // rectangle, which that last round leaves out, needs B now.
            setze_schichten_zusammen(bild, sd, e->links, e->oben, e->rechts - e->links, e->unten - e->oben,
                                     e->kennung == 10);
        } else if (e->kennung == 11 && e->bild_nr >= 0 && e->bild_nr < 12) {
            sd.gelaende_puffer.kopiere_aus_puffer(sd.animationen_blatt[e->bild_nr], e->links, e->oben, e->wert_3,
                                                  e->wert_4, e->wert_5, e->wert_6, 0, z);
            bild.kopiere_aus_puffer(sd.animationen_blatt[e->bild_nr], e->links, e->oben, e->wert_3, e->wert_4,
                                    e->wert_5, e->wert_6, 0, z);
            const int32_t aw = durch_zoom(e->wert_5, z), ah = durch_zoom(e->wert_6, z);
            bild.kopiere_aus_puffer(sd.objekt_puffer_a, e->links, e->oben, e->links, e->oben, aw, ah, 0, 1);
            bild.kopiere_aus_puffer(sd.objekt_puffer_b, e->links, e->oben, e->links, e->oben, aw, ah, 0, 1);
        }
    }
    auto sprite = [&](const ZEICHEN_EINTRAG& e) {
        if (e.bild_nr >= 0 && e.bild_nr < 24)
            bild.kopiere_aus_block(sd.fahrzeug_blaetter[e.bild_nr], e.wert_1, e.wert_2, e.wert_3, e.wert_4, e.wert_5,
                                   e.wert_6, 0, z);
    };
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
        if (e->kennung < 10 && e->klasse == 1 && e->ebene == 0) {
            sprite(*e);
            bild.kopiere_aus_puffer(sd.objekt_puffer_a, e->wert_1, e->wert_2, e->wert_1, e->wert_2,
                                    durch_zoom(e->wert_5, z), durch_zoom(e->wert_6, z), 0, 1);
        }
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
        if (e->kennung < 10 && e->klasse == 1 && e->ebene == 1)
            bild.kopiere_aus_puffer(sd.objekt_puffer_a, e->wert_1, e->wert_2, e->wert_1, e->wert_2,
                                    durch_zoom(e->wert_5, z), durch_zoom(e->wert_6, z), 0, 1);
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
        if (e->kennung < 10 && e->klasse == 1 && e->ebene == 1) sprite(*e);
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
        if (e->kennung < 10)
            bild.kopiere_aus_puffer(sd.objekt_puffer_b, e->links, e->oben, e->links, e->oben, e->rechts - e->links,
                                    e->unten - e->oben, 0, 1);
    for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
        if (e->kennung == 10 && e->bild_nr >= 0 && e->bild_nr < 12)
            bild.kopiere_aus_puffer(sd.animationen_blatt[e->bild_nr], e->links, e->oben, e->wert_3, e->wert_4,
                                    e->wert_5, e->wert_6, 0, z);

    if (modus == 1 && dc != nullptr && bild.dc != nullptr) {
        // In one call: thousands of copies one by one would each look up
        // the windows above the map anew.
        int32_t n = 0;
        for (const ZEICHEN_EINTRAG* e = kopf; e != nullptr; e = e->naechster)
            fenster_rechtecke[static_cast<size_t>(n++)] = RECT{e->links, e->oben, e->rechts, e->unten};
        kopiere_rechtecke(dc, bild.dc, fenster_rechtecke.data(), n);
    }
    zeichen_puffer.leere();
    if (erzeugt_ && m_hWnd != nullptr) zeichne_einblendungen();
    if (dc != nullptr) {
        stelle_palette_zurueck(dc);
        ReleaseDC(m_hWnd, dc);
    }
    if (geraeusch >= 0 && zoom < 16 && sound_system != nullptr)
        sound_system->spiele_effekt(geraeusch, 1, berechne_balance(geraeusch_x, geraeusch_y));
}

void SPIEL_FELD::reihe_waggons_ein(FAHRZEUG* fahrzeug) {
    if (fahrzeug == nullptr || spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    for (const std::unique_ptr<WAGGON>& wg : fahrzeug->waggons) {
        if (wg == nullptr) continue;
        const bool gezeichnet = lage_von(*wg) != 1;
        const bool auf_bruecke = lage_von(*wg) == 2;
        const int32_t gruppe = (wg->produkt >= 0 && wg->produkt < ANZAHL_PRODUKTE) ? sd.produkte[wg->produkt].gruppe
                                                                                   : 0;
        const bool beladen = wg->beladen >= 1;
        int32_t zeile = -1;
        if (fahrzeug->typ == FAHRZEUGTYP_SCHIENE) zeile = beladen ? gruppe : gruppe + 3;
        else if (fahrzeug->typ == FAHRZEUGTYP_MONORAIL || fahrzeug->typ == FAHRZEUGTYP_SUPRALEITER)
            zeile = beladen ? gruppe + 6 : gruppe + 9;
        const SPRITE_LAGE l = berechne_lage(*this, wg->anzeige_x, wg->anzeige_y, wg->schritt, wg->fahrtrichtung,
                                            auf_bruecke, 4, false, zeile < 0 ? 0 : zeile);
        if (!l.gueltig) continue;
        const BILDRECHTECK neu{l.x, l.x + l.w, l.y, l.y + l.h};
        const BILDRECHTECK alt = rechteck_von(*wg);
        const bool alt_drin = trifft_puffer(alt, w, h);
        if (!alt_drin && !trifft_puffer(neu, w, h)) continue;
        if (zeile >= 0) {
            const BILDRECHTECK r = alt_drin ? huelle(neu, alt) : neu;
            reihe_ein(r.links, r.oben, r.rechts, r.unten, l.x, l.y, l.quelle_x, l.quelle_y, l.w1, l.h1, 16,
                      gezeichnet ? 1 : 0, 0, auf_bruecke ? 1 : 0);
        }
        setze_rechteck(*wg, neu);
    }
}
