// The info pages of the panel: what the info tool's click found on a cell
// (a vehicle, shop, way, town cell, factory, terminal or raw-material
// site), built as a page of labels and values and drawn into the info area;
// a click on the same kind of page, and the game's own asks while the page
// stays open, redraw only the values.
#include "app/schrifttext.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/vorschau.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/bild_kopie.h"
#include "gfx/sound_system.h"
#include "landscape/bau_regeln.h"
#include "app/feld.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/info_seite.h"
#include "panel/panel_befehle.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/waggon.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t BREITE = 160;
constexpr int32_t INFO_OBEN = 136;
constexpr int32_t UMGEBUNGS_KANAL = 3;

bool ist_produkt(int32_t p) { return p >= 0 && p < ANZAHL_PRODUKTE; }

void kopiere_text(char* ziel, size_t groesse, const char* text) {
    if (groesse == 0) return;
    size_t n = 0;
    for (; text != nullptr && text[n] != '\0' && n + 1 < groesse; ++n) ziel[n] = text[n];
    ziel[n] = '\0';
}

// Fills a page: labels, values with the rectangles a refresh restores.
class SEITEN_BAU {
public:
    explicit SEITEN_BAU(INFO_SEITE& s) : s_(s) { s_ = INFO_SEITE{}; }
    // A fixed label written in UTF-8.
    void beschriftung(int32_t x, int32_t y, const char* utf8) {
        if (s_.beschriftung_anzahl >= INFO_SEITE::BESCHRIFTUNG_PLAETZE) return;
        INFO_TEXT& t = s_.beschriftungen[s_.beschriftung_anzahl++];
        t.x = x;
        t.y = y;
        kopiere_schrifttext(t.text, sizeof t.text, utf8);
    }
    // A value already in the font's code, without a rectangle of its own.
    char* wert(int32_t x, int32_t y, const char* text = nullptr, uint8_t farbe = 10) {
        static char weg[56];
        if (s_.wert_anzahl >= INFO_SEITE::WERT_PLAETZE) return weg;
        INFO_TEXT& t = s_.werte[s_.wert_anzahl++];
        t.x = x;
        t.y = y;
        t.farbe = farbe;
        kopiere_text(t.text, sizeof t.text, text);
        return t.text;
    }
    // A value row: the value and its rectangle, 16 rows high.
    char* zeile(int32_t x, int32_t y, int32_t w, const char* text = nullptr) {
        feld(x, y, w, 16);
        return wert(x, y, text);
    }
    void feld(int32_t x, int32_t y, int32_t w, int32_t h) {
        if (s_.feld_anzahl < INFO_SEITE::FELD_PLAETZE) s_.felder[s_.feld_anzahl++] = INFO_RECHTECK{x, y, w, h};
    }
    void symbol(int32_t x, int32_t y, int32_t produkt) {
        if (s_.symbol_anzahl < INFO_SEITE::SYMBOL_PLAETZE) s_.symbole[s_.symbol_anzahl++] = INFO_SYMBOL{x, y, produkt};
    }
    void kasten(int32_t x, int32_t y, bool voll) {
        if (s_.kasten_anzahl < INFO_SEITE::KASTEN_PLAETZE) s_.kaesten[s_.kasten_anzahl++] = INFO_KASTEN{x, y, voll};
    }

private:
    INFO_SEITE& s_;
};

const char* firma_name(int32_t firma) {
    if (spiel_daten == nullptr || firma < 0 || firma > 3) return "";
    return spiel_daten->firmenname[firma];
}

const char* typ_name(int32_t typ) {
    if (spiel_daten == nullptr || typ < 0 || typ >= ANZAHL_GEBAEUDE_TYPEN) return "";
    return spiel_daten->gebaeude_typen[typ].name;
}

// The town whose number the cell carries, or null.
STADT* stadt_von(int32_t x, int32_t y) {
    if (spiel_daten == nullptr || stadt_verwaltung == nullptr) return nullptr;
    const int32_t n = lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum);
    return n >= 1 && n <= STADT_PLAETZE ? stadt_verwaltung->staedte[n - 1].get() : nullptr;
}

