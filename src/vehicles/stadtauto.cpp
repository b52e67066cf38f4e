// The town car: putting it down on a street, its frame update and speed,
// the release of its marks, its record, and the removal and count of all
// town cars.
#include "vehicles/stadtauto.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/fahrzeug_typ.h"
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"

using namespace lkw_feld;

namespace {

// How often a car is put down anew before it is given up: a street whose
// stored exits miss the drawn way sends it on, and a town whose free
// streets all do so must not hold the frame.
constexpr int32_t ABSETZ_VERSUCHE = 32;

// Cars set aside in this frame and not yet removed.
int32_t ausgesonderte = 0;

bool ist_nord_sued(int32_t teil) { return teil == 1 || teil == 12 || teil == 15; }
bool ist_ost_west(int32_t teil) { return teil == 2 || teil == 13 || teil == 14; }

}  // namespace

STADTAUTO::STADTAUTO(int32_t sx, int32_t sy, const char* name, int32_t m, int32_t heimatstadt, int32_t als_ganzes)
    : FAHRZEUG(sx, sy, name, m, FAHRZEUGTYP_STADTAUTO) {
    (void)als_ganzes;
    FAHRZEUG_LISTE::fuege_ein(this);
    wegart = 1;
    ladung_produkt = 0;
    tempo_modell = STADTAUTO_TEMPO_MODELL;
    starte_neu();
    angekommen = STADTAUTO_STRECKE;
    firma = heimatstadt;
    aktiv = 1;
    im_tunnel = auf_bruecke = verdeckt = 0;
    // The level reader's blank car takes no mark: its record says where it stands.
    const bool echt = heimatstadt >= 1;
    if (!setze_ab(sx, sy, echt) && echt) {
        if (FELD* z = zelle(sx, sy)) z->setze(feld_bits::belegt, 0);
        waehle_naechstes_ziel();
    }
}

STADTAUTO::~STADTAUTO() {
    if (ausgesondert != 0 && ausgesonderte > 0) ausgesonderte -= 1;
    gib_feld_frei();
    route.loesche_alle();
}

bool STADTAUTO::setze_ab(int32_t fx, int32_t fy, bool markieren) {
    FELD* z = zelle(fx, fy);
    const int32_t teil = z != nullptr ? static_cast<int32_t>(z->lies(feld_bits::wegteil)) : 0;
    // The two ways along a straight piece, north-south then east-west, each
    // with the lane it drives in; a coin picks one.
    struct WEG {
        uint8_t richtung;
        uint8_t spur;
    };
    constexpr WEG WEGE[2][2] = {{{(1 << 4) | 4, 2}, {(4 << 4) | 1, 1}}, {{(2 << 4) | 8, 1}, {(8 << 4) | 2, 2}}};
    if (ist_nord_sued(teil) || ist_ost_west(teil)) {
        const WEG& w = WEGE[ist_nord_sued(teil) ? 0 : 1][spiel_rand() % 2 != 0 ? 1 : 0];
        fahrtrichtung = w.richtung;
        spur = w.spur;
        if (markieren) z->setze(feld_bits::belegt, spur);
    }
    schritt = 15;
    fahrtrichtung_neu = static_cast<uint8_t>((fahrtrichtung_neu & 0xF0) | (fahrtrichtung & 0x0F));
    anzeige_x = x;
    anzeige_y = y;
    const int32_t aus = z != nullptr ? static_cast<int32_t>(z->lies(feld_bits::richtung)) : 0;
    return (aus & (fahrtrichtung >> 4)) != 0;
}

