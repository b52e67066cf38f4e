// The production screen: the product row with its picker, the cost and
// input rows, the stock list with its two scroll buttons, OK and cancel.
#include "screens/fs_produktion.h"

#include "app/nachrichten.h"
#include "app/produkt_preis.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "platform/gdi.h"
#include "screens/kauf_regeln.h"
#include "screens/produkt_auswahl.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The product row: a click there opens the picker.
constexpr RECT PRODUKT_ZEILE{16, 95, 260, 112};

// The unit icon of the font, repeated along a row to show an amount.
constexpr char SYMBOL_EINHEIT = static_cast<char>(123);

// The row of an amount with its icons: at most `hoechstens` icons, spaced
// closer the more there are, so that a long row still fits.
void fuege_mengenzeile_hinzu(LISTBOX& liste, const char* text, int32_t menge, int32_t hoechstens, int32_t bis_16,
                             int32_t bis_8) {
    std::string zeile = text;
    // The clamp keeps a negative amount from turning into a huge size_t; zero or less adds no
    // icon.
    zeile.append(static_cast<size_t>(std::clamp(menge, 0, hoechstens)), SYMBOL_EINHEIT);
    // Each step width matches its limit, so the icons take about the same room at every density.
    // With the limits 24, 6 and 12, 6 icons at 16 pixels, 12 at 8 and 24 at 4 each span 96 pixels.
    // An amount above `hoechstens` keeps step 4 and shows only `hoechstens` icons.
    const int32_t schritt = menge <= bis_16 ? 16 : menge <= bis_8 ? 8 : 4;
    liste.fuege_eintrag_mit_wert_hinzu(zeile.c_str(), schritt);
}

// Copies a list's buffer into the composed picture at its place.
void kopiere_liste(PUFFER_BILD& ziel, LISTBOX* liste, int32_t x, int32_t y) {
    if (liste == nullptr || !liste->puffer.geladen()) return;
    // The entries go into the list's own buffer first, because the copy below takes whatever that
    // buffer holds.
    liste->zeichne_eintraege(0);
    BitBlt(ziel.dc, x, y, rect_breite(liste->rechteck), rect_hoehe(liste->rechteck), liste->puffer.dc, 0, 0, SRCCOPY);
}

}  // namespace

FS_PRODUKTION::~FS_PRODUKTION() {
    produktbild.gib_frei();
    // Counterpart of spiele_titel_3 in OnCreate. It also runs when erzeuge returned early and the
    // title was never started.
    if (sound_system != nullptr) sound_system->beende_titel_3();
}

std::string FS_PRODUKTION::bildpfad(int32_t p) const {
    // Product 0 gives fps_1.rwm, and any negative index gives fps_9.rwm, the same name as index 8.
    // The picture loaded for no production stays unseen, since zeichne_alles skips it at -1.
    return spiel_daten->pfad(PFAD_DATEN) + "\\fps_" + std::to_string(p < 0 ? 9 : p + 1) + ".rwm";
}

// Everything OnCreate reads has to be set before erzeuge_fenster, because creating the window
// calls it: the product for the cost list, the offset for the list positions and the button
// picture for the lists.
void FS_PRODUKTION::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t index) {
    int32_t typ = 0;
    GEBAEUDE* g = waehle_gebaeude(index, ist_fabrik, typ);
    if (g == nullptr) return;
    // The picture number is the building type less 7; fuelle_produkt_auswahl adds the 7 again to
    // get the type back, so both places must change together.
    bildnummer = typ - 7;
    lade_bilder(spiel_daten->pfad(PFAD_DATEN), std::to_string(bildnummer));
    // A product from a damaged file that names no product is no production.
    produkt = g->hole_produkt();
    // From here on `produkt` is either -1 or a valid index into the product table, which the lists
    // and the drawing rely on without a further upper check.
    if (produkt < -1 || produkt >= ANZAHL_PRODUKTE) produkt = -1;
    produktbild.lade(bildpfad(produkt));
    // Without the button picture there is no composed picture either, and zeichne_alles then
    // returns without drawing.
    if (knopf_bild.geladen()) bildschirm.erzeuge(knopf_bild, 640, 480);
    setze_versatz();
    erzeuge_fenster(eltern);
}

