// The self-drawn list: up to 1,024 text entries in rows of 17 pixels,
// written in the large bitmap font over the parent's background, the
// selected entry on a band from the parent's sheet; a click selects and
// tells the parent.
#pragma once
#include "gfx/puffer_bild.h"
#include "platform/listbox.h"

#include <cstdint>
#include <memory>

class WING_BILD;

constexpr int32_t LISTE_MAX_EINTRAEGE = 1024;
// An entry's text: a row of a text or title file holds at most 99
// characters, but the font writes each "ß" in it as "ss", so a row keeps
// room for twice that, and the end byte.
constexpr int32_t LISTE_ZEILE_ZEICHEN = 99;
constexpr int32_t LISTE_TEXTBLOCK = 2 * LISTE_ZEILE_ZEICHEN + 1;

// The game's list control. It never draws on its own account: the owner
// fills it, then asks it to draw into its buffer and onto the screen.
class LISTBOX : public CListBox {
public:
    LISTBOX();
    ~LISTBOX() override;

    // The style and the control number are not read; the rectangle is in
    // the parent's client coordinates; `hintergrund_dc` points to where the
    // parent's background device context lies (read at every drawing).
    virtual void erzeuge_mit_dc(DWORD stil, const RECT& r, CWnd* eltern, UINT nummer, const HDC* hintergrund_dc,
                                const HDC* band_dc, const WING_BILD* bogen, int32_t hintergrund_x,
                                int32_t hintergrund_y, int32_t waehlbar, int32_t frei_1, int32_t meldung,
                                int32_t frei_2);
    virtual void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, UINT nummer, const HDC* hintergrund_dc,
                         const WING_BILD* bogen, int32_t hintergrund_x, int32_t hintergrund_y, int32_t waehlbar,
                         int32_t frei_1, int32_t meldung, int32_t frei_2);

    // Texts are in the font's code; longer than LISTE_TEXTBLOCK - 1
    // characters they are cut, and beyond the 1,024th entry nothing is added.
    void fuege_eintrag_hinzu(const char* text);
    void fuege_eintrag_mit_wert_hinzu(const char* text, int32_t wert);
    void loesche_alle();
    void hole_text(int32_t index, char* puffer) const;  // puffer: at least LISTE_TEXTBLOCK bytes
    int32_t hole_markierung(int32_t index) const;
    void setze_farbe(int32_t index, uint8_t farbe_);
    int32_t setze_erste_zeile(int32_t index);
    int32_t hole_erste_zeile() const { return erste_zeile; }
    int32_t hole_anzahl() const { return anzahl; }
    int32_t hole_auswahl() const { return auswahl; }
    void zeichne_eintraege(int32_t kopieren);

    RECT rechteck;
    int32_t markierung_y = 88;
    int32_t zeilenhoehe = 17;
    int32_t einzug = 12;
    int32_t symbole = 0;
    int32_t symbole_rechts = 0;
    uint8_t farbe[LISTE_MAX_EINTRAEGE];
    int32_t gewaehlt[LISTE_MAX_EINTRAEGE];
    int32_t auswahl = -1;
    int32_t erste_zeile = 0;
    std::unique_ptr<char[]> texte[LISTE_MAX_EINTRAEGE];
    int32_t werte[LISTE_MAX_EINTRAEGE];
    int32_t anzahl = 0;
    int32_t meldung = 0;  // message number sent to the parent after a click; 0 none
    int32_t waehlbar = 0;
    int32_t hintergrund_y = 0, hintergrund_x = 0;
    const WING_BILD* bogen = nullptr;
    HDC bogen_dc = nullptr;
    const HDC* hintergrund_dc = nullptr;
    PUFFER_BILD puffer;

protected:
    void OnLButtonDown(UINT flags, POINT p) override;
    void OnPaint() override;

private:
    void mache_fenster(DWORD ex_stil, const RECT& r, CWnd* eltern, const HDC* hintergrund, const WING_BILD* bogen_,
                       int32_t hx, int32_t hy, int32_t waehlbar_, int32_t meldung_);
    bool ist_eintrag(int32_t index) const { return index >= 0 && index < anzahl; }
};
