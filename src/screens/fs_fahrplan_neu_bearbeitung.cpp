// Editing in the timetable screen: the stop rows, terminal clicks on the
// minimap with their labels, full load, scrolling, deleting, a new model,
// scrapping; and the cargo cells with the product picker.
#include "app/nachrichten.h"
#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "landscape/bau_regeln.h"
#include "mapview/spiel_feld.h"
#include "screens/fahrplan_bild.h"
#include "vehicles/fahrzeug_liste.h"
#include "screens/fs_fahrplan_neu.h"

#include <cstring>
#include <string>

namespace {
// Turns clicks, buttons and picker choices into changes of the working copy and repaints the parts
// they touch. druecke sorts a click into minimap, stop name, full-load box or cargo cell.
// gewaehlter_halt holds the mode: 0 to 5 is the stop row that a terminal click fills, 10 means a
// cargo cell is being edited and the minimap ignores clicks. Stop rows and cargo are drawn into
// haltefeld first and copied to the window from there. Scrapping alone acts on the vehicle itself.
// The hit areas include their left and top edge but not the right and bottom one.
bool innen(const RECT& r, int32_t x, int32_t y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }
}  // namespace

void FS_FAHRPLAN_NEU::OnLButtonDown(UINT flags, POINT p) {
    druecke(p.x, p.y);
    CWnd::OnLButtonDown(flags, p);
}

void FS_FAHRPLAN_NEU::OnMouseMove(UINT flags, POINT p) {
    const int32_t x = p.x - versatz_x, y = p.y - versatz_y;
    // The 256 x 256 view starts at (20, 86); the label code expects coordinates relative to that
    // corner.
    if (x >= 20 && x < 276 && y >= 86 && y < 342) zeige_marker_etikett(x - 20, y - 86);
    CWnd::OnMouseMove(flags, p);
}

// (x, y) in window pixels.
void FS_FAHRPLAN_NEU::druecke(int32_t x, int32_t y) {
    // The minimap test and the cargo column use layout coordinates, while the stored rectangles
    // contain the offset and are compared with the raw x and y.
    const int32_t lx = x - versatz_x, ly = y - versatz_y;
    if (lx >= 20 && lx < 276 && ly >= 86 && ly < 342) {
        waehle_terminal(lx - 20, ly - 86);
        return;
    }
    for (int32_t r = 0; r < 6; ++r) {
        if (innen(namen_felder[r], x, y)) {
            // A click below the last stop selects the first free row: with three stops, a click on
            // row 5 selects row 3. Thus the stops stay without gaps.
            gewaehlter_halt = r < anzahl_halte ? r : anzahl_halte;
            // Clearing the cursor first lets markiere_ladungsfeld remove the old frame without
            // drawing a new one.
            cursor_reihe = cursor_spalte = -1;
            markiere_ladungsfeld();
            zeichne_haltenamen();
            zeige_auswahl(false);
            return;
        }
        if (innen(voll_felder[r], x, y)) {
            // Row 0 can be switched even while there are no stops; the other rows need one.
            if (r == 0 || anzahl_halte > r) schalte_voll_laden(r);
            return;
        }
        if (innen(ladung_felder[r], x, y)) {
            if (r != 0 && anzahl_halte <= r) return;
            // Cells are 36 pixels apart, so lx 450 gives 110 / 36 = column 3. For a truck every
            // column but 0 is turned away by the next line.
            const int32_t c = (lx - 340) / 36;
            if (c > letzte_spalte) return;
            ladung_reihe = cursor_reihe = r;
            ladung_spalte = cursor_spalte = c;
            markiere_ladungsfeld();
            // 10 lies outside the six rows, so no name is marked and waehle_terminal refuses
            // clicks.
            gewaehlter_halt = 10;
            zeichne_haltenamen();
            // The picker opens at the group of the cell's present product.
            if (produktauswahl != nullptr)
                produktauswahl->waehle_gruppe_zu_produkt(static_cast<int8_t>(ladeplan[r][c]));
            zeige_auswahl(true);
            return;
        }
    }
}

