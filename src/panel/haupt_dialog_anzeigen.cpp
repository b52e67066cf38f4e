// The panel's read-outs outside the info pages: date and cash, the price of
// a building to place, route, demolition and terraform costs, construction
// errors and the overview legend; and the ending each money read-out takes.
#include "app/gebaeude_typ.h"
#include "app/gegner.h"
#include "app/schrifttext.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bahnsteig_bau.h"
#include "gfx/bild_kopie.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/format/geld_text.h"
#include "buildings/stadt_verwaltung.h"
#include "screens/firmenfarben.h"
#include "tracks/wege_netz.h"

#include <cstdio>
#include <cstring>

namespace {

// Demolition rate per cell by way kind 0..6.
constexpr int32_t ABRISS_SATZ[7] = {0, 440, 440, 220, 290, 360, 420};

// Width in pixels of the strip that the read-outs clear and show; single lines begin at x 8 and
// are therefore shown BREITE - 8 wide.
constexpr int32_t BREITE = 160;

// Answers false without game data as well, so a caller that goes on to read spiel_daten still
// needs its own null check.
bool im_editor() { return spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR; }

// The parameter is unsigned, so a negative way kind turns into a huge number and gets rate 0
// instead of indexing in front of the table.
int32_t satz(uint32_t wegtyp) { return wegtyp <= WEGTYP_SUPRALEITER ? ABRISS_SATZ[wegtyp] : 0; }

}  // namespace

int32_t wegabriss_satz(uint32_t wegtyp) { return satz(wegtyp); }

// The kind of amount decides the ending alone: travel costs get PUNKT_STRICH, the two plain counts
// get none, and every other kind, such as KASSE, KOSTEN or LADENPREIS, gets KOMMA_STRICH. Callers
// pass the returned pointer straight on to schreibe, so the buffer has to live until the text is
// written.
char* formatiere_geld(char* ziel, size_t groesse, int64_t betrag, GELD_ART art) {
    const GELD_ENDE ende = art == GELD_ART::FAHRTKOSTEN                       ? GELD_ENDE::PUNKT_STRICH
                           : art == GELD_ART::ANZAHL || art == GELD_ART::ZAHL ? GELD_ENDE::KEINE
                                                                              : GELD_ENDE::KOMMA_STRICH;
    return geld_text(ziel, groesse, betrag, ende);
}

void HAUPTDIALOG::zeichne_datum() {
    if (spiel_daten == nullptr || im_editor()) return;
    const SPIEL_DATEN& d = *spiel_daten;
    stelle_her(2, 17);
    char text[48];
    // A month outside 0..11 is shown as the first one, which keeps the index inside monatsnamen.
    const int32_t m = d.monat >= 0 && d.monat < 12 ? d.monat : 0;
    std::snprintf(text, sizeof text, "%s %d", monatsnamen[m], d.jahr);
    schreibe(text, 8, 2);
    zeige(8, 2, BREITE - 8, 16);
}

void HAUPTDIALOG::zeichne_kontostand() {
    if (spiel_daten == nullptr || im_editor()) return;
    // Rows 19 to 34 lie directly below the date's rows 2 to 17, so either read-out can be
    // refreshed without disturbing the other.
    stelle_her(19, 34);
    char text[48];
    schreibe(formatiere_geld(text, sizeof text, spiel_daten->kasse[0], GELD_ART::KASSE), 8, 19);
    zeige(8, 19, BREITE - 8, 16);
}

