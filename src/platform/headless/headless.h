// The headless backend: a screen buffer in memory, a virtual clock and
// input from a script; and the driver that runs a script line by line.
#pragma once
#include "platform/backend.h"
#include "platform/skriptbefehl.h"

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

class CWinApp;

class HEADLESS_BACKEND : public BACKEND {
public:
    HEADLESS_BACKEND();
    DWORD zeit() override { return uhr_; }
    bool hole_eingabe(EINGABE& e) override;
    void zeige(const BILDSCHIRM& b) override;
    int nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) override;
    void setze_mauszeiger(int ressource) override { mauszeiger_ = ressource; }
    void ruhe(DWORD) override {}

    void stelle_uhr_vor(DWORD ms) { uhr_ += ms; }
    // The display goes away: the next look at the input ends the process
    // there, with one line on standard error and exit(1), as Xlib ends a
    // program inside SDL's event pump when its X server is gone.
    void verliere_anzeige() { anzeige_weg_ = true; }
    void lege_eingabe_ab(const EINGABE& e) { eingaben_.push_back(e); }
    void setze_antwort(int antwort) { antworten_.push_back(antwort); }
    int mauszeiger() const { return mauszeiger_; }
    int angezeigt() const { return angezeigt_; }

private:
    DWORD uhr_ = 0;
    std::deque<EINGABE> eingaben_;
    std::deque<int> antworten_;  // scripted message-box answers, default cancel
    int mauszeiger_ = 0;
    int angezeigt_ = 0;
    bool anzeige_weg_ = false;
};

// Writes the screen buffer as an 8-bit BMP with its colour table.
bool schreibe_bildschirmfoto(const std::string& pfad);

// Runs the application under a script (the commands of the README); the
// output lines (msgbox, sound, music) go to standard output. Answers the
// program's exit code, or 2 for a script error (reported on stderr).
int fuehre_skript_aus(CWinApp& app, HEADLESS_BACKEND& backend, std::istream& skript);