int32_t FS_FAHRPLAN_NEU::suche_marker(int32_t x, int32_t y) {
    // From the view to the whole minimap: at view step 1, x 10 becomes pixel 138.
    const int32_t px = x + 128 * ansicht_x, py = y + 128 * ansicht_y;
    int32_t gefunden = -1;
    // letzter_marker is an index, not a count, hence <=; at -1 the loop does not run. The search
    // goes on after a hit, so of overlapping markers the last one wins. Points on a marker's edge
    // do not count.
    for (int32_t i = 0; i <= letzter_marker && i < 1024; ++i) {
        const KARTEN_MARKER& m = marker[i];
        if (m.links < px && px < m.rechts && m.oben < py && py < m.unten) gefunden = i;
    }
    return gefunden;
}

namespace {
bool klickbare_farbe(const PUFFER_BILD& b, int32_t px, int32_t py) {
    // The bounds are checked before the pixel is read, since a view coordinate may fall outside
    // the picture.
    if (b.pixel == nullptr || px < 0 || py < 0 || px >= b.breite || py >= b.hoehe()) return false;
    const uint8_t f = b.pixel[py * b.breite + px];
    return f == MINI_TERMINAL || f == MINI_HALT || f == MINI_NUMMER;
}
}  // namespace

void FS_FAHRPLAN_NEU::waehle_terminal(int32_t x, int32_t y) {
    // While a cargo cell is edited no stop row is selected: the click does
    // nothing then.
    if (gewaehlter_halt < 0 || gewaehlter_halt >= 6) return;
    // The point must show one of the clickable colours and also lie inside a marker.
    if (!klickbare_farbe(minikarte, x + 128 * ansicht_x, y + 128 * ansicht_y)) return;
    const int32_t i = suche_marker(x, y);
    if (i < 0) return;
    GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(marker[i].gebaeude) : nullptr;
    if (g != nullptr) {
        FAHRPLAN_HALT& h = puffer_halt(gewaehlter_halt);
        const int32_t bx = g->x, by = g->y;
        const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(bx, by) : -1;
        // A stop holds four coordinate pairs of one byte each; 255 marks a pair that is not used.
        const auto setze = [&h](int32_t k, int32_t cx, int32_t cy) {
            h.x[k] = static_cast<uint8_t>(cx);
            h.y[k] = static_cast<uint8_t>(cy);
        };
        if (ist_lkw_terminal(t)) {
            // A truck terminal has one cell to drive to, so all four pairs name it.
            for (int32_t k = 0; k < 4; ++k) setze(k, bx, by);
        } else if (ist_bahnterminal(t)) {
            // The terminal type minus 6 selects the direction, which requires types 6 to 9 here.
            // Type 7 at (50, 40) with two tracks gives (51, 40) and (52, 40), and the other two
            // pairs become 255.
            static constexpr int32_t DX[4] = {0, 1, 0, -1}, DY[4] = {-1, 0, 1, 0};
            const int32_t n = g->hole_spuranzahl();
            for (int32_t k = 0; k < 4; ++k) {
                if (k < n) setze(k, bx + DX[t - 6] * (1 + k), by + DY[t - 6] * (1 + k));
                else setze(k, 255, 255);
            }
        }
    }
    // The minimap is brought up to date before its view is copied. zeichne_haltenamen then
    // recounts the stops, so a newly filled row becomes part of anzahl_halte.
    aktualisiere_minikarte();
    zeige_kartenausschnitt();
    zeichne_haltenamen();
}

void FS_FAHRPLAN_NEU::zeige_marker_etikett(int32_t x, int32_t y) {
    if (klickbare_farbe(minikarte, x + 128 * ansicht_x, y + 128 * ansicht_y)) {
        const int32_t i = suche_marker(x, y);
        if (i >= 0) zeichne_etikett(i);
        return;
    }
    // Away from the markers the last label is covered with the minimap pixels beneath it. Before
    // the first label the rectangle is empty and nothing is copied.
    if (etikett.right > etikett.left)
        kopiere_ins_fenster(20 + etikett.left, 86 + etikett.top, etikett.right - etikett.left, 10, minikarte,
                            etikett.left + 128 * ansicht_x, etikett.top + 128 * ansicht_y);
}