void STADTAUTO::waehle_naechstes_ziel() {
    STADT* heimat = stadt_von(firma);
    for (int32_t versuch = 0; heimat != nullptr && versuch < ABSETZ_VERSUCHE; ++versuch) {
        int32_t fx = -1, fy = -1;
        heimat->suche_freie_strasse(fx, fy);
        // No free street: the answer names no cell.
        if (!auf_karte(fx, fy)) break;
        x = anzeige_x = vorher_x = static_cast<uint8_t>(fx);
        y = anzeige_y = vorher_y = static_cast<uint8_t>(fy);
        anzahl_waggons = 0;
        wegart = 1;
        typ = FAHRZEUGTYP_STADTAUTO;
        FAHRZEUG_FELDER::melde_feld(*this);
        modell = 25 + spiel_rand() % 5;
        ladung_menge = ladung_produkt = 0;
        angekommen = STADTAUTO_STRECKE;
        schritte = 1;
        tempo_modell = STADTAUTO_TEMPO_MODELL;
        anfahrzaehler = 0;
        tempo_aktuell = 1;
        im_tunnel = auf_bruecke = verdeckt = 0;
        const bool passt = setze_ab(fx, fy, true);
        fahrtrichtung_neu = fahrtrichtung_alt = fahrtrichtung;
        knotenport = fahrtrichtung & 0xF;
        if (passt) return;
        zelle(fx, fy)->setze(feld_bits::belegt, 0);
    }
    sondere_aus();
}

void STADTAUTO::sondere_aus() {
    // Its marks were given back by the caller; nothing of the car stays on the map.
    spur = 0;
    wartezeit = 0;
    sichtbar = 0;
    if (ausgesondert == 0) ausgesonderte += 1;
    ausgesondert = 1;
}

void STADTAUTO::gib_feld_frei() {
    gib_frei(x, y, im_tunnel, auf_bruecke);
    spur = 0;
}

void STADTAUTO::gib_frei(int32_t cx, int32_t cy, int32_t t, int32_t b) {
    FELD* f = zelle(cx, cy);
    if (f == nullptr || spur < 1 || spur > 2) return;
    if (f->lies(feld_bits::tportal) || (t == 1 && f->lies(feld_bits::tunnel))) {
        setze_tunnelspur(*f, spur, false);
    } else if (f->lies(feld_bits::knoten) && b == 0) {
        const uint32_t n = f->lies(feld_bits::belegt);
        if (n > 0) f->setze(feld_bits::belegt, n - 1);
        gib_ports_frei(f->knotennummer(), knotenport);
    } else if (b == 1 && ist_spannfeld(*f)) {
        setze_brueckenspur(*f, spur, false);
    } else {
        f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) & ~static_cast<uint32_t>(spur));
    }
}

int32_t STADTAUTO::aktualisiere() {
    if (ausgesondert != 0) return 0;
    if (wartezeit > 0) {
        wartezeit -= 1;
        aktualisiere_sichtbar();
        return 0;
    }
    for (int32_t i = 0; i < schritte && wartezeit == 0 && ausgesondert == 0; ++i) {
        berechne_tempo();
        schritt = (schritt + 1) % 32;
        if (schritt == 16 && lies(x, y, feld_bits::tportal) == 1) {
            if (verdeckt == 1 && im_tunnel == 0) verdeckt = auf_bruecke == 1 ? 2 : 0;
            else if (verdeckt != 1 && im_tunnel == 1) verdeckt = 1;
        }
        verdecke_an_rampe(*this);
        if (schritt == 16) {
            if (angekommen != 0) {
                fahre_weiter();
            } else {
                // Every mark it holds goes, not only a lane of the road:
                // the count may run out on a bridge or in a tunnel too.
                gib_feld_frei();
                waehle_naechstes_ziel();
            }
        }
        if (schritt == 0) {
            abfahrsignal = 0;
            anzeige_x = x;
            anzeige_y = y;
            const bool ende = lies(x, y, feld_bits::brueckenende) == 1;
            if (ende && verdeckt == 0) verdeckt = 2;
            if (!ende && lies(x, y, feld_bits::bruecke) != 1 && verdeckt == 2) verdeckt = 0;
            fahrtrichtung_alt = fahrtrichtung;
            fahrtrichtung = fahrtrichtung_neu;
            if (lies(x, y, feld_bits::knoten) == 0 && lies(x, y, feld_bits::wegtyp) == WEGTYP_STADTSTRASSE)
                angekommen -= 1;
        }
    }
    return 0;
}