// "Abriss: " and a tenth of the type's price for the player's own building.
void abrisszeile(char* ziel, size_t groesse, const GEBAEUDE& g) {
    if (g.firma != 0) {
        char text[32];
        std::snprintf(ziel, groesse, "Abriss: %s", kopiere_schrifttext(text, sizeof text, "Nicht möglich"));
        return;
    }
    const uint32_t preis = static_cast<uint32_t>(spiel_daten->gebaeude_typen[g.typ].preis);
    char betrag[32];
    formatiere_geld(betrag, sizeof betrag, preis / 10, GELD_ART::BETRAG);
    std::snprintf(ziel, groesse, "Abriss: %s", betrag);
}

struct ROHSTOFF_ZEILE {
    const char* beschriftung;
    int32_t y, wert_x, produkt, kapazitaet;
};
struct ROHSTOFF_SEITE {
    int32_t modus;
    const char* titel;
    ROHSTOFF_ZEILE zeilen[3];
    int32_t zeilen_anzahl;
    int32_t abriss_y;
};
constexpr ROHSTOFF_SEITE ROHSTOFF_SEITEN[] = {
    {1, "Goldmine", {{"Gold:", 180, 48, 5, 5}}, 1, 200},
    {2, "Silbermine", {{"Silber:", 180, 56, 6, 6}}, 1, 200},
    {3, "Brilliantmine", {{"Brillianten:", 180, 80, 7, 7}}, 1, 200},
    {4, "Chemiewerk", {{"Plastik:", 180, 60, 1, 1}}, 1, 200},
    {5,
     "Stahlwerk",
     {{"Aluminium:", 180, 84, 2, 0}, {"Kupfer:", 197, 60, 3, 1}, {"Stahlblech:", 214, 84, 4, 2}},
     3,
     234},
    {6, "Sägewerk", {{"Holz:", 180, 44, 0, 0}}, 1, 237},
};

struct WEG_ART {
    const char* name;
    bool mit_besitzer;
};
// By way kind 2..6.
constexpr WEG_ART WEG_ARTEN[5] = {
    {"Bundesstrasse", false}, {"Asphaltstrasse", true}, {"Schiene", true}, {"Monorail", true}, {"Supraleiter", true},
};

// The leisure buildings' sounds, from the cultural centre on.
constexpr int32_t FREIZEIT_KLANG[5] = {25, 27, 26, 28, 29};

// The page drawn last, for the script driver.
INFO_SEITE zuletzt_gezeichnet;
int32_t zuletzt_modus = 0;

// `infoseite`: the info mode and the page drawn last: its values in order
// (empty ones as "-") and the products of its icons.
std::string infoseite(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_daten == nullptr || haupt_dialog == nullptr) return "the program has not started";
    std::string z = "infoseite " + std::to_string(spiel_daten->info_anzeige) + " gezeichnet " +
                    std::to_string(zuletzt_modus) + " |";
    const INFO_SEITE& s = zuletzt_gezeichnet;
    for (int32_t i = 0; i < s.wert_anzahl; ++i) {
        z += ' ';
        if (s.werte[i].text[0] == 0) z += '-';
        z += cp1252_nach_utf8(schriftcode_nach_cp1252(s.werte[i].text));
        z += " |";
    }
    for (int32_t i = 0; i < s.symbol_anzahl; ++i) z += " p" + std::to_string(s.symbole[i].produkt);
    schreibe_ausgabezeile(z);
    return {};
}

}  // namespace

void registriere_info_skriptbefehl() { registriere_skriptbefehl("infoseite", &infoseite); }

