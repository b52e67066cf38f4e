// The shared frame of the product screens: what they own and Escape.
#include "screens/fs_produkt_bildschirm.h"

#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/buttons.h"
#include "landscape/bau_regeln.h"
#include "screens/produkt_auswahl.h"

// Keeps the building as an index and looks it up again at each use, so no pointer to it is stored
// here. waehle_gebaeude sets that index; a click in the product row shows the picker, and its
// answer comes back as a user message passed to on_produkt_gewaehlt.
FS_PRODUKT_BILDSCHIRM::FS_PRODUKT_BILDSCHIRM() = default;

// The picker may have held the mouse: it is free again.
FS_PRODUKT_BILDSCHIRM::~FS_PRODUKT_BILDSCHIRM() {
    bildschirm.gib_frei();
    ClipCursor(nullptr);
}

GEBAEUDE* FS_PRODUKT_BILDSCHIRM::gebaeude() const {
    return gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(gebaeude_index) : nullptr;
}

GEBAEUDE* FS_PRODUKT_BILDSCHIRM::waehle_gebaeude(int32_t index, bool (*passt)(int32_t), int32_t& typ) {
    gebaeude_index = index;
    GEBAEUDE* g = gebaeude();
    if (g == nullptr || !passt(g->typ)) return nullptr;
    // Written only once the building is accepted: on nullptr the caller's typ is unchanged, though
    // gebaeude_index already holds the new index.
    typ = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(g->x, g->y) : g->typ;
    if (!passt(typ)) typ = g->typ;
    return g;
}

bool FS_PRODUKT_BILDSCHIRM::gehoert_spieler() const {
    const GEBAEUDE* g = gebaeude();
    return g != nullptr && g->firma == 0;
}

void FS_PRODUKT_BILDSCHIRM::mache_produkt_auswahl(int32_t bildnummer) {
    produkt_auswahl = std::make_unique<PRODUKT_AUSWAHL>();
    produkt_auswahl->erzeuge(0, POINT{0, 0}, this, bildnummer, knopf_bild.fenster_palette);
    // Runs last because the derived screen's override fills the picker through produkt_auswahl.
    fuelle_produkt_auswahl();
}

void FS_PRODUKT_BILDSCHIRM::zeige_bildschirm() {
    if (m_hWnd == nullptr) return;
    zeige_ausschnitt(0, 0, 640, 480, bildschirm.dc, 0, 0);
}

void FS_PRODUKT_BILDSCHIRM::OnKeyDown(UINT taste, UINT wiederholung, UINT flags) {
    if (produkt_auswahl != nullptr && produkt_auswahl->schliesse_bei_escape(taste)) {
        Invalidate();
        return;
    }
    CWnd::OnKeyDown(taste, wiederholung, flags);
}

void FS_PRODUKT_BILDSCHIRM::OnLButtonDown(UINT flags, POINT p) {
    const int32_t x = p.x - versatz_x, y = p.y - versatz_y;
    const RECT r = produkt_zeile();
    // Right and bottom edges lie outside the row. bereite_auswahl_vor comes last, so it runs only
    // for a hit with a picker present.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom && produkt_auswahl != nullptr && bereite_auswahl_vor())
        produkt_auswahl->zeige_mittig();
    CWnd::OnLButtonDown(flags, p);
}

LRESULT FS_PRODUKT_BILDSCHIRM::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    // n arrives as the offset from WM_USER, so it is added back before comparing.
    if (WM_USER + n == WM_PRODUKT_GEWAEHLT) return on_produkt_gewaehlt(w, l);
    return FS_BILDSCHIRM::OnUserMessage(n, w, l);
}