void STADTAUTO::berechne_tempo() {
    const int32_t w = lies(x, y, feld_bits::wegtyp);
    if (w == WEGTYP_STADTSTRASSE) {
        schritte = 1;
        return;
    }
    if ((w != WEGTYP_BUNDESSTRASSE && w != WEGTYP_ASPHALTSTRASSE) || spiel_daten == nullptr) return;
    const int32_t m = tempo_modell >= 0 && tempo_modell < FAHRZEUG_TYP_PLAETZE ? tempo_modell : STADTAUTO_TEMPO_MODELL;
    const FAHRZEUG_TYP& t = spiel_daten->fahrzeug_typen[m];
    schritte = w == WEGTYP_BUNDESSTRASSE ? t.tempo[0] : t.tempo[1];
    // A model without a speed would leave the car standing in its lane for good.
    if (schritte < 1) schritte = 1;
}

// ---------------------------------------------------------------------------
// The record

namespace {

bool lies_reihe(DATEI_LESER& l, int32_t* const* felder, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!l.lies_i32(*felder[i])) return false;
    return true;
}

// Reads the 132 bytes into f, in record order.
bool lies_stadtauto_satz(DATEI_LESER& l, FAHRZEUG& f) {
    int32_t* const kopf[] = {&f.anzahl_waggons, &f.aktiv,       &f.wartezeit, &f.typ,        &f.id,       &f.modell,
                             &f.bild_links,     &f.bild_rechts, &f.bild_oben, &f.bild_unten, &f.bild_wort};
    if (!lies_reihe(l, kopf, 11)) return false;
    uint8_t pos[FAHRZEUG::POSITION_GROESSE];
    if (!l.lies(pos, sizeof pos)) return false;
    f.lies_position(pos);
    int32_t* const rest[] = {&f.angekommen, &f.im_tunnel, &f.auf_bruecke, &f.verdeckt, &f.wegart, &f.firma};
    return lies_reihe(l, rest, 6);
}

// What a town car's record must hold beyond the checks of every vehicle:
// the reason in words, or null.
const char* stadtauto_satz_fehler(const FAHRZEUG& f) {
    if (const char* g = FAHRZEUG::felder_fehler(f)) return g;
    if (f.typ != FAHRZEUGTYP_STADTAUTO) return "Stadtauto-Satz mit anderer Fahrzeugart";
    if (f.modell < 25 || f.modell > 29) return "Stadtauto-Bild ausserhalb 25..29";
    if (f.wegart != 1) return "Stadtauto nicht auf der Strasse";
    if (f.spur < 1 || f.spur > 2) return "Fahrspur ausserhalb 1..2";
    // The town-street cells left to drive count down from the full stretch,
    // and at 0 the car is put down anew: no car holds another number, and
    // one below 0 would count on without end.
    if (f.angekommen < 0 || f.angekommen > STADTAUTO_STRECKE) return "Reststrecke des Stadtautos ausserhalb 0..20";
    if (f.firma < 1 || f.firma > STADT_PLAETZE) return "Heimatstadt ausserhalb 1..63";
    return nullptr;
}

}  // namespace

bool STADTAUTO::speichere(DATEI_SCHREIBER& s) {
    const int32_t kopf[] = {anzahl_waggons, aktiv,       wartezeit, typ,        id,       modell,
                            bild_links,     bild_rechts, bild_oben, bild_unten, bild_wort};
    bool gut = true;
    for (int32_t w : kopf) gut = s.schreibe_i32(w) && gut;
    uint8_t pos[POSITION_GROESSE] = {};
    schreibe_position(pos);
    gut = s.schreibe(pos, sizeof pos) && gut;
    for (int32_t w : {angekommen, im_tunnel, auf_bruecke, verdeckt, wegart, firma}) gut = s.schreibe_i32(w) && gut;
    return gut && !s.fehler();
}

