// The timetable screen: opening on a working copy, the stop panel, painting,
// the keyboard, and closing with OK or Cancel.
#include "screens/fs_fahrplan_neu.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/welt_meldungen.h"
#include "app/feld.h"
#include "mapview/spiel_feld.h"
#include "screens/fahrplan_bild.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/netz_suche.h"

#include <cstdio>
#include <cstring>
#include <string>

// Edits one vehicle's timetable on a working copy and writes it back only on OK. bereite_vor puts
// the stops into the buffer shared through spiel_daten and the cargo and flags into members;
// erzeuge then makes the window, whose OnCreate adds picker and buttons. The drawing methods build
// the stop panel in haltefeld off screen and copy it to the window from there. OK runs
// uebernimm_arbeitskopie, Cancel skips it, and both end in schliesse, during which the screen is
// deleted and the destructor gives the vehicle its old activity back.
uint8_t* FS_FAHRPLAN_NEU::spiel_daten_puffer() { return spiel_daten->fahrplan_puffer; }

// With every edge at -1 a marker encloses no point, so suche_marker cannot hit an unused entry.
FS_FAHRPLAN_NEU::FS_FAHRPLAN_NEU() {
    for (KARTEN_MARKER& m : marker) m = {-1, -1, -1, -1, -1};
}

// The vehicle pointer is null after scrapping, so nothing is written into a deleted object here.
FS_FAHRPLAN_NEU::~FS_FAHRPLAN_NEU() {
    if (fahrzeug != nullptr) fahrzeug->aktiv = aktiv_alt;
    // feld_index(x, 0) is the start of a strip of 255 cells with the same x; the whole search
    // field is zeroed strip by strip.
    if (spiel_daten != nullptr)
        for (int32_t x = 0; x < 255; ++x) std::memset(spiel_daten->wegsuche_feld + feld_index(x, 0), 0, 255);
    // The target is a static of the picker and outlives this screen. It is reset only while it
    // still points here, so that a target set by somebody else survives.
    if (PRODUKT_AUSWAHL::rechte_taste_ziel == &reihe_auffuellen) PRODUKT_AUSWAHL::rechte_taste_ziel = nullptr;
    haltefeld.gib_frei();
    minikarte.gib_frei();
    etikett_bild.gib_frei();
}

