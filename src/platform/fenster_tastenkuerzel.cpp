// Accelerator tables: registered by the program, loaded and created,
// and the translation of key messages into commands.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <memory>

using namespace fenster_kern;

namespace {

// Keeps accelerator entries in two places: lists registered under a resource number, and created
// tables owned by z().tabellen, whose address serves as the handle. Loading copies a registered
// list into a new table, so two loads of one number give two handles, each to be destroyed by
// itself. Translation accepts a handle only while its table is in that list, then sends the first
// matching entry's command as WM_COMMAND. The 1 in the high word of wParam tells the window that
// the command came from an accelerator.
constexpr WPARAM befehl_wparam(WORD cmd) {
    return static_cast<WPARAM>(cmd) | (WPARAM{1} << 16);
}

}  // namespace

// ---------------------------------------------------------------- accelerators

void registriere_tastenkuerzel(int ressource, const ACCEL* eintraege, int anzahl) {
    // A negative count becomes 0, which leaves an empty list. Registering a number again replaces
    // its entries, while tables already created from it keep their own copy.
    registrierte_tabellen()[ressource].assign(eintraege, eintraege + std::max(anzahl, 0));
}

HACCEL LoadAccelerators(HINSTANCE, int ressource) {
    auto& r = registrierte_tabellen();
    auto it = r.find(ressource);
    if (it == r.end())
        return nullptr;
    return CreateAcceleratorTable(it->second.data(), static_cast<int>(it->second.size()));
}

HACCEL CreateAcceleratorTable(const ACCEL* eintraege, int anzahl) {
    auto t = std::make_unique<TASTEN_TABELLE>();
    if (eintraege != nullptr && anzahl > 0)
        t->eintraege.assign(eintraege, eintraege + anzahl);
    // Taken before the move, which leaves t empty.
    HACCEL h = t.get();
    z().tabellen.push_back(std::move(t));
    return h;
}

BOOL DestroyAcceleratorTable(HACCEL t) {
    auto& l = z().tabellen;
    auto it = std::find_if(l.begin(), l.end(), [t](const auto& p) { return p.get() == t; });
    if (it == l.end())
        return FALSE;
    l.erase(it);
    return TRUE;
}

int TranslateAccelerator(HWND h, HACCEL t, MSG* msg) {
    auto& l = z().tabellen;
    // The handle is looked up among the live tables before t->eintraege is read, so a destroyed
    // table gives 0 instead of a read of freed memory.
    if (t == nullptr || msg == nullptr || finde(h) == nullptr ||
        std::none_of(l.begin(), l.end(), [t](const auto& p) { return p.get() == t; }))
        return 0;
    BYTE mods = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        mods |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        mods |= FCONTROL;
    if (GetKeyState(VK_MENU) < 0)
        mods |= FALT;
    for (const ACCEL& a : t->eintraege) {
        bool treffer = false;
        // A virtual key needs exactly its own modifiers: a Ctrl entry does not fire while Shift is
        // held too. A character entry ignores them, since the character already reflects Shift.
        if ((a.fVirt & FVIRTKEY) != 0)
            treffer = msg->message == WM_KEYDOWN && a.key == msg->wParam &&
                      (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods;
        else
            treffer = msg->message == WM_CHAR && a.key == msg->wParam;
        if (treffer) {
            ::SendMessage(h, WM_COMMAND, befehl_wparam(a.cmd), 0);
            // Leaving at once also matters because the command's handler may have destroyed the
            // table being walked.
            return 1;
        }
    }
    return 0;
}

HINSTANCE AfxGetResourceHandle() {
    static char modul;
    return &modul;
}