LRESULT HAUPTDIALOG::on_info_aktualisieren(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    const int32_t modus = spiel_daten->info_anzeige;
    if (modus == 0) {
        if (info_modus != 0) {
            eintrag_anzahl = 0;
            eintrag_markiert[0] = eintrag_text[0] = eintrag_befehl[0] = 0;
            info_modus = 0;
        }
        const int32_t h = bildhoehe();
        zuletzt_gezeichnet = INFO_SEITE{};
        zuletzt_modus = 0;
        if (h > INFO_OBEN) {
            stelle_her(INFO_OBEN, h - 1);
            zeige(0, INFO_OBEN, BREITE, h - INFO_OBEN);
        }
        return 0;
    }
    // A page without its object is never drawn: it would read what is gone.
    const bool gebaeude_seite = (modus >= 1 && modus <= 12) || (modus >= 16 && modus <= 19) ||
                                (modus >= 24 && modus <= 29);
    if (gebaeude_seite && info_gebaeude == nullptr) return 0;
    if (modus == 20 && info_fahrzeug == nullptr) return 0;
    switch (modus) {
        case 1: zeichne_info_goldmine(); break;
        case 2: zeichne_info_silbermine(); break;
        case 3: zeichne_info_brilliantmine(); break;
        case 4: zeichne_info_chemiewerk(); break;
        case 5: zeichne_info_stahlwerk(); break;
        case 6: zeichne_info_saegewerk(); break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12: zeichne_info_fabrik(); break;
        case 15:
        case 21:
        case 22: zeichne_info_stadt(); break;
        case 16:
        case 17: zeichne_info_terminal(); break;
        case 20: zeichne_info_fahrzeug(); break;
        case 23: zeichne_info_weg(); break;
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29: zeichne_info_laden(); break;
        default: break;
    }
    return 0;
}

void HAUPTDIALOG::zeichne_info_fahrzeug() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_laden() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_weg() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_stadt() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_fabrik() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_terminal() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_goldmine() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_silbermine() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_brilliantmine() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_chemiewerk() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_stahlwerk() { zeichne_info_seite(); }
void HAUPTDIALOG::zeichne_info_saegewerk() { zeichne_info_seite(); }