// Needs a vehicle and spiel_daten. The window must come later, because OnCreate places the picker
// with the offsets computed here.
void FS_FAHRPLAN_NEU::bereite_vor(FAHRZEUG* f) {
    SPIEL_DATEN& d = *spiel_daten;
    fahrzeug = f;
    bildnummer = f->typ == FAHRZEUGTYP_LKW ? BILD_LKW : BILD_ZUG;
    // Last usable cargo column: a truck has the single column 0, a train columns 0 to 5.
    letzte_spalte = f->typ == FAHRZEUGTYP_LKW ? 0 : 5;
    // The panels take the button sheet's colours (a sheet that failed to
    // load gives them the empty colour table; they still work).
    if (!haltefeld.geladen()) haltefeld.erzeuge(knopf_bild, 296, 394);
    if (!minikarte.geladen()) minikarte.erzeuge(knopf_bild, 512, 512);
    if (!etikett_bild.geladen()) etikett_bild.erzeuge(knopf_bild, 120, 10);
    // Saved before the next line stops the vehicle; the destructor writes this value back.
    aktiv_alt = f->aktiv;
    f->aktiv = 0;

    std::memcpy(d.fahrplan_puffer, f->halte, sizeof d.fahrplan_puffer);
    for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r) {
        // Each row starts as its own origin; deleting a stop shifts these numbers along with the
        // rows.
        herkunft[r] = static_cast<int8_t>(r);
        // Only the first value of each pair, the product, enters the working copy.
        for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) ladeplan[r][c] = f->ladeplan[r][c][0];
        voll_laden[r] = f->voll_laden[r];
        halt_bleiben[r] = f->halt_bleiben[r];
    }
    // The template of a terminal, for a truck of the template's class opened
    // from that terminal's purchase. It goes into the working copy, not into
    // the vehicle: Cancel leaves the vehicle exactly as it was.
    const FAHRPLAN_VORLAGE& v = d.fahrplan_ablage;
    const int32_t fx = spiel_feld != nullptr ? spiel_feld->feld_x : -1;
    const int32_t fy = spiel_feld != nullptr ? spiel_feld->feld_y : -1;
    // The test halt_x >= 0 keeps a stored -1 from matching the -1 that fx takes without a
    // spiel_feld. The class is the model modulo 3, so models 1, 4 and 7 share a template.
    if (fuer_lkw() && d.halt_gewaehlt == 1 && d.halt_x >= 0 && d.halt_x == fx && d.halt_y == fy &&
        f->modell % 3 == v.klasse) {
        for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r) {
            for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) ladeplan[r][c] = v.ladeplan[r][c][0];
            puffer_halt(r) = v.halte[r];
            voll_laden[r] = v.voll_laden[r];
            halt_bleiben[r] = v.halt_bleiben[r];
        }
    }
    anzahl_halte = 0;
    for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r) anzahl_halte += !puffer_halt(r).leer();
    const FAHRPLAN_HALT& h0 = puffer_halt(0);
    // Picks the view step that shows the first stop: up to 64 gives 0, 65 to 127 gives 1, above
    // that 2. A coordinate of 100 gives step 1, so the view starts at minimap pixel 128.
    const auto schritt = [](uint8_t k) -> int8_t { return k > 127 ? 2 : (k > 64 ? 1 : 0); };
    ansicht_x = schritt(h0.x[0]);
    ansicht_y = schritt(h0.y[0]);
    berechne_versatz(d.bildschirm_breite, d.bildschirm_hoehe, versatz_x, versatz_y);
    // These hit areas are in window pixels, offset included, and 66 pixels apart. The name of row
    // 2 lies from ly + 158 to ly + 175. Only six of the ten stops have a row on the screen.
    for (int32_t r = 0; r < 6; ++r) {
        const int32_t lx = versatz_x, ly = versatz_y;
        namen_felder[r] = RECT{lx + 380, ly + 26 + 66 * r, lx + 628, ly + 43 + 66 * r};
        ladung_felder[r] = RECT{lx + 340, ly + 48 + 66 * r, lx + 556, ly + 80 + 66 * r};
        voll_felder[r] = RECT{lx + 608, ly + 56 + 66 * r, lx + 624, ly + 72 + 66 * r};
    }
    if (produktauswahl == nullptr) {
        produktauswahl = std::make_unique<PRODUKT_AUSWAHL>();
        fuelle_ladungsmenue();
    }
    // The picker tells this screen which button picked.
    PRODUKT_AUSWAHL::rechte_taste_ziel = &reihe_auffuellen;
}

// Chooses the start cell of the network search by the vehicle's verdeckt value. With values other
// than 0 and 2 no search is started, but the minimap is still drawn.
void FS_FAHRPLAN_NEU::suche_und_zeichne_karte() {
    const FELD* karte = spiel_daten->karte;
    const FAHRZEUG& f = *fahrzeug;
    const auto typ_bei = [&](int32_t x, int32_t y) { return lies_feld(karte, x, y, feld_bits::wegtyp); };
    if (f.verdeckt == 0) {
        suche_erreichbares_netz(f.x, f.y, static_cast<uint8_t>(typ_bei(f.x, f.y)));
    } else if (f.verdeckt == 2) {
        const FELD* z = feld_bei(karte, f.x, f.y);
        // The low four bits of the bridge cell's belegung give the direction, the next four the
        // path type to search with. A value of 0x25 means direction 5, so walk towards smaller x,
        // and path type 2. KEIN_FELD stands for a cell that is not a bridge.
        const int32_t b = (z != nullptr && z->lies(feld_bits::bruecke)) ? static_cast<int32_t>(z->belegung() & 0xF)
                                                                        : KEIN_FELD;
        if (b == KEIN_FELD) {
            suche_erreichbares_netz(f.x, f.y, static_cast<uint8_t>(typ_bei(f.x, f.y)));
        } else if (b >= 1 && b <= 8) {
            // Back along the bridge to the first cell off it.
            const int32_t dx = b >= 5 ? -1 : 0, dy = b <= 4 ? -1 : 0;
            int32_t x = f.x, y = f.y;
            while (lies_feld(karte, x, y, feld_bits::bruecke) == 1) {
                x += dx;
                y += dy;
            }
            // Checked before the cast: an x of -1 would turn into column 255.
            if (auf_karte(x, y))
                suche_erreichbares_netz(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                        static_cast<uint8_t>((z->belegung() >> 4) & 0xF));
        }
    }
    zeichne_minikarte();
}

