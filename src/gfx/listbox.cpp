// The self-drawn list: its entries, the click that selects, and the drawing
// of rows, highlight band and icons into its buffer and onto the screen.
#include "gfx/listbox.h"

#include "gfx/bild_kopie.h"
#include "gfx/spiel_vorgaben.h"
#include "gfx/wing_bild.h"

#include <cstring>

LISTBOX::LISTBOX() {
    for (int32_t i = 0; i < LISTE_MAX_EINTRAEGE; ++i) {
        farbe[i] = 10;
        gewaehlt[i] = 0;
        werte[i] = 16;
    }
}

LISTBOX::~LISTBOX() {
    loesche_alle();
    puffer.gib_frei();
    ShowWindow(SW_HIDE);
    DestroyWindow();
}

void LISTBOX::mache_fenster(DWORD ex_stil, const RECT& r, CWnd* eltern, const HDC* hintergrund, const WING_BILD* bogen_,
                            int32_t hx, int32_t hy, int32_t waehlbar_, int32_t meldung_) {
    hintergrund_dc = hintergrund;
    bogen = bogen_;
    hintergrund_x = hx;
    hintergrund_y = hy;
    waehlbar = waehlbar_;
    meldung = meldung_;
    const int32_t w = rect_breite(r);
    const int32_t h = rect_hoehe(r);
    CreateEx(ex_stil, nullptr, nullptr, WS_CHILD | WS_VISIBLE, r, eltern);
    // A list made a second time gets a new buffer instead of losing the old one.
    puffer.gib_frei();
    if (bogen != nullptr && w > 0 && h > 0) puffer.erzeuge(*bogen, w, h);
}

void LISTBOX::erzeuge(DWORD, const RECT& r, CWnd* eltern, UINT, const HDC* hintergrund, const WING_BILD* bogen_,
                      int32_t hx, int32_t hy, int32_t waehlbar_, int32_t, int32_t meldung_, int32_t) {
    bogen_dc = bogen_ != nullptr ? bogen_->dc : nullptr;
    mache_fenster(WS_EX_NOPARENTNOTIFY, r, eltern, hintergrund, bogen_, hx, hy, waehlbar_, meldung_);
}

void LISTBOX::erzeuge_mit_dc(DWORD, const RECT& r, CWnd* eltern, UINT, const HDC* hintergrund, const HDC* band_dc,
                             const WING_BILD* bogen_, int32_t hx, int32_t hy, int32_t waehlbar_, int32_t,
                             int32_t meldung_, int32_t) {
    bogen_dc = band_dc != nullptr ? *band_dc : nullptr;
    mache_fenster(0, r, eltern, hintergrund, bogen_, hx, hy, waehlbar_, meldung_);
}

void LISTBOX::fuege_eintrag_mit_wert_hinzu(const char* text, int32_t wert) {
    // Slot and town names come from files: the list keeps its limits
    // instead of writing past its tables.
    if (anzahl >= LISTE_MAX_EINTRAEGE) return;
    auto block = std::make_unique<char[]>(LISTE_TEXTBLOCK);
    if (text != nullptr) {
        size_t n = strnlen(text, LISTE_TEXTBLOCK - 1);
        std::memcpy(block.get(), text, n);
        block[n] = 0;
    }
    texte[anzahl] = std::move(block);
    werte[anzahl] = wert;
    ++anzahl;
}

void LISTBOX::fuege_eintrag_hinzu(const char* text) {
    if (anzahl >= LISTE_MAX_EINTRAEGE) return;
    const int32_t wert = werte[anzahl];  // the number kept with the slot stays
    fuege_eintrag_mit_wert_hinzu(text, wert);
}

void LISTBOX::loesche_alle() {
    for (int32_t i = anzahl - 1; i >= 0; --i) {
        gewaehlt[i] = 0;
        farbe[i] = 10;
        texte[i].reset();
    }
    anzahl = 0;
}

void LISTBOX::hole_text(int32_t index, char* ziel) const {
    if (ziel == nullptr) return;
    if (!ist_eintrag(index) || !texte[index]) {
        ziel[0] = 0;
        return;
    }
    std::memcpy(ziel, texte[index].get(), LISTE_TEXTBLOCK);
}

int32_t LISTBOX::hole_markierung(int32_t index) const { return ist_eintrag(index) ? gewaehlt[index] : 0; }

void LISTBOX::setze_farbe(int32_t index, uint8_t farbe_) {
    if (ist_eintrag(index)) farbe[index] = farbe_;
}