void HAUPTDIALOG::zeichne_info_neubau() {
    if (spiel_daten == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const int32_t h = bildhoehe();
    // The area is cleared and shown even when no building is chosen, which removes the details of
    // an earlier choice.
    stelle_her(162, h - 1);
    const int32_t t = d.gebaeude_auswahl;
    if (t >= 0 && t < ANZAHL_GEBAEUDE_TYPEN) {
        schreibe_name_und_preis(t, GELD_ART::KOSTEN);
        if (ist_terminal(t)) {
            char zeile[32];
            // The line with the umlaut passes through kopiere_schrifttext and a local buffer; the
            // plain ASCII lines below are written directly.
            schreibe(kopiere_schrifttext(zeile, sizeof zeile, "Ausrichtung ändern"), 8, 215);
            schreibe("mit Pfeiltasten", 8, 232);
            schreibe("oder Leertaste", 8, 249);
        }
    }
    zeige(0, 162, BREITE, h - 162);
}

// Returns 0 for a cell without a town house, so callers can add the result without testing it;
// otherwise the cost is the klassen_einw value of the house's class times 1000, for example 12
// gives 12000.
int32_t HAUPTDIALOG::stadthaus_abrisskosten(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    const int32_t id = stadthaus_id(spiel_daten->karte, x, y);
    if (id <= 0) return 0;
    // Class 7 takes its real class from the id: id 50 counts as class 50 - 48 = 2, while ids
    // outside 48..54 fall outside 0..6 and cost 0.
    int32_t klasse = stamm_daten->hole_klasse(id);
    // A building site or a house above the listed classes: its builders
    // charged nothing for it, and nothing is charged to take it down.
    if (klasse == 7) klasse = id - 48;
    if (klasse < 0 || klasse > 6) return 0;
    return spiel_daten->klassen_einw[klasse] * 1000;
}

// Indexes gebaeude_typen with t unchecked, so the caller must have tested t and spiel_daten. It
// also records t in neubau_gezeigt as the building now on display.
void HAUPTDIALOG::schreibe_name_und_preis(int32_t t, GELD_ART art) {
    const GEBAEUDE_TYP& typ = spiel_daten->gebaeude_typen[t];
    schreibe_mittig(typ.name, NEUBAU_NAME_Y);
    neubau_gezeigt = t;
    char betrag[32], text[48];
    formatiere_geld(betrag, sizeof betrag, typ.preis, art);
    std::snprintf(text, sizeof text, "Preis: %s", betrag);
    schreibe(text, 8, 181);
}

void HAUPTDIALOG::zeichne_info_neubau_laden() {
    if (spiel_daten == nullptr || spiel_feld == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const int32_t h = bildhoehe();
    stelle_her(162, h - 1);
    const int32_t t = d.gebaeude_auswahl;
    const int32_t x = spiel_feld->feld_x, y = spiel_feld->feld_y;
    if (ist_laden(t)) {
        schreibe_name_und_preis(t, GELD_ART::LADENPREIS);
        char betrag[32], text[64];
        // Without stadt_verwaltung the potential counts as 0, and the list of wanted products
        // below is then left out.
        const int32_t kunden = stadt_verwaltung != nullptr
                                   ? stadt_verwaltung->berechne_kundenpotential(x, y, d.letzte_stadtnummer, t, 1)
                                   : 0;
        formatiere_geld(betrag, sizeof betrag, kunden, GELD_ART::ANZAHL);
        std::snprintf(text, sizeof text, "Kundenstock: %s", betrag);
        schreibe(text, 8, 198);
        char zeile[40];
        schreibe(kopiere_schrifttext(zeile, sizeof zeile, "Bedarf für:"), 8, 215);
        if (kunden > 0) {
            // Pictures stand four to a row at x 16, 48, 80 and 112; the next step gives 144,
            // beyond 128, and starts a new row 50 pixels down, 32 for the picture and 18 for the
            // amount under it.
            int32_t px = 16, py = 232;
            for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) {
                const PRODUKT& pr = d.produkte[p];
                if (pr.laden_typ != t) continue;
                // Months count from 0, so a product introduced in 1960 is missing in January and
                // February 1960 and listed from March on.
                if (pr.einfuehrung > d.jahr || (pr.einfuehrung == d.jahr && d.monat < 2)) continue;
                if (info_bild.dc != nullptr && flaeche.dc != nullptr)
                    flaeche.kopiere_aus_puffer(info_bild, px, py, 32 + 32 * p, 0, 32, 32, 0, 1);
                // Whole units only: 1000 customers at 300 per unit give 3. A product with no
                // customers per unit shows 0 instead of dividing by zero.
                const int32_t menge = pr.kunden_je_einheit > 0 ? kunden / pr.kunden_je_einheit : 0;
                schreibe(formatiere_geld(betrag, sizeof betrag, menge, GELD_ART::ANZAHL), px, py + 32);
                px += 32;
                if (px > 128) {
                    px = 16;
                    py += 50;
                }
            }
        }
        // The shop covers two by two cells from (x, y). House cost and way rate are added cell by
        // cell, so a house cell of 5000 and a way cell of kind 1 make 5440.
        int32_t abriss = 0;
        for (int32_t dx = 0; dx < 2; ++dx)
            for (int32_t dy = 0; dy < 2; ++dy) {
                abriss += stadthaus_abrisskosten(x + dx, y + dy);
                const int32_t w = lies_feld(d.karte, x + dx, y + dy, feld_bits::wegtyp);
                if (ist_wegart(w)) abriss += satz(static_cast<uint32_t>(w));
            }
        schreibe(kopiere_schrifttext(zeile, sizeof zeile, "Nötige Abrisskosten:"), 8, 400);
        schreibe(formatiere_geld(betrag, sizeof betrag, abriss, GELD_ART::KOSTEN), 8, 417);
    }
    zeige(0, 162, BREITE, h - 162);
}

void HAUPTDIALOG::zeichne_wegbaukosten() {
    // Rows 302 to 386 are shared with zeichne_baufehler, so whichever of the two is drawn last
    // replaces the other.
    stelle_her(302, 386);
    schreibe("Wegbaukosten:", 8, 302);
    char betrag[32];
    const int32_t kosten = markierung != nullptr ? markierung->kosten : 0;
    schreibe(formatiere_geld(betrag, sizeof betrag, kosten, GELD_ART::KOSTEN), 8, 319);
    zeige(0, 302, BREITE, 85);
}

// Returns -1 when demolition is impossible, otherwise the cost. The checks run from town house to
// building to way, and a later one that applies overwrites the earlier result.
int32_t HAUPTDIALOG::berechne_abrisskosten(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr || !auf_karte(x, y)) return -1;
    const SPIEL_DATEN& d = *spiel_daten;
    const FELD& f = d.karte[feld_index(x, y)];
    int32_t kosten = stadthaus_abrisskosten(x, y);
    const int32_t k = wege_netz != nullptr
                          ? wege_netz->hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y))
                          : 0;
    const bool eigen = f.lies(feld_bits::spieler) == 0;
    const uint32_t wegtyp = f.lies(feld_bits::wegtyp);
    const uint32_t wegteil = f.lies(feld_bits::wegteil);
    const int32_t b = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : KEIN_FELD;
    if (b != KEIN_FELD) {
        if (k == 4 && eigen) {
            // Terminal kind 4 is charged as four cells of its way, for example 4 * 440 = 1760 for
            // way kind 1, and nothing when no way part lies here.
            kosten = wegteil == 0 ? 0 : 4 * satz(wegtyp);
        } else if (eigen && b < GEBAEUDETYP_KULTURHAUS) {
            // Outside the editor a raw material site keeps the cost found so far; only the editor
            // prices its demolition.
            const bool rohstoff = ist_rohstoffstelle(b);
            if (!rohstoff || im_editor()) {
                // Terminal kinds 5 and 1 are priced as building types 6 and 0, all others as their
                // own type. The charge is a tenth of the purchase price, so 50000 gives 5000.
                const int32_t preis_typ = k == 5 ? 6 : k == 1 ? 0 : b;
                kosten = d.gebaeude_typen[preis_typ].preis / 10;
            }
        } else {
            kosten = -1;
        }
    }
    // Only ways without a terminal are priced here. Another player's way gives -1, and an occupied
    // cell of one's own keeps the earlier value.
    if ((ist_strassenfeld(f) || ist_schienenfeld(f)) && k == 0) {
        if (!eigen) {
            kosten = -1;
        } else if (f.lies(feld_bits::belegt) == 0) {
            // A portal or bridge end gets the cost wege_netz works out for the tunnel or bridge;
            // any other way cell costs its single rate.
            if (f.lies(feld_bits::tportal) && wege_netz != nullptr) {
                kosten = wege_netz->berechne_tunnelkosten(x, y);
            } else if (f.lies(feld_bits::brueckenende) && wege_netz != nullptr) {
                kosten = wege_netz->berechne_brueckenkosten(x, y);
            } else {
                kosten = satz(wegtyp);
            }
        }
    }
    return kosten;
}