bool STADTAUTO::pruefe_satz(DATEI_LESER& l, int32_t& heimat, const uint8_t* karte, SATZ_BEFUND* befund) {
    SATZ_BEFUND eigener;
    SATZ_BEFUND& b = befund != nullptr ? *befund : eigener;
    FAHRZEUG probe;
    b.grund = nullptr;
    if (!lies_stadtauto_satz(l, probe) || l.fehler()) b.grund = "Stadtauto-Satz abgeschnitten";
    else if (const char* g = stadtauto_satz_fehler(probe)) b.grund = g;
    else if (!probe.steht_passend(karte))
        b.grund =
            "Tunnel- oder Br\xFC"
            "ckenmerker passt nicht zum Feld";
    b.id = probe.id;
    heimat = probe.firma;
    return b.grund == nullptr;
}

bool STADTAUTO::lade(DATEI_LESER& l) {
    if (!lies_stadtauto_satz(l, *this) || stadtauto_satz_fehler(*this) != nullptr) {
        spur = 0;  // a car its record could not fill holds no mark
        return false;
    }
    FELD* f = zelle(x, y);
    if (f == nullptr) return false;
    const bool portal = f->lies(feld_bits::tportal) != 0;
    if (f->lies(feld_bits::knoten) == 0) {
        if (im_tunnel == 0 && (auf_bruecke == 0 || f->lies(feld_bits::brueckenende)) && !portal)
            f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) | spur);
        if (im_tunnel == 1 || portal) {
            if (im_tunnel == 1) {
                const int32_t d = fahrtrichtung >> 4;
                spur = (d == 1 || d == 8) ? 2 : 1;
            }
            setze_tunnelspur(*f, spur, true);
        }
    } else if (im_tunnel == 0 && auf_bruecke == 0) {
        const uint32_t n = f->lies(feld_bits::belegt);
        if (n < 3) f->setze(feld_bits::belegt, n + 1);
    }
    aktiv = 1;
    return !l.fehler();
}

// ---------------------------------------------------------------------------
// All town cars

STADT* STADTAUTO::stadt_von(int32_t nummer) {
    if (stadt_verwaltung == nullptr || nummer < 1 || nummer > STADT_PLAETZE) return nullptr;
    return stadt_verwaltung->staedte[nummer - 1].get();
}

namespace {

// A town car picked to go leaves its home town's count.
bool geht(FAHRZEUG& f, bool gewaehlt) {
    if (f.typ != FAHRZEUGTYP_STADTAUTO || !gewaehlt) return false;
    if (STADT* s = STADTAUTO::stadt_von(f.firma)) s->anzahl_autos -= 1;
    return true;
}

}  // namespace

void STADTAUTO::entferne_alle() {
    FAHRZEUG_LISTE::loesche_wenn([](FAHRZEUG& f) { return geht(f, true); });
    ausgesonderte = 0;
}

void STADTAUTO::entferne_ausgesonderte() {
    if (ausgesonderte == 0) return;
    FAHRZEUG_LISTE::loesche_wenn([](FAHRZEUG& f) {
        const auto* a = dynamic_cast<const STADTAUTO*>(&f);
        return geht(f, a != nullptr && a->ausgesondert != 0);
    });
    ausgesonderte = 0;
}

void STADTAUTO::zaehle_je_stadt() {
    if (stadt_verwaltung == nullptr) return;
    for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte)
        if (s != nullptr) s->anzahl_autos = 0;
    for (const FAHRZEUG* f : alle_fahrzeuge())
        if (f->typ == FAHRZEUGTYP_STADTAUTO)
            if (STADT* s = stadt_von(f->firma)) s->anzahl_autos += 1;
}