int32_t LISTBOX::setze_erste_zeile(int32_t index) {
    // Owners scroll to "count minus visible rows", which is negative for a
    // short list: such a position means the top.
    if (index < 0) index = 0;
    if (index > LISTE_MAX_EINTRAEGE - 1) index = LISTE_MAX_EINTRAEGE - 1;
    erste_zeile = index;
    return 0;
}

void LISTBOX::zeichne_eintraege(int32_t kopieren) {
    if (m_hWnd == nullptr || bogen == nullptr || !puffer.geladen() || zeilenhoehe <= 0) return;
    CClientDC dc(this);
    GetClientRect(&rechteck);
    const int32_t w = rect_breite(rechteck);
    const int32_t h = rect_hoehe(rechteck);

    SelectPalette(dc, bogen->fenster_palette, FALSE);
    RealizePalette(dc);
    SelectPalette(bogen_dc, bogen->dc_palette, FALSE);
    RealizePalette(bogen_dc);

    if (hintergrund_dc != nullptr && *hintergrund_dc != nullptr)
        BitBlt(puffer.dc, 0, 0, w, h, *hintergrund_dc, hintergrund_x, hintergrund_y, SRCCOPY);

    SPIELSCHRIFT schrift;
    const bool schrift_da = spiel_vorgaben().schrift(schrift);
    const ZEICHENBREITEN zeichenbreiten(schrift.breiten, schrift.anzahl);
    char text[LISTE_TEXTBLOCK];
    const int32_t zeilen = h / zeilenhoehe;  // only rows that fit whole
    for (int32_t i = 0; i < zeilen; ++i) {
        const int32_t e = erste_zeile + i;
        hole_text(e, text);
        const bool markiert = e >= 0 && e < LISTE_MAX_EINTRAEGE && gewaehlt[e] >= 1 && waehlbar == 1;
        if (markiert && bogen_dc != nullptr)
            BitBlt(puffer.dc, 0, i * zeilenhoehe, w, zeilenhoehe, bogen_dc, 0, markierung_y, SRCCOPY);
        if (ist_eintrag(e) && schrift_da) {
            // Black on the band reads better than the usual text colour.
            const uint8_t f = markiert && farbe[e] == 10 ? 0 : farbe[e];
            puffer.zeichne_text(text, zeichenbreiten, einzug, i * zeilenhoehe, *schrift.bild, 16, 16, f);
        }
    }

    if (symbole == 1 && schrift_da) {
        for (int32_t i = 0; i < zeilen; ++i) {
            const int32_t e = erste_zeile + i;
            if (!ist_eintrag(e)) continue;
            // Every drawer of icons sets the advance before it draws.
            schrift.breiten[97] = static_cast<uint8_t>(werte[e] & 0xFF);
            PUFFER_BILD& zeile = *schrift.zeile;
            if (symbole_rechts == 1 && zeile.geladen()) {
                hole_text(e, text);
                BitBlt(zeile.dc, 0, 0, w, zeilenhoehe, nullptr, 0, 0, BLACKNESS);
                const int32_t v = zeile.zeichne_symbole(text, zeichenbreiten, 0, 0, *schrift.bild, 0, 0, 0);
                puffer.kopiere_aus_puffer(zeile, w - v, i * zeilenhoehe, 0, 0, w, 16, 0, 1);
            }
        }
    }

    if (kopieren == 1) kopiere_rechteck(dc, 0, 0, w, h, puffer.dc, 0, 0);

    SelectPalette(dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(dc);
}

void LISTBOX::OnLButtonDown(UINT, POINT p) {
    if (waehlbar != 1 || zeilenhoehe <= 0 || p.y < 0) return;
    const int32_t e = erste_zeile + p.y / zeilenhoehe;
    if (!ist_eintrag(e)) return;
    if (e != auswahl) {
        gewaehlt[e] = gewaehlt[e] == 0 ? 1 : 0;
        if (auswahl >= 0 && auswahl < LISTE_MAX_EINTRAEGE) gewaehlt[auswahl] = 0;
    }
    auswahl = e;
    // The parent redraws the list in its handler, and may even delete it:
    // nothing of this object is touched after the send.
    if (meldung != 0)
        if (CWnd* eltern = GetParent()) eltern->SendMessage(static_cast<UINT>(meldung), 0, 0);
}

void LISTBOX::OnPaint() {
    CPaintDC dc(this);
    if (bogen != nullptr) {
        SelectPalette(dc, bogen->fenster_palette, FALSE);
        SelectPalette(bogen_dc, bogen->dc_palette, FALSE);
        RealizePalette(dc);
        RealizePalette(bogen_dc);
    }
    SelectPalette(dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
}