void FS_FAHRPLAN_NEU::zeichne_etikett(int32_t i) {
    etikett_bild.fuelle_rechteck(0, 0, 120, 10, 0);
    GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(marker[i].gebaeude) : nullptr;
    std::string text = g != nullptr ? g->hole_name() : "";
    // Only the letters a to z are raised; other characters, umlauts among them, stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Stays 0 when the font is not loaded; the label is then an empty strip 4 pixels wide.
    int32_t w = 0;
    if (stamm_daten != nullptr && spiel_daten->schrift_2.geladen())
        w = etikett_bild.zeichne_text_aus_block(text.c_str(), stamm_daten->zeichenbreiten_2, 2, 0,
                                                spiel_daten->schrift_2, 8, 8, 10);
    const int32_t vx = 128 * ansicht_x, vy = 128 * ansicht_y;
    const int32_t r = marker[i].rechts - vx;
    // The label goes to the right of the marker if it fits into the view. With a right edge at 200
    // and a width of 60 it would reach 260, so it moves to the left side: for a left edge at 190
    // it covers 126 to 190.
    if (r + w < 256) {
        etikett.left = r;
        etikett.right = r + w + 4;
    } else {
        etikett.left = marker[i].links - vx - w - 4;
        etikett.right = marker[i].links - vx;
    }
    etikett.top = marker[i].oben - vy;
    // Top is held between 0 and 246 so that the 10 pixels of height stay inside the view.
    if (etikett.top < 0) etikett.top = 0;
    if (etikett.top + 10 > 256) etikett.top = 246;
    etikett.bottom = etikett.top + 10;
    kopiere_ins_fenster(20 + etikett.left, 86 + etikett.top, etikett.right - etikett.left, 10, etikett_bild, 0, 0);
}

void FS_FAHRPLAN_NEU::schalte_voll_laden(int32_t r) {
    if (r < 0 || r >= 6) return;
    // The value must be exactly 0 or 1, because the next line multiplies it by 40 to find the box
    // image in the button sheet.
    voll_laden[r] = voll_laden[r] == 0 ? 1 : 0;
    kopiere_pixel(haltefeld, 272, 35 + 66 * r, knopf_bild, 96, 40 * voll_laden[r], 16, 16);
    kopiere_ins_fenster(608, 56 + 66 * r, 16, 16, haltefeld, 272, 35 + 66 * r);
}

// The view moves one of its three steps along an axis, never past the edge.
void FS_FAHRPLAN_NEU::verschiebe_ansicht(int8_t& achse, int32_t schritt) {
    const int32_t neu = achse + schritt;
    // Step 2 shows pixels 256 to 511, the last of the minimap; a step beyond that is ignored
    // without a repaint.
    if (neu < 0 || neu > 2) return;
    achse = static_cast<int8_t>(neu);
    zeige_kartenausschnitt();
}
void FS_FAHRPLAN_NEU::on_up() { verschiebe_ansicht(ansicht_y, -1); }
void FS_FAHRPLAN_NEU::on_down() { verschiebe_ansicht(ansicht_y, 1); }
void FS_FAHRPLAN_NEU::on_left() { verschiebe_ansicht(ansicht_x, -1); }
void FS_FAHRPLAN_NEU::on_right() { verschiebe_ansicht(ansicht_x, 1); }

void FS_FAHRPLAN_NEU::on_knoten_loeschen() {
    const int32_t s = gewaehlter_halt;
    // Only a selected stop row (never while a cargo cell is edited) that
    // holds a stop, and never the last stop.
    if (anzahl_halte <= 1 || s < 0 || s >= 6 || puffer_halt(s).leer()) return;
    // Every later row moves up by one, and all arrays must move together or cargo and flags would
    // end up at the wrong stop. Deleting row 1 turns the origins 0, 1, 2, 3 into 0, 2, 3 and so
    // on. The loop ends at row 8, which takes row 9.
    for (int32_t j = s; j < FAHRPLAN_HALTE - 1; ++j) {
        FAHRPLAN_HALT& a = puffer_halt(j);
        const FAHRPLAN_HALT& b = puffer_halt(j + 1);
        std::memcpy(a.x, b.x, 4);
        std::memcpy(a.y, b.y, 4);
        std::memcpy(ladeplan[j], ladeplan[j + 1], 6);
        voll_laden[j] = voll_laden[j + 1];
        // The stay flag belongs to its stop and moves with it.
        halt_bleiben[j] = halt_bleiben[j + 1];
        herkunft[j] = herkunft[j + 1];
    }
    // The last row has no successor and is emptied by hand; its origin -1 says that it came from
    // no row of the vehicle.
    FAHRPLAN_HALT& letzter = puffer_halt(FAHRPLAN_HALTE - 1);
    std::memset(letzter.x, 255, 4);
    std::memset(letzter.y, 255, 4);
    // An emptied stop carries no cargo.
    std::memset(ladeplan[FAHRPLAN_HALTE - 1], 255, 6);
    voll_laden[FAHRPLAN_HALTE - 1] = 0;
    halt_bleiben[FAHRPLAN_HALTE - 1] = 0;
    herkunft[FAHRPLAN_HALTE - 1] = -1;
    --anzahl_halte;
    // Deleting the bottom stop moves the selection up: with three stops and row 2 selected, two
    // remain and row 1 is selected.
    if (gewaehlter_halt >= anzahl_halte) gewaehlter_halt = anzahl_halte - 1;
    if (fuer_lkw()) zeichne_haltepunkte();
    else zeichne_haltepunkte_zug();
    aktualisiere_minikarte();
    // All rows below the deleted one have changed, so the whole panel is copied.
    kopiere_ins_fenster(336, 21, 296, 394, haltefeld, 0, 0);
    zeige_kartenausschnitt();
}