void HAUPTDIALOG::zeichne_info_seite() {
    if (spiel_daten == nullptr) return;
    const int32_t modus = spiel_daten->info_anzeige;
    INFO_SEITE s;
    baue_info_seite(modus, s);
    const int32_t h = bildhoehe();
    const bool voll = info_modus != modus;
    if (voll) {
        if (markierung != nullptr) markierung->loesche_markierungen();
        if (spiel_feld != nullptr) spiel_feld->loesche_einblendungen();
        if (!s.einzugsgebiet && spiel_feld != nullptr && spiel_feld->ist_erzeugt()) spiel_feld->aktualisiere_ansicht();
    }
    if (s.einzugsgebiet && markierung != nullptr) markiere_einzugsgebiet(s.gebiet_x, s.gebiet_y);
    const auto hoehe_von = [h](const INFO_RECHTECK& r) {
        const int32_t unten = r.h > 0 && r.y + r.h < h ? r.y + r.h : h;
        return unten > r.y ? unten - r.y : 0;
    };
    if (voll) {
        info_modus = modus;
        eintrag_anzahl = 0;
        eintrag_markiert[0] = eintrag_text[0] = eintrag_befehl[0] = 0;
        if (s.eintrag != INFO_OHNE_EINTRAG) {
            eintrag_anzahl = 1;
            eintrag_text[0] = s.eintrag;
            eintrag_befehl[0] = BEFEHL_UMBENENNEN;
        }
        if (h > INFO_OBEN) stelle_her(INFO_OBEN, h - 1);
        zeichne_untermenue();
        for (int32_t i = 0; i < s.beschriftung_anzahl; ++i) {
            const INFO_TEXT& t = s.beschriftungen[i];
            schreibe(t.text, t.x, t.y, t.farbe);
        }
    } else {
        for (int32_t i = 0; i < s.feld_anzahl; ++i) {
            const INFO_RECHTECK& r = s.felder[i];
            if (flaeche.dc != nullptr && vorlage.dc != nullptr)
                kopiere_rechteck(flaeche.dc, r.x, r.y, r.w, hoehe_von(r), vorlage.dc, r.x, r.y);
        }
    }
    for (int32_t i = 0; i < s.wert_anzahl; ++i) {
        const INFO_TEXT& t = s.werte[i];
        if (t.text[0] != '\0') schreibe(t.text, t.x, t.y, t.farbe);
    }
    for (int32_t i = 0; i < s.kasten_anzahl; ++i) {
        const INFO_KASTEN& k = s.kaesten[i];
        flaeche.fuelle_rechteck(k.x, k.y, 12, 2, 10);
        flaeche.fuelle_rechteck(k.x + 10, k.y + 2, 2, 8, 10);
        flaeche.fuelle_rechteck(k.x, k.y + 2, 2, 8, 10);
        flaeche.fuelle_rechteck(k.x, k.y + 10, 12, 2, 10);
        if (k.voll) flaeche.fuelle_rechteck(k.x + 2, k.y + 2, 8, 8, 10);
    }
    for (int32_t i = 0; i < s.symbol_anzahl; ++i) {
        const INFO_SYMBOL& y = s.symbole[i];
        if (info_bild.dc != nullptr && flaeche.dc != nullptr)
            flaeche.kopiere_aus_puffer(info_bild, y.x, y.y, 32 * (y.produkt + 1), 0, 32, 32, 0, 1);
    }
    if (voll) {
        if (h > INFO_OBEN) zeige(0, INFO_OBEN, BREITE, h - INFO_OBEN);
    } else {
        for (int32_t i = 0; i < s.feld_anzahl; ++i) {
            const INFO_RECHTECK& r = s.felder[i];
            zeige(r.x, r.y, r.w, hoehe_von(r));
        }
    }
    zuletzt_gezeichnet = s;
    zuletzt_modus = modus;
    if (s.klang > 0 && spiel_daten->Umgebung == 1 && sound_system != nullptr)
        sound_system->spiele_effekt(s.klang, UMGEBUNGS_KANAL,
                                    spiel_feld != nullptr ? spiel_feld->berechne_balance(s.klang_x, s.klang_y) : 0);
}