void FS_FAHRPLAN_NEU::suche_erreichbares_netz(uint8_t x, uint8_t y, uint8_t wegtyp) { netz_suche::suche(x, y, wegtyp); }

// The pictures come first, because the panels made in bereite_vor take the button sheet's colours.
// Panel and minimap are drawn once the window exists.
void FS_FAHRPLAN_NEU::erzeuge(DWORD, const RECT&, CWnd* eltern, FAHRZEUG* f) {
    if (f == nullptr || spiel_daten == nullptr) return;
    SPIEL_DATEN& d = *spiel_daten;
    const std::string ordner = d.pfad(PFAD_DATEN);
    // Set here as well as in bereite_vor, since the file names below already need it.
    bildnummer = f->typ == FAHRZEUGTYP_LKW ? BILD_LKW : BILD_ZUG;
    hintergrund.lade(ordner + "\\scr_" + std::to_string(bildnummer) + ".rwm");
    knopf_bild.lade(ordner + "\\scb_" + std::to_string(bildnummer) + ".rwm");
    bereite_vor(f);
    // Without a window the vehicle stays stopped until the destructor restores it.
    if (!erzeuge_fenster(eltern)) return;
    if (fuer_lkw()) zeichne_haltepunkte();
    else zeichne_haltepunkte_zug();
    suche_und_zeichne_karte();
}

int FS_FAHRPLAN_NEU::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    struct KNOPF {
        BUTTONS** feld;
        int32_t befehl, x, y, w, h, bx;
        void (FS_FAHRPLAN_NEU::*aufruf)();
    };
    // Each row names the member to fill, the command, place and size, the image's x in the button
    // sheet, and the handler. The normal image lies at y 0 and the pressed one at y 40, so OK uses
    // (436, 0) and (436, 40).
    const KNOPF knoepfe[] = {
        {&knopf_hoch, FAHRPLAN_HOCH, 284, 187, 24, 24, 0, &FS_FAHRPLAN_NEU::on_up},
        {&knopf_runter, FAHRPLAN_RUNTER, 284, 219, 24, 24, 24, &FS_FAHRPLAN_NEU::on_down},
        {&knopf_links, FAHRPLAN_LINKS, 120, 346, 24, 24, 48, &FS_FAHRPLAN_NEU::on_left},
        {&knopf_rechts, FAHRPLAN_RECHTS, 152, 346, 24, 24, 72, &FS_FAHRPLAN_NEU::on_right},
        {&knopf_verschrotten, FAHRPLAN_VERSCHROTTEN, 32, 430, 108, 40, 112, &FS_FAHRPLAN_NEU::on_verschrotten},
        {&knopf_neues_fahrzeug, FAHRPLAN_NEUES_FAHRZEUG, 176, 430, 108, 40, 220, &FS_FAHRPLAN_NEU::on_neues_fahrzeug},
        {&knopf_abbruch, FAHRPLAN_ABBRUCH, 360, 430, 108, 40, 328, &FS_FAHRPLAN_NEU::on_fahr_abbruch},
        {&knopf_ok, FAHRPLAN_OK, 504, 430, 108, 40, 436, &FS_FAHRPLAN_NEU::on_fahr_ok},
        {&knopf_loeschen, FAHRPLAN_LOESCHEN, 68, 381, 160, 20, 544, &FS_FAHRPLAN_NEU::on_knoten_loeschen},
    };
    // bereite_vor has normally made the picker already; here it only gets its window.
    if (produktauswahl == nullptr) produktauswahl = std::make_unique<PRODUKT_AUSWAHL>();
    produktauswahl->erzeuge(0, POINT{versatz_x + 12, versatz_y + 55}, this, 1, knopf_bild.fenster_palette);
    // Filled a second time because the picker is fitted to its contents only once it has a window.
    fuelle_ladungsmenue();
    for (const KNOPF& k : knoepfe)
        *k.feld = mache_knopf(k.befehl, k.x, k.y, k.w, k.h, k.bx, 0, k.bx, 40, [this, a = k.aufruf] { (this->*a)(); });
    ok_knopf = knopf_ok;
    return 0;
}

