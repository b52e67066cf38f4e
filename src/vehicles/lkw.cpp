// The truck: construction at a terminal, release of its cells, its speed,
// re-seating at a terminal and the reading of its record.
#include "vehicles/lkw.h"

#include "platform/format/datei_leser.h"
#include "app/fahrzeug_typ.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "landscape/bau_regeln.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"

using namespace lkw_feld;

LKW::LKW(int32_t sx, int32_t sy, const char* name, int32_t m, int32_t als_ganzes)
    : FAHRZEUG(sx, sy, name, m, FAHRZEUGTYP_LKW) {
    (void)als_ganzes;
    wegart = 1;
    ladung_produkt = 0;
    tempo_modell = modell;
    starte_neu();
    verdeckt = 0;
    // The truck faces the terminal's way out, in the lane of that direction.
    struct AUSFAHRT {
        uint8_t richtung, spur;
    };
    constexpr AUSFAHRT AUSFAHRTEN[4] = {{1, 2}, {2, 1}, {4, 1}, {8, 2}};
    const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(sx, sy) : KEIN_FELD;
    if (t >= 0 && t <= 3) {
        const AUSFAHRT& a = AUSFAHRTEN[t];
        fahrtrichtung = static_cast<uint8_t>((a.richtung << 4) | gegenteil(a.richtung));
        fahrtrichtung_alt = fahrtrichtung;
        spur = a.spur;
        if (FELD* f = zelle(x, y)) f->setze(feld_bits::belegt, spur);
    }
    schritt = 15;
    fahrtrichtung_neu = fahrtrichtung;
    anzeige_x = x;
    anzeige_y = y;
    FAHRZEUG_LISTE::fuege_ein(this);
}

LKW::LKW() {
    typ = FAHRZEUGTYP_LKW;
    wegart = 1;
    FAHRZEUG_LISTE::fuege_ein(this);
}

LKW::~LKW() {
    gib_feld_frei(x, y, im_tunnel, auf_bruecke);
    route.loesche_alle();
}

void LKW::gib_feld_frei(int32_t fx, int32_t fy, int32_t tunnel, int32_t bruecke) {
    FELD* f = zelle(fx, fy);
    if (f == nullptr || spur == 0) return;
    if (f->lies(feld_bits::tportal) || (tunnel == 1 && f->lies(feld_bits::tunnel))) {
        setze_tunnelspur(*f, spur, false);
        return;
    }
    if (ist_kreuzung(fx, fy) && bruecke == 0) {
        const int32_t n = static_cast<int32_t>(f->lies(feld_bits::belegt));
        if (n > 0) f->setze(feld_bits::belegt, static_cast<uint32_t>(n - 1));
        gib_ports_frei(letzter_knoten, knotenport);
        return;
    }
    if (bruecke == 1 && ist_spannfeld(*f)) {
        setze_brueckenspur(*f, spur, false);
        return;
    }
    f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) & ~static_cast<uint32_t>(spur));
}

void LKW::belege_feld(int32_t fx, int32_t fy) {
    FELD* f = zelle(fx, fy);
    if (f == nullptr || spur == 0) return;
    if (f->lies(feld_bits::tportal) || (im_tunnel == 1 && f->lies(feld_bits::tunnel))) {
        setze_tunnelspur(*f, spur, true);
        return;
    }
    if (ist_kreuzung(fx, fy) && auf_bruecke == 0) return;  // counted with the way out
    if (auf_bruecke == 1 && ist_spannfeld(*f)) {
        setze_brueckenspur(*f, spur, true);
        return;
    }
    if (terminalart(fx, fy) == 1) f->setze(feld_bits::belegt, spur);
    else f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) | spur);
}