namespace {

// Raw-material sites: their stock against the monthly capacity.
void seite_rohstoff(SEITEN_BAU& b, const ROHSTOFF_SEITE& r, int32_t modus, GEBAEUDE* g) {
    char text[64];
    b.beschriftung(8, 143, r.titel);
    b.beschriftung(8, 163, "Produziert:");
    for (int32_t i = 0; i < r.zeilen_anzahl; ++i) {
        const ROHSTOFF_ZEILE& z = r.zeilen[i];
        b.beschriftung(8, z.y, z.beschriftung);
        int32_t zaehler = 0, nenner = 1;
        const int32_t bestand = g != nullptr ? g->hole_bestand(z.produkt, zaehler, nenner) : 0;
        const int32_t kapazitaet = g != nullptr ? g->hole_kapazitaet(z.kapazitaet) : 0;
        std::snprintf(text, sizeof text, "%d/%d", bestand, kapazitaet);
        b.feld(z.wert_x, z.y, BREITE - z.wert_x, 16);
        b.wert(z.wert_x, z.y, text);
    }
    if (modus == 6) {
        b.beschriftung(8, 200, "Noch vorh. Holz:");
        std::snprintf(text, sizeof text, "%d", g != nullptr ? g->hole_gesamt() : 0);
        b.zeile(8, 217, 152, text);
    }
    b.beschriftung(8, r.abriss_y, "Abriss: Nicht möglich");
}

// A factory: its kind, its product, its owner and the demolition.
void seite_fabrik(SEITEN_BAU& b, GEBAEUDE& g) {
    char text[64];
    b.zeile(8, 143, 152, typ_name(g.typ));
    b.beschriftung(8, 163, "Produziert:");
    const int32_t p = g.hole_produkt();
    b.zeile(8, 180, 152, ist_produkt(p) ? spiel_daten->produkte[p].name : "Nichts");
    b.beschriftung(8, 200, "Besitzer:");
    b.zeile(8, 217, 152, firma_name(g.firma));
    abrisszeile(text, sizeof text, g);
    b.zeile(8, 237, 152, text);
}

// A terminal: its kind and name, its owner and the demolition, with its
// catchment area shown on the map.
void seite_terminal(SEITEN_BAU& b, INFO_SEITE& seite, GEBAEUDE& g) {
    char text[64];
    seite.eintrag = INFO_EINTRAG_TERMINAL;
    seite.einzugsgebiet = true;
    seite.gebiet_x = g.x;
    seite.gebiet_y = g.y;
    b.zeile(8, 183, 152, typ_name(g.typ));
    b.zeile(8, 203, 152, g.hole_name());
    b.beschriftung(8, 220, "Besitzer:");
    b.zeile(8, 240, 152, firma_name(g.firma));
    abrisszeile(text, sizeof text, g);
    b.zeile(8, 260, 152, text);
}

// A shop: its gains, its customers and each product's demand against what
// was delivered last month, with its catchment area shown on the map.
void seite_laden(SEITEN_BAU& b, INFO_SEITE& seite, GEBAEUDE* g) {
    const SPIEL_DATEN& d = *spiel_daten;
    seite.einzugsgebiet = true;
    seite.gebiet_x = g->x;
    seite.gebiet_y = g->y;
    b.beschriftung(8, 138, "");
    kopiere_text(seite.beschriftungen[0].text, sizeof seite.beschriftungen[0].text, typ_name(g->typ));
    b.beschriftung(8, 158, "Gesamt:");
    b.beschriftung(8, 175, "Monat:");
    b.beschriftung(8, 192, "Kundenstock:");
    formatiere_geld(b.zeile(64, 158, 96), 56, g->hole_gesamt(), GELD_ART::BETRAG);
    formatiere_geld(b.zeile(64, 175, 96), 56, g->hole_monatsgewinn(), GELD_ART::BETRAG);
    // Customers and demand come from the shop's town; on cells of no
    // town the shop has neither.
    STADT* stadt = stadt_von(g->x, g->y);
    int32_t kunden = 0;
    if (stadt != nullptr) {
        stadt->sammle_laeden(g->typ);
        kunden = g->berechne_nachfrage();
    }
    formatiere_geld(b.zeile(104, 192, 56), 56, kunden, GELD_ART::ZAHL);
    b.feld(16, 220, 128, 0);
    int32_t x = 16, y = 220;
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) {
        const PRODUKT& pr = d.produkte[p];
        if (pr.laden_typ != g->typ) continue;
        if (pr.einfuehrung > d.jahr || (pr.einfuehrung == d.jahr && d.monat < 2)) continue;
        b.symbol(x, y, p);
        const int32_t bedarf = stadt != nullptr ? g->hole_bedarf_monat(11, p) : 0;
        const int32_t geliefert = g->hole_geliefert_monat(11, p);
        formatiere_geld(b.wert(x, y + 32), 56, bedarf, GELD_ART::ANZAHL);
        formatiere_geld(b.wert(x, y + 49, nullptr, bedarf < geliefert ? 28 : 195), 56, geliefert, GELD_ART::ANZAHL);
        x += 32;
        if (x > 128) {
            x = 16;
            y += 68;
        }
    }
}