// Target coordinates are in the 640 x 480 layout. A picture that is not loaded copies nothing.
void FS_FAHRPLAN_NEU::kopiere_ins_fenster(int32_t x, int32_t y, int32_t w, int32_t h, const PUFFER_BILD& quelle,
                                          int32_t sx, int32_t sy) {
    if (quelle.geladen()) zeige_ausschnitt(x, y, w, h, quelle.dc, sx, sy);
}

void FS_FAHRPLAN_NEU::zeichne_alles() {
    // Row 10 means that a cargo cell is being edited, so the picker has to be shown again.
    if (gewaehlter_halt == 10) zeige_auswahl(true);
    // The background goes first, since it would cover the minimap and the stop panel.
    zeige_hintergrund(nullptr);
    zeige_kartenausschnitt();
    kopiere_ins_fenster(336, 21, 296, 394, haltefeld, 0, 0);
}

void FS_FAHRPLAN_NEU::zeige_kartenausschnitt() {
    // The 256-pixel view moves over the 512-pixel minimap in steps of 128, so step 2 ends exactly
    // at its edge.
    kopiere_ins_fenster(20, 86, 256, 256, minikarte, 128 * ansicht_x, 128 * ansicht_y);
}

void FS_FAHRPLAN_NEU::zeichne_symbol(int32_t r, int32_t c) {
    // The signed cast turns the stored 255 into -1, no cargo, which selects the first symbol of
    // the strip; product 3 is found at x 128. Without the symbol picture a plain coloured square
    // stands in.
    const int32_t p = static_cast<int8_t>(ladeplan[r][c]);
    const int32_t x = 4 + 36 * c, y = 27 + 66 * r;
    const PUFFER_BILD* symbole = welt_meldungen().produktsymbole();
    if (symbole != nullptr && symbole->geladen()) kopiere_pixel(haltefeld, x, y, *symbole, 32 * (p + 1), 0, 32, 32);
    else haltefeld.fuelle_rechteck(x, y, 32, 32, static_cast<uint8_t>(p < 0 ? 0 : 96 + p % 8));
}

namespace {
// Looks the building up by the cell of the stop's first coordinate pair. A cell without a building
// gives an empty name.
const char* halt_name(const FAHRPLAN_HALT& h) {
    const int32_t n = belegungsnummer(spiel_daten->karte, h.x[0], h.y[0]);
    GEBAEUDE* g = (n > 0 && gebaeude_tabelle != nullptr) ? gebaeude_tabelle->hole(n) : nullptr;
    return g != nullptr ? g->hole_name() : "";
}
}  // namespace

