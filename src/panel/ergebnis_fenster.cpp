// The result pop-ups: their lines, buttons and list, and the rules of what
// follows a result.
#include "app/schrifttext.h"
#include "panel/ergebnis_fenster.h"

#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "panel/haupt_dialog.h"

#include <algorithm>
#include <cstdio>
#include <limits>

// Decides what follows a career or mission result and shows it as a list of text lines with one or
// two buttons. stufe_geloest adds up the score and picks the next step; the pop-up itself changes
// no score. The kind of result, fixed at construction, selects the picture, the lines, the buttons
// and the closing message. The lines are built from the task, difficulty and score in the global
// game data at the moment the list is filled, so these must be up to date before erzeuge is
// called.
int32_t ende_nach_punkten(int32_t punkte) { return punkte >= SIEG_PUNKTE ? SPIELENDE_GEWONNEN : SPIELENDE_VORBEI; }

bool ist_letzte_stufe(int32_t stufe) { return stufe >= LETZTE_STUFE; }

STUFEN_FOLGE stufe_geloest(int32_t& punkte, int32_t stufen_punkte, int32_t stufe) {
    // A task's points come from its level file: held to the word, so that
    // no value there can wrap the score.
    const int64_t summe = static_cast<int64_t>(punkte) + stufen_punkte;
    // The sum is formed in 64 bits and then clamped: 2147483640 + 100 would be 2147483740 and is
    // stored as 2147483647.
    punkte = static_cast<int32_t>(
        std::clamp<int64_t>(summe, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The score is tested before the task, so reaching the goal with the last task still wins. In
    // task 9, 70 + 10 points give GEWONNEN and 60 + 10 give VORBEI; in task 8, 60 + 10 give
    // STAND_ZEIGEN.
    if (punkte >= SIEG_PUNKTE) return STUFEN_FOLGE::GEWONNEN;
    if (ist_letzte_stufe(stufe)) return STUFEN_FOLGE::VORBEI;
    return STUFEN_FOLGE::STAND_ZEIGEN;
}

namespace {

// Puts one number into a line. The pattern must hold exactly one %d, with a percent sign written
// as %%; a result longer than 63 characters is cut.
std::string zahl(const char* muster, int32_t wert) {
    char zeile[64];
    std::snprintf(zeile, sizeof zeile, muster, wert);
    return zeile;
}

// Ties a result's picture number to the message that reports its closing, so that erzeuge and
// OnCommand use the same table.
struct ERGEBNIS_BILD {
    int32_t nummer;
    UINT antwort;
};

ERGEBNIS_BILD bild_von(ERGEBNIS_ART art) {
    switch (art) {
        case ERGEBNIS_ART::MISSION_GESCHEITERT: return {34, WM_MISSION_GESCHEITERT_ZU};
        case ERGEBNIS_ART::MISSION_ERFOLG: return {33, WM_MISSION_ERFOLG_ZU};
        case ERGEBNIS_ART::KARRIERE_LEVEL: return {36, WM_KARRIERE_LEVEL_ZU};
        case ERGEBNIS_ART::KARRIERE_STAND: break;
    }
    // KARRIERE_STAND leaves the switch and ends here, which also gives the function a result on
    // each path.
    return {35, WM_KARRIERE_STAND_ZU};
}

}  // namespace

// Tasks count from 0 but are shown from 1: aufgabe 3 reads "4/10" and its successor "5/10". The
// line breaks are set by hand, one string for each row of the list.
std::vector<std::string> ergebnis_zeilen(ERGEBNIS_ART art, int32_t aufgabe, int32_t schwierigkeit, int32_t punkte) {
    switch (art) {
        case ERGEBNIS_ART::MISSION_GESCHEITERT:
            return {"Leider haben Sie die gestellte Aufgabe nicht erfüllt!",
                    "",
                    "Wir sind aber überzeugt, dass Sie durchaus fähig",
                    "sind, diese Mission erfolgreich zu beenden.",
                    "Probieren Sie die gleiche Mission doch einfach",
                    "noch einmal. Oder entscheiden Sie sich jetzt für",
                    "eine komplette Karriere.",
                    "",
                    "Trotz dieses kleinen Misserfolgs können wir uns",
                    "gerade Sie als neuen Vorstandsvorsitzenden",
                    "sehr gut vorstellen!",
                    "",
                    "Viel Erfolg!"};
        case ERGEBNIS_ART::MISSION_ERFOLG:
            return {"Hervorragend!",
                    "",
                    "Sie haben die Mission erfolgreich abgeschlossen!",
                    "",
                    "Sollten Sie eine neue Aufgabe suchen, die Ihren",
                    "Fähigkeiten gerecht wird, können wir Ihnen nur",
                    "eine komplette Karriere mit einem Schwierigkeits-",
                    "grad nach Ihrem Wunsch empfehlen.",
                    "",
                    "Wir sind überzeugt,dass Sie durchaus fähig sind,",
                    "es bis zum Vorstandsvorsitzenden des Konzerns",
                    "zu schaffen!",
                    "",
                    "Weiterhin viel Erfolg!"};
        case ERGEBNIS_ART::KARRIERE_LEVEL: {
            std::vector<std::string> z = {"Sie haben die gestellte Aufgabe leider nicht gelöst!",
                                          "",
                                          "Es konnten daher keine zusätzlichen Vorstands-",
                                          "mitglieder von Ihren Qualitäten überzeugt werden.",
                                          "Sie können nun diese Aufgabe nochmals zu lösen",
                                          "versuchen, oder gleich mit dem nächsten Abschnitt",
                                          "Ihrer Karriere fortfahren.",
                                          "",
                                          zahl("Aufgabe %d/10: Nicht gelöst", aufgabe + 1),
                                          zahl("Schwierigkeit: %d%%", schwierigkeit),
                                          zahl("Vorstandsstimmen: %d von 100", punkte),
                                          ""};
            // Task 8 still announces "10/10"; task 9 has no successor, so the line is left out.
            if (aufgabe < LETZTE_STUFE) z.push_back(zahl("Nächste Aufgabe: %d/10", aufgabe + 2));
            return z;
        }
        case ERGEBNIS_ART::KARRIERE_STAND: break;
    }
    // The next task is named without a test here, because stufe_geloest returns STAND_ZEIGEN just
    // for tasks below LETZTE_STUFE.
    return {"Bravo! Sie haben diese Aufgabe bestens gelöst.",
            "",
            "Mit dem erfolgreichen Lösen dieser Aufgabe",
            zahl("haben Sie bereits %d Vorstandsmitglieder von", punkte),
            "Ihren Führungsqualitäten überzeugt.",
            "",
            "Sie können nun den nächsten Abschnitt in",
            "Ihrer Karriere in Angriff nehmen",
            "",
            zahl("Aufgabe %d/10: gelöst", aufgabe + 1),
            zahl("Schwierigkeit: %d%%", schwierigkeit),
            zahl("Vorstandsstimmen: %d von 100", punkte),
            "",
            zahl("Nächste Aufgabe: %d/10", aufgabe + 2)};
}

bool ERGEBNIS_FENSTER::erzeuge(CWnd* eltern) {
    if (!lade_bilder(bild_von(art).nummer)) return false;
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    switch (art) {
        // The one result with a choice: going on takes the OK button's place and trying again the
        // cancel button's, which is what weiter_knopf and nochmal_knopf refer to.
        case ERGEBNIS_ART::KARRIERE_LEVEL: ok_und_abbruch(311, 0, 108, POPUP_WEITER, POPUP_NOCHMAL); break;
        case ERGEBNIS_ART::KARRIERE_STAND: ok_knopf = knopf(POPUP_WEITER, 128, 311, 108, 40, 0, 0, 0, 40); break;
        default: ok_knopf = knopf(POPUP_PROD_OK, 128, 311, 108, 40, 0, 0, 0, 40); break;
    }
    // text_liste is a reference to the inherited liste, so the list has to be made before
    // fuelle_text can fill it.
    mache_liste(RECT{4, 60, 360, 298}, false);
    fuelle_text();
    halte_maus();
    return true;
}

void ERGEBNIS_FENSTER::fuelle_text() {
    if (text_liste == nullptr || spiel_daten == nullptr) return;
    text_liste->loesche_alle();
    // The task is the low byte of the career word: 0x0203 gives task 3, shown as "4/10".
    const int32_t aufgabe = spielziel_daten.karriere & 0xFF;
    for (const std::string& z :
         ergebnis_zeilen(art, aufgabe, spiel_daten->schwierigkeit, spiel_daten->punkte_prozent)) {
        char zeile[LISTE_TEXTBLOCK];
        text_liste->fuege_eintrag_hinzu(kopiere_schrifttext(zeile, sizeof zeile, z.c_str()));
    }
}

BOOL ERGEBNIS_FENSTER::OnCommand(WPARAM w, LPARAM) {
    const UINT befehl = static_cast<UINT>(w & 0xFFFF);
    // The OK button's command differs between the kinds, POPUP_WEITER or POPUP_PROD_OK, so it is
    // read from the button itself. A command that belongs to neither button is left unhandled.
    if (ok_knopf == nullptr || (befehl != static_cast<UINT>(ok_knopf->befehl) && befehl != POPUP_NOCHMAL)) return FALSE;
    // Trying again counts only where the second button was made.
    if (befehl == POPUP_NOCHMAL && abbruch_knopf == nullptr) return FALSE;
    // "nochmal" answers 0, "weiter" 1; the other pop-ups have one answer, 0.
    const LPARAM l = art == ERGEBNIS_ART::KARRIERE_LEVEL && befehl == POPUP_WEITER ? 1 : 0;
    antworte(haupt_dialog, bild_von(art).antwort, l, false);
    return TRUE;
}