void LKW::berechne_tempo() {
    if (spiel_daten == nullptr) return;
    const int32_t m = tempo_modell >= 0 && tempo_modell < FAHRZEUG_TYP_PLAETZE ? tempo_modell : 0;
    const FAHRZEUG_TYP& typ_m = spiel_daten->fahrzeug_typen[m];
    // A model without a speed still crawls: a truck that never moves would block its lane for good.
    const int32_t hoechst = typ_m.tempo[1] > 0 ? typ_m.tempo[1] : 1;
    if (tempo_aktuell < hoechst) {
        // The count and the speed come from the record as they were saved,
        // and a damaged one may hold any number: both stop at their range.
        addiere_gehalten(anfahrzaehler, 1);
        if (anfahrzaehler == 8 || anfahrzaehler == 24 || anfahrzaehler == 48 || anfahrzaehler == 80) {
            addiere_gehalten(tempo_aktuell, tempo_aktuell);
            schritte = tempo_aktuell;
        }
    }
    schritte = tempo_aktuell;
    const int32_t w = lies(x, y, feld_bits::wegtyp);
    if (w == WEGTYP_STADTSTRASSE) schritte = 1;
    else if (w == WEGTYP_BUNDESSTRASSE || w == WEGTYP_ASPHALTSTRASSE) schritte = hoechst;
    const int32_t teil = lies(x, y, feld_bits::wegteil);
    const int32_t d = fahrtrichtung >> 4;
    const bool bergauf = (teil == 12 && d == 1) || (teil == 13 && d == 8) || (teil == 14 && d == 2) ||
                         (teil == 15 && d == 4);
    if (bergauf) {
        if (w == WEGTYP_STADTSTRASSE) schritte = 1;
        else if (w == WEGTYP_BUNDESSTRASSE || w == WEGTYP_ASPHALTSTRASSE)
            schritte = typ_m.tempo[3] > 0 ? typ_m.tempo[3] : 1;
    }
    if (schritte > hoechst) {
        tempo_aktuell = hoechst;
        schritte = tempo_aktuell;
    }
    if (schritte < 1) schritte = 1;
}

void LKW::setze_auf_feld() {
    const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : KEIN_FELD;
    if (t < 0 || t > 3) return;
    FELD* f = zelle(x, y);
    if (f == nullptr) return;
    vorher_x = x;
    vorher_y = y;
    f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) & ~static_cast<uint32_t>(spur));
    constexpr uint8_t RICHTUNG_DES_TYPS[4] = {1, 2, 4, 8};
    const uint8_t r = RICHTUNG_DES_TYPS[t];
    fahrtrichtung = static_cast<uint8_t>((r << 4) | gegenteil(r));
    anzeige_x = x;
    anzeige_y = y;
    fahrtrichtung_alt = fahrtrichtung_neu = fahrtrichtung;
    spur = static_cast<uint8_t>(fahrspur(x, y, r));
    f->setze(feld_bits::belegt, spur);
}

namespace {

// What a truck's record must hold beyond the base checks: a truck, no
// wagons, a lane of 0..2, a port 0..3 and headings of direction bits. The
// reason in words, or null.
const char* lkw_satz_fehler(const FAHRZEUG& f) {
    if (f.typ != FAHRZEUGTYP_LKW) return "Lkw-Satz mit anderer Fahrzeugart";
    if (f.anzahl_waggons != 0) return "Waggons an einem Lkw";
    if (f.wegart != 1) return "Lkw nicht auf der Strasse";
    if (f.spur > 2) return "Fahrspur ausserhalb 0..2";
    if (f.knotenport < 0 || f.knotenport > 3) return "Knotenanschluss ausserhalb 0..3";
    if (f.tempo_modell < 0 || f.tempo_modell >= FAHRZEUG_TYP_PLAETZE) return "Tempomodell ausserhalb der Tabelle";
    if (f.ladung_menge > 1)
        return "Lkw-Ladung \xFC"
               "ber einer Einheit";
    return nullptr;
}

}  // namespace

bool LKW::pruefe_satz(DATEI_LESER& datei, const uint8_t* karte, SATZ_BEFUND* befund) {
    return FAHRZEUG::pruefe_satz(datei, lkw_satz_fehler, 0, karte, befund);
}

bool LKW::lade(DATEI_LESER& datei) {
    if (!FAHRZEUG::lade(datei) || lkw_satz_fehler(*this) != nullptr) return false;
    // Models were once counted one by one; the table's rows come in threes.
    if (modell % 3 != 0) modell /= 3;
    FELD* f = zelle(x, y);
    if (f == nullptr) return true;
    const bool portal = f->lies(feld_bits::tportal) != 0;
    if (ist_kreuzung(x, y) && im_tunnel == 0 && auf_bruecke == 0) {
        const uint32_t n = f->lies(feld_bits::belegt);
        if (n < 3) f->setze(feld_bits::belegt, n + 1);
    } else if (!portal && im_tunnel == 0 && (auf_bruecke == 0 || f->lies(feld_bits::brueckenende))) {
        if (terminalart(x, y) == 1) f->setze(feld_bits::belegt, spur);
        else f->setze(feld_bits::belegt, f->lies(feld_bits::belegt) | spur);
    }
    if (portal || im_tunnel == 1) {
        // Inside a tunnel the lane follows the heading as everywhere on the
        // road: north and west run in lane 2.
        if (im_tunnel == 1) {
            const int32_t d = fahrtrichtung >> 4;
            spur = (d == 1 || d == 8) ? 2 : 1;
        }
        if (spur == 1 || spur == 2) setze_tunnelspur(*f, spur, true);
    }
    return true;
}