// Not a pure drawing method: it also recounts the stops and changes the cargo rows. The panel's
// corner is (336, 21) in the layout, so panel x 44 is layout x 380.
void FS_FAHRPLAN_NEU::zeichne_haltefeld(bool zug) {
    // Recount; a new stop takes over the cargo of the stop before it.
    const int32_t alt = anzahl_halte;
    anzahl_halte = 0;
    for (int32_t i = 0; i < 6; ++i) {
        if (!puffer_halt(i).leer()) {
            ++anzahl_halte;
            if (anzahl_halte > alt) {
                // With two stops before and a third in row 2, q is (2 + 3 - 1) % 3 = 1, the row
                // above. On opening, bereite_vor has already counted the stops, so none passes for
                // new and the loaded cargo stays.
                const int32_t q = (i + anzahl_halte - 1) % anzahl_halte;
                std::memcpy(ladeplan[i], ladeplan[q], 6);
            }
        } else {
            // 255 in every column is read back as -1, no cargo.
            std::memset(ladeplan[i], 255, 6);
        }
    }
    // The clean background wipes the old names, bars and symbols before anything is drawn.
    kopiere_pixel(haltefeld, 0, 0, hintergrund, 336, 21, 296, 394);
    for (int32_t r = 0; r < 6; ++r) {
        const int32_t y = 5 + 66 * r;
        kopiere_pixel(haltefeld, 272, y + 30, knopf_bild, 96, 40 * (voll_laden[r] != 0), 16, 16);
        if (!puffer_halt(r).leer()) {
            uint8_t farbe = 10;
            if (r == gewaehlter_halt) {
                kopiere_pixel(haltefeld, 44, y, knopf_bild, 0, 80, 248, 17);
                farbe = 0;
            }
            if (stamm_daten != nullptr)
                haltefeld.zeichne_text(halt_name(puffer_halt(r)), stamm_daten->zeichenbreiten_1, 60, y,
                                       spiel_daten->schrift_1, 16, 16, farbe);
        }
        for (int32_t c = 0; c <= (zug ? 5 : 0); ++c) zeichne_symbol(r, c);
    }
}

void FS_FAHRPLAN_NEU::zeichne_haltepunkte() { zeichne_haltefeld(false); }
void FS_FAHRPLAN_NEU::zeichne_haltepunkte_zug() { zeichne_haltefeld(true); }

// Redraws only the six name strips, in the panel and at once in the window, and leaves the cargo
// alone. Unlike zeichne_haltefeld it marks a selected row even when it is empty, which shows where
// the next terminal will go.
void FS_FAHRPLAN_NEU::zeichne_haltenamen() {
    anzahl_halte = 0;
    for (int32_t i = 0; i < 6; ++i) anzahl_halte += !puffer_halt(i).leer();
    for (int32_t r = 0; r < 6; ++r) {
        const int32_t y = 5 + 66 * r;
        kopiere_pixel(haltefeld, 44, y, hintergrund, 380, 26 + 66 * r, 248, 17);
        uint8_t farbe = 10;
        if (r == gewaehlter_halt) {
            kopiere_pixel(haltefeld, 44, y, knopf_bild, 0, 80, 248, 17);
            farbe = 0;
        }
        if (!puffer_halt(r).leer() && stamm_daten != nullptr)
            haltefeld.zeichne_text(halt_name(puffer_halt(r)), stamm_daten->zeichenbreiten_1, 60, y,
                                   spiel_daten->schrift_1, 16, 16, farbe);
        kopiere_ins_fenster(380, 26 + 66 * r, 248, 17, haltefeld, 44, y);
    }
}

LRESULT FS_FAHRPLAN_NEU::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    // n counts from WM_USER, while the constant is the full message number.
    if (WM_USER + n == WM_PRODUKT_GEWAEHLT) return on_produkt_gewaehlt(w, l);
    return FS_BILDSCHIRM::OnUserMessage(n, w, l);
}

