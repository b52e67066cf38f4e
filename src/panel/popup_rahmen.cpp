// The pop-up frame: pictures, window, buttons, mouse, paint, Enter, the
// answer, and the name entry.
#include "panel/popup_rahmen.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/text.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"
#include "platform/listbox.h"
#include "screens/fs_bildschirm.h"
#include "screens/fs_gebaude_kauf.h"

#include <cstring>

// Builds the common window of the pop-ups and runs the one-line name field. A pop-up first loads
// its pictures, which set its size, then has erzeuge_rahmen centre and create the window, and only
// then makes buttons, which need both the sheet and the window as their parent. Painting goes from
// the picture bild() names to the buttons, the list and the pop-up's own additions. Enter runs
// through druecke as an ordinary button command, and antworte ends the pop-up. The name field
// keeps text, caret and terminator in one buffer and measures that buffer after each change.
POPUP_RAHMEN::~POPUP_RAHMEN() {
    if (m_hWnd != nullptr) DestroyWindow();
}

// The size is set only when both pictures are there. erzeuge_rahmen computes place and window size
// from it, so it must be called after a load that answered true.
bool POPUP_RAHMEN::lade_bilder(const std::string& bild, const std::string& bogen) {
    if (spiel_daten == nullptr) return false;
    const std::string ordner = spiel_daten->pfad(PFAD_DATEN);
    hintergrund.lade(ordner + "\\" + bild);
    knopf_bild.lade(ordner + "\\" + bogen);
    if (!hintergrund.geladen() || !knopf_bild.geladen()) return false;
    bild_breite = hintergrund.breite;
    bild_hoehe = hintergrund.hoehe();
    return true;
}

bool POPUP_RAHMEN::lade_bilder(int32_t nummer) {
    const std::string n = std::to_string(nummer);
    return lade_bilder("scr_" + n + ".rwm", "scb_" + n + ".rwm");
}

void POPUP_RAHMEN::mache_arbeitsbild(const WING_BILD& farben, int32_t w, int32_t h) {
    arbeitsbild.erzeuge(farben, w, h);
    mit_arbeitsbild_ = true;
}

bool POPUP_RAHMEN::erzeuge_rahmen(CWnd* eltern, bool sichtbar, MAUS_ART art) {
    maus = art;
    RECT karte{0, 0, 640, 480};
    if (spiel_daten != nullptr) karte = RECT{0, 0, spiel_daten->bildschirm_breite, spiel_daten->bildschirm_hoehe};
    // Three sources in rising order of preference: a fixed size, the game's screen size, and the
    // real rectangle of the map window if that exists.
    if (spiel_feld != nullptr && spiel_feld->GetSafeHwnd() != nullptr) spiel_feld->GetWindowRect(&karte);
    // With a map from 200 to 1000 and a picture 320 wide, the left edge is 200 + (800 - 320) / 2 =
    // 440.
    fenster_x = karte.left + ((karte.right - karte.left) - bild_breite) / 2;
    fenster_y = ((karte.bottom - karte.top) - bild_hoehe) / 2;
    const DWORD stil = WS_POPUP | WS_CHILD | WS_BORDER | (sichtbar ? WS_VISIBLE : 0);
    // The border takes one pixel on each side, so the two extra pixels keep the inner area exactly
    // as large as the picture.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_NOPARENTNOTIFY, nullptr, "", stil, fenster_x, fenster_y, bild_breite + 2,
                  bild_hoehe + 2, eltern != nullptr ? eltern->GetSafeHwnd() : nullptr))
        return false;
    // The newest pop-up takes the keys, so that Enter reaches it.
    if (sichtbar) SetFocus();
    // A pop-up that waits hidden behind another or behind a screen holds
    // the mouse only once it is shown: held in a window nobody sees, the
    // pointer could reach nothing that is shown.
    if (sichtbar) nimm_maus();
    return true;
}

std::unique_ptr<BUTTONS> POPUP_RAHMEN::knopf(UINT befehl, int32_t x, int32_t y, int32_t w, int32_t h, int32_t normal_x,
                                             int32_t normal_y, int32_t gedrueckt_x, int32_t gedrueckt_y) {
    // The caller owns the button through the returned pointer, so dropping that pointer destroys
    // it.
    auto k = std::make_unique<BUTTONS>();
    k->erzeuge(0x5000000B, RECT{x, y, x + w, y + h}, this, static_cast<int32_t>(befehl), w, h, normal_x, normal_y,
               gedrueckt_x, gedrueckt_y, knopf_bild);
    return k;
}

void POPUP_RAHMEN::ok_und_abbruch(int32_t y, int32_t ok_bild_x, int32_t abbruch_bild_x, UINT ok, UINT abbruch) {
    ok_knopf = knopf(ok, 212, y, 108, 40, ok_bild_x, 0, ok_bild_x, 40);
    abbruch_knopf = knopf(abbruch, 44, y, 108, 40, abbruch_bild_x, 0, abbruch_bild_x, 40);
}

