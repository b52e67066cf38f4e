// The message box and the boxes that name a file.
#include "platform/system.h"

#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

// ---------------------------------------------------------------- message box and text

int MessageBoxA(HWND, const char* text, const char* titel, UINT stil) {
    BACKEND* b = hole_backend();
    if (b == nullptr)
        return IDCANCEL;
    return b->nachrichtenbox(cp1252_nach_utf8(text != nullptr ? text : ""),
                             cp1252_nach_utf8(titel != nullptr ? titel : ""), stil);
}

namespace {

// Appends the line `zeile` broken into pieces of at most `zeichen`.
void haenge_umbrochen_an(std::string& aus, std::string_view zeile, size_t zeichen) {
    const size_t einzug = std::min(zeile.find_first_not_of(' '), zeile.size());
    const std::string_view vorne = zeile.substr(0, einzug);
    std::string_view rest = zeile.substr(einzug);
    bool erste = true;
    // A line too narrow for its indent and a character breaks where it is full.
    const size_t platz = zeichen > einzug + 1 ? zeichen - einzug : 1;
    while (true) {
        if (!erste)
            aus += '\n';
        aus += vorne;
        erste = false;
        if (rest.size() <= platz) {
            aus += rest;
            return;
        }
        // The last space that still fits ends the line and goes; else the
        // last slash that fits stays at its end.
        size_t schnitt = rest.rfind(' ', platz);
        size_t weiter = schnitt + 1;
        if (schnitt == std::string_view::npos || schnitt == 0) {
            schnitt = rest.rfind('/', platz - 1);
            schnitt = schnitt == std::string_view::npos || schnitt == 0 ? platz : schnitt + 1;
            weiter = schnitt;
        }
        aus += rest.substr(0, schnitt);
        rest = rest.substr(weiter);
    }
}

}  // namespace

std::string umbrochen(const std::string& text, size_t zeichen) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 8);
    size_t anfang = 0;
    while (true) {
        const size_t ende = text.find('\n', anfang);
        haenge_umbrochen_an(aus, std::string_view(text).substr(anfang, ende - anfang), zeichen);
        if (ende == std::string::npos)
            return aus;
        aus += '\n';
        anfang = ende + 1;
    }
}

std::string pfad_zum_zeigen(const std::string& spiel_pfad) {
    return wandle_pfad(spiel_pfad).lexically_normal().string();
}

std::string box_text_mit_pfad(const std::string& vorher, const std::string& spiel_pfad, const std::string& nachher) {
    return umbrochen(vorher + "\n " + pfad_im_spieltext(pfad_zum_zeigen(spiel_pfad)) + nachher);
}

void melde_schreibfehler(HWND besitzer, const char* titel, const char* satz, const char* kurz,
                         const std::string& spiel_pfad, const std::string& grund) {
    std::fprintf(stderr, "montanor: %s: %s: %s\n", kurz, pfad_zum_zeigen(spiel_pfad).c_str(),
                 cp1252_nach_utf8(grund).c_str());
    const std::string text = box_text_mit_pfad(std::string(satz) + ":", spiel_pfad,
                                               grund.empty() ? std::string() : "\n " + grund);
    MessageBoxA(besitzer, text.c_str(), titel, MB_OK | MB_ICONHAND);
}