// The order matters: stops first, then the other trucks, then this vehicle's own products, and
// last the template, which is read from the finished vehicle.
void FS_FAHRPLAN_NEU::uebernimm_arbeitskopie() {
    SPIEL_DATEN& d = *spiel_daten;
    FAHRZEUG& f = *fahrzeug;
    FAHRPLAN_HALT neu[FAHRPLAN_HALTE];
    static_assert(sizeof neu == sizeof d.fahrplan_puffer, "the working copy holds the ten stops");
    std::memcpy(neu, d.fahrplan_puffer, sizeof neu);
    // herkunft tells the vehicle which of its former rows each new row came from.
    f.uebernimm_halte(neu, herkunft);
    const int32_t n = anzahl_halte < 0 ? 0 : (anzahl_halte > FAHRPLAN_HALTE ? FAHRPLAN_HALTE : anzahl_halte);

    // After a Shift-click every truck of the class that ran this timetable
    // with these products takes over the new products.
    if (fuer_lkw() && d.umschalt_klick != 0) {
        // The old products are kept for comparison with the other trucks.
        uint8_t alt[FAHRPLAN_HALTE][6];
        for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r)
            for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) alt[r][c] = f.ladeplan[r][c][0];
        for (FAHRZEUG* w : alle_fahrzeuge()) {
            if (w->typ != FAHRZEUGTYP_LKW || w->modell % 3 != f.modell % 3) continue;
            bool gleich = true;
            for (int32_t r = 0; r < FAHRPLAN_HALTE && gleich; ++r) {
                // All ten rows must agree in the first coordinate pair and in every product; the
                // first difference ends the comparison.
                gleich = w->halte[r].x[0] == f.halte[r].x[0] && w->halte[r].y[0] == f.halte[r].y[0];
                for (int32_t c = 0; c < LADEPLAN_PAARE && gleich; ++c) gleich = w->ladeplan[r][c][0] == alt[r][c];
            }
            if (!gleich) continue;
            // Only the products of the used rows are passed on; the stops and flags of the other
            // trucks stay as they are.
            for (int32_t r = 0; r < n; ++r)
                for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) w->ladeplan[r][c][0] = ladeplan[r][c];
        }
    }
    f.anzahl_halte = n;
    // Rows from n on keep their former products, whereas the two flag arrays below are copied
    // whole.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) f.ladeplan[r][c][0] = ladeplan[r][c];
    std::memcpy(f.voll_laden, voll_laden, sizeof voll_laden);
    std::memcpy(f.halt_bleiben, halt_bleiben, sizeof halt_bleiben);

    // Remembers the map cell along with the template, so that bereite_vor offers it only for the
    // same cell and truck class. Without a spiel_feld the stored -1 rules it out.
    if (d.halt_gewaehlt == 1 && fuer_lkw()) {
        d.halt_x = spiel_feld != nullptr ? spiel_feld->feld_x : -1;
        d.halt_y = spiel_feld != nullptr ? spiel_feld->feld_y : -1;
        FAHRPLAN_VORLAGE& v = d.fahrplan_ablage;
        v.klasse = f.modell % 3;
        for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r) {
            for (int32_t c = 0; c < LADEPLAN_PAARE; ++c) v.ladeplan[r][c][0] = f.ladeplan[r][c][0];
            v.halte[r] = f.halte[r];
            v.voll_laden[r] = f.voll_laden[r];
            v.halt_bleiben[r] = f.halt_bleiben[r];
        }
    }
}

void FS_FAHRPLAN_NEU::zeige_auswahl(bool zeigen) {
    // The wish is recorded even if no window exists; the window itself appears only when the
    // picker has something to choose.
    auswahl_sichtbar = zeigen;
    if (produktauswahl != nullptr && produktauswahl->GetSafeHwnd() != nullptr)
        produktauswahl->ShowWindow(zeigen && produktauswahl->hat_auswahl() ? SW_SHOW : SW_HIDE);
}

void FS_FAHRPLAN_NEU::on_fahr_ok() {
    zeige_auswahl(false);
    // Must come before schliesse, which deletes this screen; nothing may touch a member after that
    // call.
    if (fahrzeug != nullptr) uebernimm_arbeitskopie();
    schliesse(WM_FAHRPLAN_ZU, 0, 0);
}

// Nothing has to be undone: the working copy is dropped, and the destructor restores the only
// vehicle field that opening changed.
void FS_FAHRPLAN_NEU::on_fahr_abbruch() {
    zeige_auswahl(false);
    schliesse(WM_FAHRPLAN_ZU, 0, 0);
}