// druecke leaves the button at 1 and nothing there sets it back, so a pop-up that refuses an OK
// has to call this.
void POPUP_RAHMEN::ok_wieder_hoch() {
    if (ok_knopf == nullptr) return;
    ok_knopf->gedrueckt = 0;
    ok_knopf->zeichne();
}

void POPUP_RAHMEN::mache_liste(const RECT& r, bool waehlbar) {
    liste = std::make_unique<LISTBOX>();
    // Only a list with pickable rows gets the message number WM_LISTE_AUSWAHL; it is the one
    // OnUserMessage waits for.
    liste->erzeuge(0x50000060, r, this, 1019, &hintergrund.dc, &knopf_bild, r.left, r.top, waehlbar ? 1 : 0, 0,
                   waehlbar ? static_cast<int32_t>(WM_LISTE_AUSWAHL) : 0, 0);
    if (waehlbar) liste->markierung_y = 80;
}

void POPUP_RAHMEN::waehle_erste_zeile() {
    if (liste == nullptr) return;
    // Each row carries its own flag beside the index `auswahl`, so old picks are cleared here and
    // both stay in step; -1 is the index for no row.
    for (int32_t i = 0; i < liste->hole_anzahl(); ++i) liste->gewaehlt[i] = i == 0 ? 1 : 0;
    liste->auswahl = liste->hole_anzahl() > 0 ? 0 : -1;
    liste->setze_erste_zeile(0);
}

void POPUP_RAHMEN::halte_maus() {
    if (m_hWnd == nullptr) return;
    RECT r;
    GetWindowRect(&r);
    // The clip is in screen coordinates, as GetWindowRect gives them, and it holds until someone
    // frees it, which antworte does.
    ClipCursor(&r);
}

void POPUP_RAHMEN::nimm_maus() {
    halte_maus();
    if (maus == MAUS_ART::B) SetCursorPos(fenster_x + bild_breite / 2, fenster_y + bild_hoehe / 2);
}

void POPUP_RAHMEN::zeige_wieder() {
    if (m_hWnd == nullptr) return;
    ShowWindow(SW_SHOW);
    SetFocus();
    nimm_maus();
    // Sent directly, so OnPaint has run before this returns instead of when the message queue is
    // next empty.
    SendMessage(WM_PAINT, 0, 0);
}

void POPUP_RAHMEN::antworte(CWnd* empfaenger, UINT nachricht, LPARAM l, bool zeiger) {
    // The mouse and the tool are dealt with before the send, because no member may be touched
    // after it.
    ClipCursor(nullptr);
    if (zeiger && spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    if (empfaenger != nullptr) empfaenger->SendMessage(nachricht, 0, l);
}

void POPUP_RAHMEN::druecke(BUTTONS* k) {
    if (k == nullptr) return;
    // The pressed look is drawn before the command goes out: the command may end in antworte, and
    // then the pop-up and `k` with it can be gone when SendMessage returns.
    k->gedrueckt = 1;
    k->zeichne();
    SendMessage(WM_COMMAND, static_cast<WPARAM>(k->befehl), 0);
}

void POPUP_RAHMEN::tippe(NAMENSEINGABE& feld, UINT zeichen, BUTTONS* ok, int32_t x, int32_t y, int32_t w) {
    if (zeichen == 13) {
        druecke(ok);
        return;
    }
    // taste runs first, so the text changes even without a window; only the drawing is left out
    // then.
    if (!feld.taste(zeichen) || m_hWnd == nullptr) return;
    CClientDC dc(this);
    feld.zeichne(dc, x, y, w);
}

void POPUP_RAHMEN::OnPaint() {
    // This must be made even if nothing can be drawn: it marks the window as painted, and without
    // it Windows would ask for the paint again and again.
    CPaintDC paint(this);
    const PUFFER_BILD& b = bild();
    if (!b.geladen()) return;
    const EIGENE_PALETTE palette(paint, knopf_bild.fenster_palette);
    // The picture covers the whole inner area, so buttons, list and additions have to follow it.
    kopiere_rechteck(paint, 0, 0, bild_breite, bild_hoehe, b.dc, 0, 0);
    zeichne_knoepfe_wieder(*this, RECT{0, 0, bild_breite, bild_hoehe});
    if (liste != nullptr) liste->zeichne_eintraege(1);
    zeichne_zusaetze(paint);
}

void POPUP_RAHMEN::OnChar(UINT zeichen, UINT, UINT) {
    // druecke ignores null, so Enter does nothing in a pop-up without an OK button.
    if (zeichen == 13) druecke(ok_knopf.get());
}

LRESULT POPUP_RAHMEN::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    if (WM_USER + n != WM_LISTE_AUSWAHL || liste == nullptr) return CWnd::OnUserMessage(n, w, l);
    // The pop-up may change its rows in here, as they are drawn afterwards. It must not delete
    // itself, because `liste` is still used.
    zeile_gewaehlt(liste->hole_auswahl());
    liste->zeichne_eintraege(1);
    return 0;
}