// A truck or train: its model, its next stop, its running costs and its
// cargo, wagon by wagon.
void seite_fahrzeug(SEITEN_BAU& b, const FAHRZEUG* f) {
    const SPIEL_DATEN& d = *spiel_daten;
    b.zeile(8, 143, 152, f->modell >= 0 && f->modell < FAHRZEUG_TYP_PLAETZE ? d.fahrzeug_typen[f->modell].name : "");
    b.beschriftung(8, 163, "Nächstes Ziel:");
    // The building on the current stop's cell; a cell that has become
    // part of a town carries a house there, not a building.
    const char* ziel = nullptr;
    if (f->halt >= 0 && f->halt < FAHRPLAN_HALTE && !f->halte[f->halt].leer()) {
        const int32_t hx = f->halte[f->halt].x[0], hy = f->halte[f->halt].y[0];
        const int32_t n = stadthaus_id(d.karte, hx, hy) == 0 ? belegungsnummer(d.karte, hx, hy) : 0;
        GEBAEUDE* halt = n > 0 && gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(n) : nullptr;
        if (halt != nullptr) ziel = halt->hole_name();
    }
    b.zeile(8, 180, 152, ziel);
    b.beschriftung(8, 197, "Fahrtkosten:");
    formatiere_geld(b.zeile(92, 197, 68), 56, f->fahrtkosten, GELD_ART::FAHRTKOSTEN);
    b.feld(8, 217, 32, 192);
    for (int32_t k = 0; k < WAGGONS_HOECHSTENS; ++k) b.feld(46, 229 + 32 * k, 12, 12);
    if (f->typ == FAHRZEUGTYP_LKW) {
        // A new truck's product field starts at 0 with nothing on board: the
        // product's icon shows only while the truck carries something, so
        // that an empty truck never seems to carry the first product.
        const bool ware = ist_produkt(f->ladung_produkt) && f->ladung_menge != 0;
        b.kasten(46, 229, ware);
        b.symbol(8, 217, ware ? f->ladung_produkt : INFO_LEERES_SYMBOL);
    } else if (ist_zugtyp(f->typ)) {
        for (int32_t k = 0; k < WAGGONS_HOECHSTENS; ++k) {
            const WAGGON* w = f->waggons[k].get();
            b.kasten(46, 229 + 32 * k, w != nullptr && ist_produkt(w->produkt) && w->beladen != 0);
            if (w == nullptr) b.symbol(8, 217 + 32 * k, INFO_LEERES_SYMBOL);
            else if (ist_produkt(w->produkt)) b.symbol(8, 217 + 32 * k, w->produkt);
        }
    }
}

// A way: its kind, its owner and what demolishing it costs.
void seite_weg(SEITEN_BAU& b, const FELD* karte, int32_t x, int32_t y, const char* nicht_moeglich) {
    b.beschriftung(8, 163, "Besitzer:");
    b.beschriftung(8, 200, "Abriss:");
    char* art = b.zeile(8, 143, 152);
    char* besitzer = b.zeile(8, 180, 152);
    char* abriss = b.zeile(60, 200, 100);
    const int32_t wegtyp = lies_feld(karte, x, y, feld_bits::wegtyp);
    if (ist_baubare_wegart(wegtyp)) {
        const WEG_ART& w = WEG_ARTEN[wegtyp - 2];
        kopiere_text(art, 56, w.name);
        const int32_t spieler = lies_feld(karte, x, y, feld_bits::spieler);
        if (w.mit_besitzer) kopiere_text(besitzer, 56, firma_name(spieler));
        if (!w.mit_besitzer || spieler == 0)
            formatiere_geld(abriss, 56, wegabriss_satz(static_cast<uint32_t>(wegtyp)), GELD_ART::BETRAG);
        else kopiere_text(abriss, 56, nicht_moeglich);
    }
}