void HAUPTDIALOG::zeichne_abrisskosten() {
    if (spiel_feld == nullptr) return;
    // Down to the land tool's mouse hints as well: the demolition strip of
    // the same sub-menu follows that tool, and its hints must not stay.
    stelle_her(202, 337);
    schreibe("Abrisskosten:", 8, 202);
    const int32_t kosten = berechne_abrisskosten(spiel_feld->feld_x, spiel_feld->feld_y);
    char betrag[32];
    // Only a negative cost reads as impossible; 0 is shown as a normal amount.
    schreibe(kosten < 0 ? text_nicht_moeglich_ : formatiere_geld(betrag, sizeof betrag, kosten, GELD_ART::KOSTEN), 8,
             219);
    zeige(0, 202, BREITE, 136);
}

void HAUPTDIALOG::zeichne_gelaendekosten() {
    if (spiel_feld == nullptr) return;
    const int32_t x = spiel_feld->feld_x, y = spiel_feld->feld_y;
    stelle_her(202, 337);
    schreibe("Kosten:", 8, 202);
    char betrag[32];
    // Fewer than one step means the land cannot be changed here. Each step costs 1000, so three
    // steps show 3000. Both lines can share the one buffer because each is written before the next
    // call refills it.
    const auto zeile = [&](int32_t schritte, int32_t ty) {
        schreibe(schritte < 1
                     ? text_nicht_moeglich_
                     : formatiere_geld(betrag, sizeof betrag, static_cast<int64_t>(schritte) * 1000, GELD_ART::KOSTEN),
                 8, ty);
    };
    schreibe("Land heben:", 8, 217);
    zeile(landschaft != nullptr ? landschaft->zaehle_hebeschritte(x, y) : 0, 234);
    schreibe("Land senken:", 8, 251);
    zeile(landschaft != nullptr ? landschaft->zaehle_senkschritte(x, y) : 0, 268);
    schreibe("Linke MT = Heben", 8, 302);
    schreibe("Rechte MT = Senken", 8, 319);
    zeige(0, 202, BREITE, 136);
}

