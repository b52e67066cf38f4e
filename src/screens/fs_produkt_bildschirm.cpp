// The shared frame of the product screens: what they own and Escape.
#include "screens/fs_produkt_bildschirm.h"

#include "buildings/gebaeude_tabelle.h"
#include "gfx/buttons.h"
#include "screens/produkt_auswahl.h"

FS_PRODUKT_BILDSCHIRM::~FS_PRODUKT_BILDSCHIRM() {
    delete abbruch_knopf;
    delete produkt_auswahl;
    bildschirm.gib_frei();
}

GEBAEUDE* FS_PRODUKT_BILDSCHIRM::gebaeude() const {
    return gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(gebaeude_index) : nullptr;
}

void FS_PRODUKT_BILDSCHIRM::OnKeyDown(UINT taste, UINT wiederholung, UINT flags) {
    if (produkt_auswahl != nullptr && produkt_auswahl->schliesse_bei_escape(taste)) {
        Invalidate();
        return;
    }
    CWnd::OnKeyDown(taste, wiederholung, flags);
}