int FS_PRODUKTION::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    mache_produkt_auswahl(2);
    mache_pfeile(
        360, 359, ID_LAGER_UP, [this] { on_lager_up(); }, ID_LAGER_DOWN, [this] { on_lager_down(); });
    ok_knopf = mache_knopf(ID_PROD_OK, 516, 373, 108, 40, 72, 0, 72, 40, [this] { on_prod_ok(); });
    mache_knopf(ID_PROD_ABBRUCH, 516, 423, 108, 40, 180, 0, 180, 40, [this] { on_prod_abbruch(); });
    const auto symbol_liste = [&](int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
        LISTBOX* l = behalte_liste(new LISTBOX());
        // The window rectangle includes the offset of the 640 x 480 area, while `links` and `oben`
        // are also handed over without it, as positions within the background picture.
        const RECT r{links + versatz_x, oben + versatz_y, rechts + versatz_x, unten + versatz_y};
        l->erzeuge(0x50000060, r, this, 0, &hintergrund.dc, &knopf_bild, links, oben, 0, 0, 0, 0);
        l->symbole = 1;
        l->symbole_rechts = 1;
        return l;
    };
    // The height of 119 pixels holds seven rows of 17: the four fixed rows and up to three inputs.
    // The stock list's 102 pixels hold the six rows of LAGER_ZEILEN.
    kosten_liste = symbol_liste(8, 162, 256, 281);
    lager_liste = symbol_liste(8, 332, 344, 434);
    // Both fill methods dereference their list unchecked, so they may run only after the two lists
    // exist.
    fuelle_kosten_liste();
    fuelle_lager_liste();
    if (sound_system != nullptr) sound_system->spiele_titel_3();
    return 0;
}

void FS_PRODUKTION::fuelle_produkt_auswahl() {
    const SPIEL_DATEN& d = *spiel_daten;
    PRODUKT_AUSWAHL& a = *produkt_auswahl;
    a.leere();
    // The picker may also return "none"; on_produkt_gewaehlt accepts it as -1.
    a.keine_erlaubt = 1;
    const int32_t typ = bildnummer + 7;
    const PRODUKT_GRUPPE* gruppe = gruppe_der_fabrik(typ);
    a.fuege_gruppe_hinzu(0, gruppe != nullptr ? gruppe->name : "");
    const int32_t kategorie = stamm_daten != nullptr ? stamm_daten->hole_gebaeude_kategorie(typ) : -1;
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p)
        if (d.produkte[p].kategorie == kategorie && d.produkte[p].verfuegbar == 1) a.fuege_produkt_hinzu(0, p);
}

void FS_PRODUKTION::fuelle_kosten_liste() {
    const SPIEL_DATEN& d = *spiel_daten;
    LISTBOX& l = *kosten_liste;
    l.loesche_alle();
    char text[LISTE_TEXTBLOCK], zahl[40];
    // With no production the pointer stays null: cost and profit show as 0 and no input rows
    // follow, and the table is not read at index -1.
    const PRODUKT* pr = produkt >= 0 ? &d.produkte[produkt] : nullptr;
    const int64_t kosten = pr != nullptr ? pr->rohstoff_preis : 0;
    std::snprintf(text, sizeof text, "Kosten / Einheit: %s", geld_text(zahl, sizeof zahl, kosten));
    l.fuege_eintrag_hinzu(text);
    // Expected profit is the aged price for the current year less the factory's own cost. Both are
    // widened before subtracting, so a loss comes out negative and the difference cannot overflow
    // 32 bits.
    const int64_t gewinn = pr != nullptr ? static_cast<int64_t>(gealterter_preis(*pr, d.jahr)) -
                                               static_cast<int64_t>(pr->selbstkosten)
                                         : 0;
    std::snprintf(text, sizeof text, "Erw.Gewinn / Einheit: %s", geld_text(zahl, sizeof zahl, gewinn));
    l.fuege_eintrag_hinzu(text);
    l.fuege_eintrag_hinzu("");
    l.fuege_eintrag_hinzu("Ben\x1etigte Produkte / Einheit:");
    // A recipe has at most three inputs, and -1 ends it early.
    for (int32_t i = 0; pr != nullptr && i < 3 && pr->zutat[i] != -1; ++i) {
        const int32_t zutat = pr->zutat[i];
        // A recipe naming no product of the table shows nothing for that row.
        if (zutat < 0 || zutat >= ANZAHL_PRODUKTE) break;
        const int32_t menge = pr->menge[i];
        std::snprintf(text, sizeof text, "%s (%d) %s", geld_text(zahl, sizeof zahl, menge, GELD_ENDE::KEINE), menge,
                      d.produkte[zutat].name);
        // For example, an input of 8 units gets 8 icons 8 pixels apart.
        fuege_mengenzeile_hinzu(l, text, menge, 24, 6, 12);
    }
    l.setze_erste_zeile(0);
    l.auswahl = -1;
}