void FS_FAHRPLAN_NEU::on_neues_fahrzeug() {
    zeige_auswahl(false);
    fuelle_schwarz();
    // Posted, not sent: the message waits in the queue until this handler has returned, so the
    // screen is not replaced in the middle of its own button's work.
    if (CWnd* haupt = AfxGetMainWnd())
        haupt->PostMessage(fuer_lkw() ? WM_FAHRZEUG_KAUF_LKW_AUF : WM_FAHRZEUG_KAUF_AUF, KAUF_MODELLWECHSEL, 0);
}

void FS_FAHRPLAN_NEU::on_verschrotten() {
    zeige_auswahl(false);
    // The vehicle is deleted only after the list has given it up, so the list keeps no pointer to
    // a deleted vehicle.
    if (fahrzeug != nullptr && FAHRZEUG_LISTE::entferne(fahrzeug)) delete fahrzeug;
    // Must be null before schliesse, because the destructor writes the old activity through this
    // pointer.
    fahrzeug = nullptr;
    spiel_daten->gelaende_geaendert = 1;
    spiel_daten->objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    schliesse(WM_FAHRPLAN_ZU, 0, 0);
}

// Cargo.

void FS_FAHRPLAN_NEU::markiere_ladungsfeld() {
    // Draws the frame over the symbol in the panel only; copying it to the window is left to the
    // caller.
    const auto rahmen = [this](int32_t r, int32_t c) {
        if (knopf_bild.geladen()) haltefeld.kopiere_aus_bild(knopf_bild, 4 + 36 * c, 27 + 66 * r, 704, 0, 32, 32, 0, 1);
    };
    // The formerly marked cell is redrawn without its frame first. Panel (4, 27) and window (340,
    // 48) are the same point, the panel's corner being (336, 21).
    if (cursor_spalte_alt != -1 && cursor_reihe_alt >= 0 && cursor_reihe_alt < 6) {
        zeichne_symbol(cursor_reihe_alt, cursor_spalte_alt);
        kopiere_ins_fenster(340 + 36 * cursor_spalte_alt, 48 + 66 * cursor_reihe_alt, 32, 32, haltefeld,
                            4 + 36 * cursor_spalte_alt, 27 + 66 * cursor_reihe_alt);
    }
    if (cursor_reihe != -1) {
        zeichne_symbol(cursor_reihe, cursor_spalte);
        rahmen(cursor_reihe, cursor_spalte);
        kopiere_ins_fenster(340 + 36 * cursor_spalte, 48 + 66 * cursor_reihe, 32, 32, haltefeld, 4 + 36 * cursor_spalte,
                            27 + 66 * cursor_reihe);
    }
    // Remembered for the next call, which has to remove this frame; -1 means that there is none.
    cursor_reihe_alt = cursor_reihe;
    cursor_spalte_alt = cursor_spalte;
}