// Name entry ------------------------------------------------------------------

int namenszeichen(UINT zeichen, char (&aus)[2]) {
    if (zeichen < 0x80) {
        // The caret mark '_' is not among the accepted characters, and control characters fall out
        // here too.
        const bool erlaubt = zeichen == ' ' || (zeichen >= '0' && zeichen <= '9') ||
                             (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z');
        if (!erlaubt) return 0;
        aus[0] = static_cast<char>(zeichen);
        return 1;
    }
    // The range is checked before the cast, which would otherwise turn 0x141 into 0x41, an 'A'.
    return zeichen <= 0xFF ? schriftzeichen_aus_cp1252(static_cast<unsigned char>(zeichen), aus) : 0;
}

void NAMENSEINGABE::schliesse_ab() {
    // Needed after each change of the length. With the full 30 characters the caret goes to index
    // 30 and the terminator to 31, the last place of the buffer.
    eingabe[eingabe_laenge] = '_';
    eingabe[eingabe_laenge + 1] = 0;
}

int32_t NAMENSEINGABE::breite() const {
    // The caret is measured with the text and so uses up part of the limit. Without stamm_daten
    // the width is 0 and only the number of characters limits the name.
    return stamm_daten != nullptr ? berechne_textbreite(eingabe, stamm_daten->zeichenbreiten_1) : 0;
}

void NAMENSEINGABE::setze(const char* text, int32_t grenze, const PUFFER_BILD& grund, int32_t x, int32_t y) {
    breitengrenze = grenze;
    // Only the address is kept, so the picture must live as long as the field is drawn.
    grund_ = &grund;
    grund_x_ = x;
    grund_y_ = y;
    if (!streifen.geladen() && spiel_daten != nullptr && spiel_daten->schrift_1.geladen())
        streifen.erzeuge(spiel_daten->schrift_1, 320, 17);
    // A name from a file or the tables may be longer than the field holds:
    // it is cut to the field, never written past it.
    const size_t n = text != nullptr ? strnlen(text, HOECHSTENS) : 0;
    std::memcpy(eingabe, text, n);
    eingabe_laenge = static_cast<int32_t>(n);
    schliesse_ab();
    // It is cut to the field's width as well, as typing would have stopped it.
    while (eingabe_laenge > 0 && breite() > breitengrenze) {
        --eingabe_laenge;
        schliesse_ab();
    }
}

bool NAMENSEINGABE::taste(UINT zeichen) {
    const int32_t vorher = eingabe_laenge;
    if (zeichen == 8) {
        if (eingabe_laenge > 0) --eingabe_laenge;
        schliesse_ab();
        // Backspace in an empty field answers false, so tippe draws nothing.
        return eingabe_laenge != vorher;
    }
    char neu[2];
    const int32_t n = namenszeichen(zeichen, neu);
    // A character is taken whole or not at all: at 29 characters an "ss" would make 31, and
    // nothing is written.
    if (n == 0 || eingabe_laenge + n > HOECHSTENS) return false;
    std::memcpy(eingabe + eingabe_laenge, neu, static_cast<size_t>(n));
    eingabe_laenge += n;
    schliesse_ab();
    // What would make the name wider than its field is not taken, not even half of an "ss".
    if (breite() > breitengrenze) {
        // Going back to the old length is enough, since schliesse_ab puts caret and terminator
        // over the refused characters.
        eingabe_laenge = vorher;
        schliesse_ab();
    }
    return eingabe_laenge != vorher;
}

void NAMENSEINGABE::zeichne(HDC dc, int32_t x, int32_t y, int32_t w) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    if (!streifen.geladen()) return;
    // The field's own ground from the picture, so that the text reads on it.
    streifen.fuelle_rechteck(0, 0, streifen.breite, 17, 255);
    if (grund_ != nullptr && grund_->geladen())
        streifen.kopiere_aus_puffer(*grund_, 0, 0, grund_x_, grund_y_, w, 17, 0, 1);
    streifen.zeichne_text(eingabe, stamm_daten->zeichenbreiten_1, 2, 0, spiel_daten->schrift_1, 16, 16, 10);
    // The finished strip is copied in one go, so the window never shows the field cleared or half
    // drawn.
    kopiere_rechteck(dc, x, y, w, 17, streifen.dc, 0, 0);
}
