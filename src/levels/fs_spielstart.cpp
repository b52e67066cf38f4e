// The new-game settings screen: ten columns of options over a background
// that carries every label, the marks drawn into the background column by
// column, OK and cancel.
#include "levels/fs_spielstart.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "platform/gdi.h"

namespace {

// Each preset's world settings and start capital, and whether it turns the
// random events off.
struct VORGABE {
    // Used as an option index for the five world settings and the start capital alike, so it must
    // stay within 0..4.
    int32_t wert;
    int32_t ohne_ereignisse;
};
constexpr VORGABE VORGABEN[3] = {{4, 1}, {2, 0}, {0, 0}};

// A group's column: the marks' strip from the first option down over the last.
RECT spalte(int32_t gruppe) {
    // In picture coordinates, without the window offset, and only as wide as a mark. Five options
    // give a height of 4 * 24 + 16 = 112.
    const SPIELSTART_SPALTE& s = SPIELSTART_SPALTEN[gruppe];
    return RECT{s.links, s.oben, s.links + 16, s.oben + (s.optionen - 1) * OPTION_ABSTAND + OPTION_HOEHE};
}

}  // namespace

FS_SPIELSTART::~FS_SPIELSTART() { hintergrund_sauber.gib_frei(); }

void FS_SPIELSTART::erzeuge(DWORD, const RECT&, CWnd* eltern) {
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    lade_bilder(daten, "0a");
    if (knopf_bild.geladen() && hintergrund.geladen()) {
        // The copy has to be taken before any mark is drawn, since zeichne_gruppe paints the marks
        // straight into `hintergrund`.
        hintergrund_sauber.erzeuge(knopf_bild, 640, 480);
        BitBlt(hintergrund_sauber.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    }
    wahl_jahreszeit = 2;
    wahl_stadtnamen = 0;
    wahl_vorgabe = 1;
    // Sets the values behind the preset but not `wahl_vorgabe` itself, which is why that is
    // assigned separately.
    waehle_vorgabe(1);
    setze_versatz();
    // `n` runs on across the groups in table order, the order erstes_feld counts in. The table's
    // options add up to 44, which must not outgrow the 50 entries of `felder`.
    for (int32_t g = 0, n = 0; g < SPIELSTART_GRUPPEN; ++g) {
        const SPIELSTART_SPALTE& s = SPIELSTART_SPALTEN[g];
        for (int32_t o = 0; o < s.optionen; ++o, ++n) {
            const int32_t x = s.links + versatz_x, y = s.oben + o * OPTION_ABSTAND + versatz_y;
            felder[n] = RECT{x, y, x + OPTION_BREITE, y + OPTION_HOEHE};
        }
    }
    erzeuge_fenster_mit_muster(eltern);
}

int FS_SPIELSTART::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    // Without the button sheet the window still opens, just with no buttons.
    if (!knopf_bild.geladen()) return 0;
    ok_knopf = mache_knopf(ID_PROD_OK, 332, 422, 108, 40, 96, 0, 96, 40, [this] { on_prod_ok(); });
    mache_knopf(ID_PROD_ABBRUCH, 204, 422, 108, 40, 204, 0, 204, 40, [this] { on_prod_abbruch(); });
    return 0;
}

// Hands out a reference so that a click can write through it. Any number without a case of its own
// ends up at the preset.
int32_t& FS_SPIELSTART::wahl(int32_t gruppe) {
    switch (gruppe) {
        case GRUPPE_JAHRESZEIT: return wahl_jahreszeit;
        case GRUPPE_WELT_1: return wahl_welt_1;
        case GRUPPE_WELT_0: return wahl_welt_0;
        case GRUPPE_WELT_2: return wahl_welt_2;
        case GRUPPE_WELT_4: return wahl_welt_4;
        case GRUPPE_WELT_3: return wahl_welt_3;
        case GRUPPE_STARTKAPITAL: return wahl_startkapital;
        case GRUPPE_OHNE_EREIGNISSE: return wahl_ohne_ereignisse;
        case GRUPPE_STADTNAMEN: return wahl_stadtnamen;
        default: return wahl_vorgabe;
    }
}

bool FS_SPIELSTART::markiert(int32_t gruppe, int32_t option) {
    const int32_t w = wahl(gruppe);
    // In a level column of five, the value 3 marks options 3 and 4, and 0 marks all five;
    // elsewhere just the chosen option is marked.
    return SPIELSTART_SPALTEN[gruppe].stufen ? option >= w : option == w;
}