// A town cell: a street, a house or a leisure building, and the town's
// lines; a house and a leisure building play their sound.
void seite_stadt(SEITEN_BAU& b, INFO_SEITE& seite, int32_t modus, const HAUPTDIALOG& panel, GEBAEUDE* g,
                 const char* nicht_moeglich) {
    const SPIEL_DATEN& d = *spiel_daten;
    const FELD* karte = d.karte;
    const int32_t x = panel.info_x, y = panel.info_y;
    seite.eintrag = INFO_EINTRAG_STADT;
    b.beschriftung(8, 203, "Bewohner:");
    b.beschriftung(8, 220, "Abriss:");
    b.beschriftung(8, 240, "Gehört zu:");
    b.beschriftung(8, 274, "Einwohner:");
    b.beschriftung(8, 291, "Attraktivität:");
    char* art = b.zeile(8, 183, 152);
    char* bewohner = b.zeile(80, 203, 80, "0");
    char* abriss = b.zeile(60, 220, 100);
    char* stadtname = b.zeile(8, 257, 152);
    char* einwohner = b.zeile(84, 274, 76);
    char* wertung = b.zeile(96, 291, 64);
    if (modus == 22) {
        kopiere_text(art, 56, "Stadtstrasse");
        formatiere_geld(abriss, 56, wegabriss_satz(1), GELD_ART::BETRAG);
    } else if (modus == 21) {
        const int32_t id = stadthaus_id(karte, x, y);
        const int32_t klasse = stamm_daten != nullptr ? stamm_daten->hole_klasse(id) : -1;
        kopiere_schrifttext(art, 56, klasse == 7 ? "Baustelle" : klasse == 6 ? "Stadtfläche" : "Wohnhaus");
        if (klasse >= 0 && klasse < 6) formatiere_geld(bewohner, 56, d.klassen_einw[klasse], GELD_ART::ZAHL);
        formatiere_geld(abriss, 56, panel.stadthaus_abrisskosten(x, y), GELD_ART::BETRAG);
    } else {
        const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : -1;
        kopiere_text(art, 56, typ_name(t));
        kopiere_text(abriss, 56, nicht_moeglich);
        if (ist_freizeitbau(t)) {
            seite.klang = FREIZEIT_KLANG[t - GEBAEUDETYP_KULTURHAUS];
            seite.klang_x = g != nullptr ? g->x : x;
            seite.klang_y = g != nullptr ? g->y : y;
        }
    }
    // The town lines name the cell's town; a cell of no town has none.
    STADT* stadt = stadt_von(x, y);
    if (stadt != nullptr) {
        kopiere_text(stadtname, 56, stadt->name);
        stadt->berechne_einwohner_und_wertung();
        formatiere_geld(einwohner, 56, stadt->stadt_einw, GELD_ART::ZAHL);
        formatiere_geld(wertung, 56, stadt->wertung, GELD_ART::ZAHL);
        // The page's ambient sound. Which of a large town's three it is comes
        // from the sequence of what is only heard: a page refreshed every
        // tick must not move the draws the game plays on with.
        if (modus != 15 && d.Umgebung == 1) {
            const int32_t n = stadt->stadt_einw;
            seite.klang = n < d.stadt_schwellen[1] ? 17 : n < d.stadt_schwellen[2] ? 18 : 19 + anzeige_rand() % 3;
            seite.klang_x = stadt->ursprung_x + STADT_SEITE / 2;
            seite.klang_y = stadt->ursprung_y + STADT_SEITE / 2;
        }
    }
}

}  // namespace

void HAUPTDIALOG::baue_info_seite(int32_t modus, INFO_SEITE& seite) {
    SEITEN_BAU b(seite);
    if (spiel_daten == nullptr) return;
    GEBAEUDE* g = info_gebaeude;
    for (const ROHSTOFF_SEITE& r : ROHSTOFF_SEITEN)
        if (r.modus == modus) return seite_rohstoff(b, r, modus, g);
    if (modus >= 7 && modus <= 12 && g != nullptr) return seite_fabrik(b, *g);
    if (modus >= 16 && modus <= 19 && g != nullptr) return seite_terminal(b, seite, *g);
    if (modus >= 24 && modus <= 29 && g != nullptr) return seite_laden(b, seite, g);
    if (modus == 20 && info_fahrzeug != nullptr) return seite_fahrzeug(b, info_fahrzeug);
    if (modus == 23) return seite_weg(b, spiel_daten->karte, info_x, info_y, text_nicht_moeglich_);
    if (modus == 15 || modus == 21 || modus == 22) seite_stadt(b, seite, modus, *this, g, text_nicht_moeglich_);
}
