// Picking: the map cell under a point of the map view, found by walking
// down the screen column over the height cells and settling the tile's
// corners with the picking mask; the throttled mouse move, and what a new
// cell under the mouse does for the tool in use (cursor mark, previews and
// the panel's cost read-outs).
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bauplatz.h"
#include "bau/vorschau.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/debug_fenster.h"
#include "platform/system.h"
#include "tracks/wege_netz.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// The cell that carries the top corner of the tile drawn for a cell, per rotation.
constexpr int32_t ECKE_G[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// How mask values 1 and 3 move the walk's height cell, per rotation.
constexpr int32_t MASKE_1[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr int32_t MASKE_3[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

constexpr int32_t MASKEN_ZEILE = 960;  // 15 masks of 64 pixels side by side

int32_t hoehe_von(int32_t x, int32_t y) { return lies_feld(spiel_daten->karte, x, y, feld_bits::hoehe); }

// One line of the cell inspector at height y, which moves on to the next line.
__attribute__((format(printf, 3, 4))) void inspektor_zeile(DEBUG_FENSTER& fenster, int32_t& y, const char* format,
                                                           ...) {
    char t[96];
    va_list werte;
    va_start(werte, format);
    std::vsnprintf(t, sizeof t, format, werte);
    va_end(werte);
    fenster.schreibe_text(5, y, t);
    y += 20;
}

}  // namespace

void SPIEL_FELD::suche_feld(int32_t x, int32_t y, int32_t& fx, int32_t& fy) const {
    const SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    const int32_t z = zoom;
    const int32_t stufe = zoom_schritt();
    int32_t xx = x, yy = y;
    switch (z) {
        case 2:
            xx = x + 16;
            yy = y - 16;
            break;
        case 4:
            xx = x + 24;
            yy = y;
            break;
        // The overview lifts a tile by half a pixel per height step and its
        // tiles are 2 pixels high: the offset down is 16 - 64 / zoom as at
        // the other zooms, or every click in it lands a cell too far down.
        case 16:
            xx = x + 32;
            yy = y + 12;
            break;
        default: yy = y - 48; break;
    }
    const int32_t c = 32 / z;
    const int32_t o = sd.bildschirm_breite == 800 ? 35 : 50;
    const int32_t n = (xx + o) / c + 1;
    const int32_t q = (n + 1) / 2;
    const int32_t r = (n + 1) % 2;
    const int32_t px = (xx + o) - c * (n - 1);

    int32_t ax = 0, ay = 0;
    hole_anker(ax, ay);
    const int32_t e1 = ausdehnung_x, e2 = ausdehnung_y;
    const bool schmal = sd.bildschirm_breite == 640;
    const int32_t e1s = schmal ? e1 - 2 : e1, e2s = schmal ? e2 - 2 : e2;
    int32_t x0 = 0, y0 = 0;
    switch (rotation) {
        case 0:
            x0 = ax - e1 * z + q + 2;
            y0 = ay - e2 * z - q - r + 2;
            break;
        case 1:
            x0 = ax - e2 * z - q - r + 2;
            y0 = ay + e1s * z - q;
            break;
        case 2:
            x0 = ax + e1s * z - q - 1;
            y0 = ay + e2s * z + q + r - 1;
            break;
        default:
            x0 = ax + e2s * z + q + r;
            y0 = ay - e1 * z + q + 2;
            break;
    }
    const int32_t gx = ECKE_G[rotation][0], gy = ECKE_G[rotation][1];
    auto hx = [&](int32_t k) {
        switch (rotation) {
            case 0: return x0 + k;
            case 1: return x0 + k;
            case 2: return x0 - k;
            default: return x0 - k - 1;
        }
    };
    auto hy = [&](int32_t k) {
        switch (rotation) {
            case 0: return y0 + k;
            case 1: return y0 - k - 1;
            case 2: return y0 - k;
            default: return y0 + k;
        }
    };
    auto ende = [&](int32_t k) {
        switch (rotation) {
            case 0: return y0 + k >= 255;
            case 1: return y0 - k <= -1;
            case 2: return y0 - k <= -1;
            default: return x0 - k <= -1;
        }
    };

    // Walk down the column while the top corner of the height cell lies
    // above the point; the last such cell is the walk's cell. Turned south,
    // the column's first height cells lie two steps before the start: begun
    // at the start, the walk would give a point in the view's top rows the
    // cell two rows below the one drawn there.
    int32_t k = rotation == 2 ? -2 : -1;
    int32_t e = 0;
    bool e_gesetzt = false;
    for (;;) {
        // Only the start value is no corner row: a corner that lies at row
        // 0 stops the walk like any other.
        if (e > yy && e_gesetzt) break;
        if (ende(k)) break;
        ++k;
        if (auf_karte(hx(k) + gx, hy(k) + gy)) {
            const int32_t h = auf_karte(hx(k), hy(k)) ? hoehe_von(hx(k), hy(k)) : -2;
            e = (32 / z) * k - r * (16 / z) - kachel_hebung(h, stufe);
            e_gesetzt = true;
        }
    }
    const int32_t kk = k - 1;
    int32_t hx_k = hx(kk), hy_k = hy(kk);

    // The mask settles the corners of the tile box that belong to the
    // neighbours up-left and down-left on the screen.
    if (auf_karte(hx_k, hy_k)) {
        const int32_t dx = hx_k - gx, dy = hy_k - gy;
        const int32_t s = auf_karte(dx, dy) ? lies_feld(sd.karte, dx, dy, feld_bits::teile_diff) : 0;
        const int32_t m = stamm_daten != nullptr ? stamm_daten->gedrehte_hangform(rotation, s, 0) : 0;
        const int32_t h = hoehe_von(hx_k, hy_k);
        const int32_t e_stern = (32 / z) * kk - r * (16 / z) - kachel_hebung(h, stufe);
        const int32_t zeile = std::abs(yy - e_stern) % 40;
        const PIXEL_BLOCK& maske = sd.masken_blatt;
        const int32_t my = zeile * z, mx = m * 64 + px * z;
        uint8_t wert = 0;
        if (maske.pixel != nullptr && my >= 0 && my < maske.hoehe() && mx >= 0 && mx < maske.breite &&
            mx < MASKEN_ZEILE)
            wert = maske.pixel[my * maske.breite + mx];
        if (wert == 1) {
            hx_k += MASKE_1[rotation][0];
            hy_k += MASKE_1[rotation][1];
        } else if (wert == 3) {
            hx_k += MASKE_3[rotation][0];
            hy_k += MASKE_3[rotation][1];
        }
    }
    // Terrain tools work on height points; every other tool on the drawn cell.
    if (werkzeug == WERKZEUG_HEBEN_SENKEN) {
        fx = hx_k;
        fy = hy_k;
    } else {
        fx = hx_k - gx;
        fy = hy_k - gy;
    }
}

void SPIEL_FELD::waehle_feld(UINT tasten, int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return;
    int32_t fx = 0, fy = 0;
    suche_feld(x, y, fx, fy);
    feld_x = fx < 0 ? 0 : (fx > 254 ? 254 : fx);
    feld_y = fy < 0 ? 0 : (fy > 254 ? 254 : fy);
    if (debug_fenster != nullptr && (spiel_daten->rotation & 3) != 0) {
        char zeile[80];
        int32_t ax = 0, ay = 0;
        hole_anker(ax, ay);
        std::snprintf(zeile, sizeof zeile, "xa: %d ya: %d rx: %d ry: %d", ax, ay, x, y);
        debug_fenster->schreibe_text(5, 10, zeile);
        std::snprintf(zeile, sizeof zeile, "x: %d y: %d dx: %d dy:%d", feld_x, feld_y, fx - feld_x, fy - feld_y);
        debug_fenster->schreibe_text(5, 30, zeile);
    }
    if (feld_x == altes_feld_x && feld_y == altes_feld_y) return;
    if (werkzeug == WERKZEUG_ZEIGER || werkzeug == WERKZEUG_INFO || werkzeug == WERKZEUG_ZOOM) return;
    bei_neuem_feld(tasten);
}

void SPIEL_FELD::pruefe_wegvorschau() {
    if (werkzeug != WERKZEUG_STRASSE && werkzeug != WERKZEUG_SCHIENE) return;
    if (tunnelmodus != 0 || brueckenmodus != 0 || ziehstart_x == -1 || spiel_daten == nullptr) return;
    if (wege_netz == nullptr || wege_netz->wegliste == nullptr || markierung == nullptr) return;
    const int32_t frei = wege_netz->pruefe_route(ziehstart_x, ziehstart_y);
    if (frei == wegvorschau_frei) return;
    wegvorschau_frei = frei;
    // The route ends where the preview that found it ended.
    const WEGPUNKT* ende = wege_netz->wegliste;
    while (ende->naechster != nullptr) ende = ende->naechster;
    markiere_wegvorschau(ziehstart_x, ziehstart_y, ende->x, ende->y);
    if (spiel_daten->spielmodus != MODUS_EDITOR) welt_meldungen().zeige(PANEL_ANZEIGE::WEGBAUKOSTEN);
    aktualisiere_ansicht();
}

void SPIEL_FELD::bei_neuem_feld(UINT tasten) {
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t rotation = sd.rotation & 3;
    const bool editor = sd.spielmodus == MODUS_EDITOR;
    FELD* karte = sd.karte;

    if (werkzeug == WERKZEUG_HEBEN_SENKEN && (rotation == 0 || !editor))
        welt_meldungen().zeige(PANEL_ANZEIGE::GELAENDEKOSTEN);

    // The cursor mark sits on the drawn cell; for a height point that is
    // the cell whose tile carries the point at its top corner.
    const int32_t gx = werkzeug == WERKZEUG_HEBEN_SENKEN ? ECKE_G[rotation][0] : 0;
    const int32_t gy = werkzeug == WERKZEUG_HEBEN_SENKEN ? ECKE_G[rotation][1] : 0;
    schreibe_feld(karte, altes_feld_x - gx, altes_feld_y - gy, feld_bits::cursor, 0);
    schreibe_feld(karte, feld_x - gx, feld_y - gy, feld_bits::cursor, 1);
    if (markierung != nullptr) markierung->markiert = 1;
    altes_feld_x = feld_x;
    altes_feld_y = feld_y;

    if (werkzeug == WERKZEUG_ABREISSEN && (rotation == 1 || !editor))
        welt_meldungen().zeige(PANEL_ANZEIGE::ABRISSKOSTEN);

    if (landschaft != nullptr && landschaft->blockiert == 1) {
        schreibe_feld(karte, landschaft->blockiert_x, landschaft->blockiert_y, feld_bits::cursor, 0);
        landschaft->blockiert = 0;
    }

    if ((werkzeug == WERKZEUG_STRASSE || werkzeug == WERKZEUG_SCHIENE) && markierung != nullptr) {
        if (tunnelmodus == 1) {
            if (sd.kasse[0] > 0) zeige_tunnelvorschau(feld_x, feld_y);
        } else if (tasten == MK_LBUTTON) {
            markierung->loesche_markierungen();
            if (sd.kasse[0] > 0) {
                if (brueckenmodus == 1) {
                    zeige_brueckenvorschau(ziehstart_x, ziehstart_y, feld_x, feld_y);
                } else {
                    zeige_wegvorschau(ziehstart_x, ziehstart_y, feld_x, feld_y);
                    // What the frame's check compares with as the vehicles move.
                    if (wege_netz != nullptr) wegvorschau_frei = wege_netz->pruefe_route(ziehstart_x, ziehstart_y);
                }
            }
        }
        if (!editor) welt_meldungen().zeige(PANEL_ANZEIGE::WEGBAUKOSTEN);
    }

    if (werkzeug == WERKZEUG_GEBAEUDE && markierung != nullptr) {
        const int32_t auswahl = sd.gebaeude_auswahl;
        const int32_t t = auswahl + sd.ausrichtung;
        if (auswahl >= 0 && t >= 0 && t < ANZAHL_GEBAEUDE_TYPEN) {
            const int32_t w = sd.gebaeude_typen[t].breite, d = sd.gebaeude_typen[t].tiefe;
            const int32_t passt = (bau_regeln != nullptr && pruefe_bauplatz(feld_x, feld_y, w, d) == 1) ? 1 : 0;
            markierung->loesche_markierungen();
            const int32_t x = feld_x, y = feld_y;
            const int32_t eigen_w = sd.gebaeude_typen[auswahl].breite, eigen_d = sd.gebaeude_typen[auswahl].tiefe;
            // The catchment and direction marks are clipped to the map by the marker.
            if (auswahl < 10) {
                markierung->markiere_rechteck(x - 5, y - 5, x + w + 4, y + d + 4, 2);
                if (auswahl == 0) schreibe_feld(karte, x, y, feld_bits::cursorricht, 1);
                if (auswahl == 6) {
                    for (int32_t i = 0; i < 4; ++i) {
                        switch (t) {
                            case 6: schreibe_feld(karte, x + i, y, feld_bits::cursorricht, 1); break;
                            case 7: schreibe_feld(karte, x + 1, y + i, feld_bits::cursorricht, 1); break;
                            case 8: schreibe_feld(karte, x + i, y + 1, feld_bits::cursorricht, 1); break;
                            case 9: schreibe_feld(karte, x, y + i, feld_bits::cursorricht, 1); break;
                            default: break;
                        }
                    }
                }
            } else if (auswahl == 10 || auswahl == 11) {
                markierung->markiere_rechteck(x - 4, y - 4, x + eigen_w + 3, y + eigen_d + 3, 2);
            } else if (auswahl >= 21 && auswahl <= 26) {
                markierung->markiere_rechteck(x - 3, y - 3, x + eigen_w + 2, y + eigen_d + 2, 2);
            }
            markierung->markiere_rechteck(x, y, x + w - 1, y + d - 1, passt ? 1 : 3);
            welt_meldungen().zeige(auswahl >= 21 && auswahl <= 26 ? PANEL_ANZEIGE::NEUBAU_LADEN
                                                                  : PANEL_ANZEIGE::NEUBAU);
        }
    }

    // A preview never redraws a layer: only the composite and the marks.
    sd.gelaende_geaendert = 0;
    sd.objekte_geaendert = 0;
    aktualisiere_ansicht();
}

POINT SPIEL_FELD::lies_mauspunkt() const {
    POINT p{0, 0};
    GetCursorPos(&p);
    if (m_hWnd != nullptr) ScreenToClient(&p);
    return p;
}

bool SPIEL_FELD::folgt_zeiger(POINT p) {
    const SPIEL_DATEN& sd = *spiel_daten;
    if (p.x > sd.puffer_breite || p.y > sd.puffer_hoehe) return false;
    if ((zoom == 16 && werkzeug != WERKZEUG_STADT) || werkzeug < 0 || werkzeug == WERKZEUG_ZEIGER ||
        werkzeug == WERKZEUG_INFO || werkzeug == WERKZEUG_ZOOM) {
        markierung_sichtbar = 0;
        return false;
    }
    return true;
}

void SPIEL_FELD::waehle_am_zeiger(UINT tasten, POINT p) {
    const SPIEL_DATEN& sd = *spiel_daten;
    markierung_sichtbar = 1;
    if (p.x >= 0 && p.x <= sd.puffer_breite && p.y >= 0 && p.y <= sd.puffer_hoehe) waehle_feld(tasten, p.x, p.y);
}

void SPIEL_FELD::OnMouseMove(UINT tasten, POINT) {
    if (spiel_daten == nullptr) return;
    const POINT p = lies_mauspunkt();
    if (folgt_zeiger(p)) {
        const uint32_t jetzt = timeGetTime();
        if (jetzt - maus_zeit > 250) {
            waehle_am_zeiger(tasten, p);
            maus_zeit = jetzt;
        }
    }
    if (debug_fenster != nullptr && feld_x != -1 && feld_y != -1) schreibe_feldinspektor();
}

// Not a mouse move, so not held back by the mouse throttle: a move it
// holds back the main loop hands on later, but nothing would hand on a
// change of what the preview shows, and the preview would keep showing the
// old one until the pointer moves to another cell.
void SPIEL_FELD::waehle_neu() {
    feld_x = feld_y = altes_feld_x = altes_feld_y = -1;
    if (spiel_daten == nullptr) return;
    const POINT p = lies_mauspunkt();
    if (folgt_zeiger(p)) waehle_am_zeiger(0, p);
    if (debug_fenster != nullptr && feld_x != -1 && feld_y != -1) schreibe_feldinspektor();
}

int32_t SPIEL_FELD::feld_mitte(int32_t x, int32_t y, int32_t& px, int32_t& py) const {
    int32_t lx = 0, ly = 0;
    if (!zelle_nach_bild(x, y, lx, ly) || spiel_daten == nullptr) return 0;
    const int32_t rotation = spiel_daten->rotation & 3;
    const int32_t s = zoom_schritt();
    const int32_t form = lies_feld(spiel_daten->karte, x, y, feld_bits::teile_diff);
    const int32_t m = stamm_daten != nullptr ? stamm_daten->gedrehte_hangform(rotation, form, 0) : 0;
    // The middle of the ground: half way across, and the mean of the four
    // corner rows below the tile's top edge.
    const int32_t mitte_y = (eckhoehen[m][0] + eckhoehen[m][1] + eckhoehen[m][2] + 2) / 4;
    px = lx + (32 >> s);
    py = ly + (mitte_y >> s);
    const SPIEL_DATEN& sd = *spiel_daten;
    return (px >= 0 && px < sd.puffer_breite && py >= 0 && py < sd.puffer_hoehe) ? 1 : 0;
}

void SPIEL_FELD::schreibe_feldinspektor() {
    const FELD* karte = spiel_daten->karte;
    const FELD& f = karte[feld_index(feld_x, feld_y)];
    int32_t y = 20;
    DEBUG_FENSTER& fenster = *debug_fenster;
    auto b = [&](FELD_BITS bits) { return static_cast<int>(f.lies(bits)); };
    using namespace feld_bits;
    inspektor_zeile(fenster, y, "x: %d y: %d", feld_x, feld_y);
    inspektor_zeile(fenster, y, "belegt %d", b(belegt));
    inspektor_zeile(fenster, y, "tunnel_belegt: %d ", b(tunnel_belegt));
    inspektor_zeile(fenster, y, "gebaude_change: %d", b(gebaude_change));
    inspektor_zeile(fenster, y, "cursor: %d cursorricht: %d", b(cursor), b(cursorricht));
    inspektor_zeile(fenster, y, "ende: %d feldchange: %d", b(ende), b(feldchange));
    inspektor_zeile(fenster, y, "hoehe: %d geb_change: %d", b(hoehe), b(gebaude_change));
    inspektor_zeile(fenster, y, "gleisr: %d heben_senken: %d", b(gleisr), b(heben_senken));
    inspektor_zeile(fenster, y, "knoten: %d knotennummer: %ld", b(knoten), static_cast<long>(f.knotennummer()));
    inspektor_zeile(fenster, y, "laenge: %ld richtung %d", static_cast<long>(b(laenge)), b(richtung));
    inspektor_zeile(fenster, y, "spieler: %d stadtnum: %d", b(spieler), b(stadtnum));
    inspektor_zeile(fenster, y, "teile_art: %d teile_diff: %d", b(teile_art), b(teile_diff));
    inspektor_zeile(fenster, y, "tunnel: %d tunnel_hoehe: %d", b(tunnel), b(tunnel_hoehe));
    inspektor_zeile(fenster, y, "tportal: %d wegtyp: %d", b(tportal), b(wegtyp));
    inspektor_zeile(fenster, y, "wegteil: %d", b(wegteil));
    inspektor_zeile(fenster, y, "geb_num: %ld stadtb: %ld", static_cast<long>(f.geb_num()),
                    static_cast<long>(f.belegung() & 0x1F));
    if (f.lies(stadtnum) > 0 && stamm_daten != nullptr) {
        const int32_t haus = stadthaus_id(karte, feld_x, feld_y);
        const int32_t klasse = stamm_daten->hole_klasse(haus);
        y = 340;
        inspektor_zeile(fenster, y, "stadtb: %ld klasse : %d", static_cast<long>(haus), klasse);
        const long einw = (klasse >= 0 && klasse <= 6) ? spiel_daten->klassen_einw[klasse] : 0;
        inspektor_zeile(fenster, y, "geb_einw: %ld ", einw);
        const int32_t nummer = static_cast<int32_t>(f.lies(stadtnum));
        const STADT* stadt = (stadt_verwaltung != nullptr && nummer <= STADT_PLAETZE)
                                 ? stadt_verwaltung->staedte[nummer - 1].get()
                                 : nullptr;
        inspektor_zeile(fenster, y, "stadt_einw: %ld ", stadt != nullptr ? static_cast<long>(stadt->stadt_einw) : 0L);
    }
    if (f.knotennummer() != 0 && wege_netz != nullptr) {
        y = 400;
        inspektor_zeile(fenster, y, "Knotennummer: %d", static_cast<int>(f.knotennummer()));
        if (const NETZ_KNOTEN* k = wege_netz->hole_knoten(f.knotennummer())) {
            static constexpr const char* SEITEN[4] = {"NORDEN", "OSTEN", "SUEDEN", "WESTEN"};
            for (int i = 0; i < 4; ++i) {
                inspektor_zeile(fenster, y, "belegt %s: %d", SEITEN[i], k->anschluss_belegt[i]);
            }
            for (int i = 0; i < 4; ++i) {
                inspektor_zeile(fenster, y, "Ziel %s: %d", SEITEN[i], k->nachbar[i]);
            }
        }
    }
}