// Sums the options of the groups before it: group 2 starts at 3 + 5 = 8.
int32_t FS_SPIELSTART::erstes_feld(int32_t gruppe) {
    int32_t n = 0;
    for (int32_t g = 0; g < gruppe; ++g) n += SPIELSTART_SPALTEN[g].optionen;
    return n;
}

void FS_SPIELSTART::waehle_vorgabe(int32_t vorgabe) {
    // Also keeps the index inside the three entries of VORGABEN, as "own settings" has none.
    if (vorgabe < 0 || vorgabe >= VORGABE_EIGENE) return;
    const VORGABE& v = VORGABEN[vorgabe];
    wahl_welt_0 = wahl_welt_1 = wahl_welt_2 = wahl_welt_3 = wahl_welt_4 = v.wert;
    wahl_startkapital = v.wert;
    wahl_ohne_ereignisse = v.ohne_ereignisse;
}

void FS_SPIELSTART::zeichne_gruppe(int32_t gruppe, bool zeigen) {
    if (!hintergrund.geladen() || !hintergrund_sauber.geladen()) return;
    const RECT r = spalte(gruppe);
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    // Wipes the old marks by restoring the clean strip; otherwise the mark of an option no longer
    // chosen would stay.
    BitBlt(hintergrund.dc, r.left, r.top, w, h, hintergrund_sauber.dc, r.left, r.top, SRCCOPY);
    for (int32_t o = 0; o < SPIELSTART_SPALTEN[gruppe].optionen; ++o)
        if (markiert(gruppe, o))
            hintergrund.kopiere_aus_bild(knopf_bild, r.left, r.top + o * OPTION_ABSTAND, MARKE_X, MARKE_Y, 16, 16, 0,
                                         1);
    if (zeigen) zeige_ausschnitt(r.left, r.top, w, h, hintergrund.dc, r.left, r.top);
}

void FS_SPIELSTART::zeichne_alles() {
    for (int32_t g = 0; g < SPIELSTART_GRUPPEN; ++g) zeichne_gruppe(g, false);
    // The marks are already in the background by now, so only the copy to the screen needs a
    // window.
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    zeige_hintergrund(dc);
}

void FS_SPIELSTART::OnLButtonDown(UINT flags, POINT p) {
    for (int32_t g = 0; g < SPIELSTART_GRUPPEN; ++g) {
        const SPIELSTART_SPALTE& s = SPIELSTART_SPALTEN[g];
        for (int32_t o = 0; o < s.optionen; ++o) {
            const RECT& r = felder[erstes_feld(g) + o];
            if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
            wahl(g) = o;
            // A preset changes several columns at once, so everything is redrawn. Choosing "own
            // settings" keeps the values and only moves its own mark.
            if (g == GRUPPE_VORGABE && o != VORGABE_EIGENE) {
                waehle_vorgabe(o);
                zeichne_alles();
            } else {
                zeichne_gruppe(g, true);
                // Season and town names lie outside the presets, so clicking them leaves the
                // preset standing.
                if (s.macht_eigene) {
                    wahl_vorgabe = VORGABE_EIGENE;
                    zeichne_gruppe(GRUPPE_VORGABE, true);
                }
            }
        }
    }
    CWnd::OnLButtonDown(flags, p);
}

void FS_SPIELSTART::uebernimm_wahl() const {
    SPIEL_DATEN& d = *spiel_daten;
    d.welt_param[0] = wahl_welt_0;
    // This column runs the other way from its neighbours: option 0 stores 4 and option 4 stores 0.
    d.welt_param[1] = 4 - wahl_welt_1;
    d.welt_param[2] = wahl_welt_2;
    d.welt_param[3] = wahl_welt_3;
    d.welt_param[4] = wahl_welt_4;
    for (int32_t& s : d.welt_schalter) s = 1;
    d.stadtnamen_satz = wahl_stadtnamen;
    // Options 0, 1 and 2 become seasons 3, 2 and 1, so the preselected option 2 means season 1.
    d.jahreszeit = 3 - wahl_jahreszeit;
    // No event ever starts from -2. With events on, the mark of a game
    // played without them (or an event still running there) must not carry
    // over into this one.
    d.ereignis = wahl_ohne_ereignisse == 1 ? -2 : -1;
}

void FS_SPIELSTART::on_prod_ok() {
    // Stored before closing, so the choices are in the game state by the time the screen reports
    // that it is done.
    uebernimm_wahl();
    schliesse(WM_SPIELSTART_ZU, 0, 0);
}

// Leaves the game state untouched; the final 1 tells cancel from OK, which passes 0.
void FS_SPIELSTART::on_prod_abbruch() { schliesse(WM_SPIELSTART_ZU, 0, 1); }