void FS_PRODUKTION::fuelle_lager_liste() {
    const SPIEL_DATEN& d = *spiel_daten;
    LISTBOX& l = *lager_liste;
    l.loesche_alle();
    GEBAEUDE* g = gebaeude();
    char text[LISTE_TEXTBLOCK], zahl[40];
    // If the building is gone the list simply stays empty.
    for (int32_t p = 0; p < ANZAHL_PRODUKTE && g != nullptr; ++p) {
        int32_t z = 0, n = 1;
        const int32_t menge = g->hole_bestand(p, z, n);
        // Only products in stock get a row, so a row number in this list is not a product index.
        if (menge <= 0) continue;
        std::snprintf(text, sizeof text, "%s %s", geld_text(zahl, sizeof zahl, menge, GELD_ENDE::KEINE),
                      d.produkte[p].name);
        fuege_mengenzeile_hinzu(l, text, menge, 39, 10, 19);
    }
    // Refilling scrolls back to the top, since an earlier first row could lie beyond a shorter
    // list.
    l.setze_erste_zeile(0);
    l.auswahl = -1;
}

void FS_PRODUKTION::zeichne_alles() {
    if (!bildschirm.geladen() || !hintergrund.geladen()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    // The whole picture is composed off screen from a fresh background, which wipes the old name,
    // picture and list rows, and is shown only at the end.
    BitBlt(bildschirm.dc, 0, 0, 640, 480, hintergrund.dc, 0, 0, SRCCOPY);
    if (produkt != -1 && produktbild.geladen()) BitBlt(bildschirm.dc, 276, 84, 200, 200, produktbild.dc, 0, 0, SRCCOPY);
    bildschirm.zeichne_text(produkt < 0 ? "Keine Produktion" : d.produkte[produkt].name, stamm_daten->zeichenbreiten_1,
                            28, 95, d.schrift_1, 16, 16, 0);
    kopiere_liste(bildschirm, kosten_liste, 8, 162);
    kopiere_liste(bildschirm, lager_liste, 8, 332);
    zeige_bildschirm();
}

RECT FS_PRODUKTION::produkt_zeile() const { return PRODUKT_ZEILE; }

bool FS_PRODUKTION::bereite_auswahl_vor() {
    if (!gehoert_spieler()) return false;
    zeichne_alles();
    return true;
}

LRESULT FS_PRODUKTION::on_produkt_gewaehlt(WPARAM, LPARAM) {
    const int32_t p = produkt_auswahl->gewaehlt;
    produkt_auswahl->ShowWindow(SW_HIDE);
    // An unchanged or out-of-range choice leaves picture, lists and sound alone.
    if (p != produkt && p >= -1 && p < ANZAHL_PRODUKTE) {
        produktbild.lade_neu(bildpfad(p));
        if (sound_system != nullptr) sound_system->setze_musik_fort();
        // Only the screen's own copy changes here; the factory keeps its product until on_prod_ok.
        produkt = p;
        fuelle_kosten_liste();
        fuelle_lager_liste();
    }
    // Redrawn even without a change, because the picker has just been hidden from over this area.
    zeichne_alles();
    return 0;
}

void FS_PRODUKTION::on_lager_up() {
    if (lager_liste->hole_anzahl() <= LAGER_ZEILEN || lager_liste->hole_erste_zeile() <= 0) return;
    lager_liste->setze_erste_zeile(lager_liste->hole_erste_zeile() - 1);
    zeichne_alles();
}

void FS_PRODUKTION::on_lager_down() {
    // The last page stays full: with 9 entries the first row stops at 3, as 3 + 6 reaches 9.
    if (lager_liste->hole_erste_zeile() + LAGER_ZEILEN >= lager_liste->hole_anzahl()) return;
    lager_liste->setze_erste_zeile(lager_liste->hole_erste_zeile() + 1);
    zeichne_alles();
}

void FS_PRODUKTION::on_prod_ok() {
    // The building is fetched again and may be null by now. Only a factory of company 0, the
    // player, with a really different product is written to, so an OK without a change does not
    // set the changed flag.
    if (GEBAEUDE* g = gebaeude(); g != nullptr && g->firma == 0 && g->hole_produkt() != produkt) {
        g->setze_produkt(produkt);
        spiel_daten->objekte_geaendert = 1;
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    }
    schliesse(WM_PRODUKTION_ZU, 0, 0);
}

// Nothing needs undoing, because the choice lived only in `produkt`.
void FS_PRODUKTION::on_prod_abbruch() { schliesse(WM_PRODUKTION_ZU, 0, 0); }