void FS_FAHRPLAN_NEU::fuelle_ladungsmenue() {
    if (produktauswahl == nullptr) return;
    // The cargo groups in the picker's order, by shop type.
    static constexpr int32_t LADEN_FOLGE[ANZAHL_PRODUKT_GRUPPEN] = {
        GEBAEUDETYP_SPIELWARENLADEN, GEBAEUDETYP_SPORTGESCHAEFT, GEBAEUDETYP_ELEKTROHANDEL,
        GEBAEUDETYP_MOEBELHAUS,      GEBAEUDETYP_JUWELIER,       GEBAEUDETYP_AUTOHAUS};
    PRODUKT_AUSWAHL& a = *produktauswahl;
    // Emptied first, because the menu is filled more than once while the screen opens.
    a.leere();
    a.fuege_gruppe_hinzu(0, "Rohstoffe");
    // Raw materials are listed without asking whether they are available, unlike the shop goods
    // below.
    for (int32_t p = 0; p < ANZAHL_ROHSTOFFE; ++p) a.fuege_produkt_hinzu(0, p);
    const auto verfuegbar = [](int32_t p) { return spiel_daten->produkte[p].verfuegbar == 1; };
    // Counts only the groups really added, so a skipped group leaves no gap: if the first shop's
    // goods are missing, the second shop's group gets number 1.
    int32_t nummer = 1;
    for (int32_t laden_typ : LADEN_FOLGE) {
        const PRODUKT_GRUPPE& g = sortiment(laden_typ);
        // The first product decides for its whole group; the loop below still leaves out single
        // products that are not available.
        if (!verfuegbar(g.erstes)) continue;
        a.fuege_gruppe_hinzu(nummer, g.name);
        for (int32_t p = g.erstes; p < g.erstes + g.anzahl; ++p)
            if (verfuegbar(p)) a.fuege_produkt_hinzu(nummer, p);
        ++nummer;
    }
    a.keine_erlaubt = 1;
    // Comes last, since the picker's size is read after the groups have been added.
    if (a.GetSafeHwnd() != nullptr)
        a.MoveWindow(versatz_x + 12, versatz_y + 55, a.fenster_breite, a.fenster_hoehe, FALSE);
}

LRESULT FS_FAHRPLAN_NEU::on_produkt_gewaehlt(WPARAM, LPARAM) {
    // The pick belongs to the cell clicked last; before any such click row and column are -1 and
    // the message is ignored.
    if (produktauswahl == nullptr || ladung_reihe < 0 || ladung_reihe >= 6 || ladung_spalte < 0 ||
        ladung_spalte > letzte_spalte)
        return 0;
    // -2: the picker holds no pick (nothing to write).
    if (produktauswahl->gewaehlt < -1) return 0;
    // A pick of -1, no cargo, is stored as 255.
    const uint8_t p = static_cast<uint8_t>(produktauswahl->gewaehlt);
    ladeplan[ladung_reihe][ladung_spalte] = p;
    if (fuer_lkw()) {
        zeichne_ladungsfeld();
        return 0;
    }
    // The picker sets reihe_auffuellen through rechte_taste_ziel. At 1 the product also fills the
    // wagons to the right: a pick in column 2 writes columns 2 to 5.
    if (reihe_auffuellen == 1)
        for (int32_t c = ladung_spalte; c <= letzte_spalte; ++c) ladeplan[ladung_reihe][c] = p;
    zeichne_ladungsreihe();
    zeichne_haltenamen();
    return 0;
}

void FS_FAHRPLAN_NEU::zeichne_ladungsreihe() {
    const int32_t r = ladung_reihe;
    if (r < 0 || r >= 6) return;
    // The strip is 216 pixels wide, six cells of 36, and is cleared before the symbols are drawn.
    kopiere_pixel(haltefeld, 4, 27 + 66 * r, hintergrund, 340, 48 + 66 * r, 216, 32);
    for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) zeichne_symbol(r, c);
    // The frame comes after the symbols, which would otherwise cover it.
    if (cursor_reihe != -1 && knopf_bild.geladen())
        haltefeld.kopiere_aus_bild(knopf_bild, 4 + 36 * cursor_spalte, 27 + 66 * cursor_reihe, 704, 0, 32, 32, 0, 1);
    kopiere_ins_fenster(340, 48 + 66 * r, 216, 32, haltefeld, 4, 27 + 66 * r);
}

// The truck's counterpart to zeichne_ladungsreihe: only column 0 is drawn and copied, as a truck
// has no other cargo cell.
void FS_FAHRPLAN_NEU::zeichne_ladungsfeld() {
    const int32_t r = ladung_reihe;
    if (r < 0 || r >= 6) return;
    zeichne_symbol(r, 0);
    if (cursor_reihe != -1 && knopf_bild.geladen())
        haltefeld.kopiere_aus_bild(knopf_bild, 4 + 36 * cursor_spalte, 27 + 66 * cursor_reihe, 704, 0, 32, 32, 0, 1);
    kopiere_ins_fenster(340, 48 + 66 * r, 32, 32, haltefeld, 4, 27 + 66 * r);
}
