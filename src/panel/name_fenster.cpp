// The rename pop-ups of a terminal and of a town.
#include "panel/name_fenster.h"

#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/buttons.h"
#include "gfx/sound_system.h"
#include "panel/haupt_dialog.h"

#include <cstring>

namespace {

// The one entry line's place and width. Setting, drawing and typing all take these same values, so
// change them here and not in one call.
constexpr int32_t NAME_X = 32, NAME_Y = 90, NAME_W = 192;

// Null covers a missing table, an unknown building and a building of another type alike, so
// callers need only one check.
GEBAEUDE* terminal_bei(int32_t index) {
    GEBAEUDE* g = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr;
    // Only the terminals carry a name.
    return g != nullptr && ist_terminal(g->typ) ? g : nullptr;
}

STADT* stadt_bei(int32_t index) {
    if (stadt_verwaltung == nullptr || index < 0 || index >= STADT_PLAETZE) return nullptr;
    return stadt_verwaltung->staedte[index].get();
}

}  // namespace

// The index is stored first because hole_name reads it; an index that names no object ends here,
// before pictures or a window exist.
bool NAME_FENSTER::erzeuge(CWnd* eltern, int32_t i) {
    index = i;
    std::string text;
    if (!hole_name(text)) return false;
    if (!lade_bilder(bild_nummer_)) return false;
    name.setze(text.c_str(), NAME_W, hintergrund, NAME_X, NAME_Y);
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    ok_knopf = knopf(POPUP_OK, 128, 151, 108, 40, 0, 0, 0, 40);
    if (sound_system != nullptr) sound_system->setze_musik_fort();
    return true;
}

void NAME_FENSTER::zeichne_zusaetze(HDC dc) { name.zeichne(dc, NAME_X, NAME_Y, NAME_W); }

void NAME_FENSTER::OnChar(UINT zeichen, UINT, UINT) { tippe(name, zeichen, ok_knopf.get(), NAME_X, NAME_Y, NAME_W); }

// The object is looked up again by its index on OK. If it is gone by then, nothing is stored, but
// the panel still gets its answer.
BOOL NAME_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != POPUP_OK) return FALSE;
    ClipCursor(nullptr);
    setze_name(name.text());
    antworte(haupt_dialog, antwort_, 0, true);
    return TRUE;
}

TERMINAL_NAME_FENSTER::TERMINAL_NAME_FENSTER() : NAME_FENSTER(40, WM_TERMINAL_NAME_ZU) {}

bool TERMINAL_NAME_FENSTER::hole_name(std::string& text) const {
    GEBAEUDE* g = terminal_bei(index);
    if (g == nullptr) return false;
    const char* n = g->hole_name();
    // A std::string must not be built from a null pointer, so a terminal without a name starts
    // with an empty line.
    text = n != nullptr ? n : "";
    return true;
}

void TERMINAL_NAME_FENSTER::setze_name(const std::string& text) {
    if (GEBAEUDE* g = terminal_bei(index)) g->setze_name(text.c_str());
}

STADT_NAME_FENSTER::STADT_NAME_FENSTER() : NAME_FENSTER(41, WM_STADT_NAME_ZU) {}

bool STADT_NAME_FENSTER::hole_name(std::string& text) const {
    const STADT* s = stadt_bei(index);
    if (s == nullptr) return false;
    // strnlen stops at the field's size, so a name that fills it without a closing zero is still
    // read within bounds.
    text.assign(s->name, strnlen(s->name, sizeof s->name));
    return true;
}

void STADT_NAME_FENSTER::setze_name(const std::string& text) {
    STADT* s = stadt_bei(index);
    if (s == nullptr) return;
    // Bounded by the town's field, and always ended.
    const size_t n = std::min(text.size(), sizeof s->name - 1);
    // Clearing the whole field removes the tail of a longer old name and supplies the closing zero
    // after the copied bytes.
    std::memset(s->name, 0, sizeof s->name);
    std::memcpy(s->name, text.data(), n);
}