// A status without a text leaves the rows empty, so setting BAUSTATUS_OK and calling this wipes an
// earlier message. zeilen[1] decides whether the heading appears; the lines stand at y 302, 319
// and 336.
void HAUPTDIALOG::zeichne_baufehler() {
    stelle_her(302, 386);
    const char* zeilen[3] = {nullptr, nullptr, nullptr};
    switch (baustatus) {
        case BAUSTATUS_MAX_SPUREN: zeilen[1] = "Maximale Spuranzahl", zeilen[2] = "erreicht"; break;
        case BAUSTATUS_GEBAEUDE_IM_WEG: zeilen[1] = "Gebäude im Weg"; break;
        case BAUSTATUS_WEG_IM_WEG: zeilen[1] = "Weg im Weg"; break;
        case BAUSTATUS_GELAENDE_UNGEEIGNET: zeilen[1] = "Gelände ungeeignet"; break;
        case BAUSTATUS_ZU_NAHE: zeilen[1] = "Zu nahe an", zeilen[2] = "anderem Terminal"; break;
        default: break;
    }
    if (zeilen[1] != nullptr) {
        zeilen[0] = "Aktion nicht möglich:";
        char text[48];
        for (int32_t i = 0; i < 3; ++i)
            if (zeilen[i] != nullptr) schreibe(kopiere_schrifttext(text, sizeof text, zeilen[i]), 8, 302 + 17 * i);
    }
    zeige(0, 302, BREITE, 85);
}

void HAUPTDIALOG::zeichne_legende() {
    if (spiel_daten == nullptr || spiel_feld == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    const int32_t h = bildhoehe();
    // The legend belongs to the overview, zoom 16; at other zooms its area is only cleared.
    if (spiel_feld->zoom != 16) {
        stelle_her(252, h - 1);
        return;
    }
    if (flaeche.dc == nullptr || legenden_bild.dc == nullptr) return;
    kopiere_rechteck(flaeche.dc, 0, 252, BREITE, 18, legenden_bild.dc, 0, 0);
    // r fixes both the target row and the row in the picture, while k only picks the flag that
    // chooses between the active set from y 18 and the inactive one from y 238. Row 3 thus comes
    // from y 48 or 268.
    const auto zeile = [&](int32_t r, int32_t k) {
        kopiere_rechteck(flaeche.dc, 0, 270 + 10 * r, BREITE, 10, legenden_bild.dc, 0,
                         (legende[k] ? 18 : 238) + 10 * r);
    };
    if (im_editor()) {
        // The editor has four rows, switched by flags 4 to 7.
        for (int32_t r = 0; r < 4; ++r) zeile(r, 4 + r);
        return;
    }
    // A rival who is absent or out of play loses his flag first, so that his row is drawn inactive
    // below.
    for (int32_t k = 1; k <= 3; ++k)
        if (d.gegner[k - 1] == nullptr || d.gegner[k - 1]->zustand == 0) legende[k] = 0;
    for (int32_t k = 0; k < 20; ++k) zeile(k, k);
    // The colour squares are painted after the rows, whose copying would cover them. The mask
    // keeps the colour index within 0..3.
    flaeche.fuelle_rechteck(16, 270, 8, 8, FIRMEN_PALETTENFARBE[d.firmenfarbe[0] & 3]);
    for (int32_t k = 1; k <= 3; ++k)
        if (d.gegner[k - 1] != nullptr && d.gegner[k - 1]->zustand != 0)
            flaeche.fuelle_rechteck(16, 270 + 10 * k, 8, 8, FIRMEN_PALETTENFARBE[d.firmenfarbe[k] & 3]);
}
