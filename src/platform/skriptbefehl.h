// Commands that the game adds to the headless driver's script language, and
// the output line a command prints. Free of any backend: game code that
// offers a command includes this and nothing of the driver.
#pragma once
#include <charconv>
#include <limits>
#include <string>
#include <vector>

// A command that another part of the program adds to the driver: it gets
// the words after the command's name and answers an error text, empty when
// it went well. Queued messages are handled after it.
using SKRIPT_BEFEHL = std::string (*)(const std::vector<std::string>& argumente);
void registriere_skriptbefehl(const std::string& name, SKRIPT_BEFEHL befehl);

// One output line (UTF-8) on the driver's standard output, beside the
// msgbox, sound and music lines; nothing while the output is off (windowed).
void schreibe_ausgabezeile(const std::string& zeile_utf8);

// Reads a whole word as a number in von..bis (by default the range of the
// target): "12abc", an empty word or a number out of range leaves `wert`
// alone and answers false. Every command reads its numbers through this.
template <class ZAHL>
bool lies_zahl(const std::string& wort, ZAHL& wert, long long von = std::numeric_limits<ZAHL>::min(),
               long long bis = std::numeric_limits<ZAHL>::max()) {
    long long w = 0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), w);
    if (fehler != std::errc() || ende != wort.data() + wort.size() || w < von || w > bis)
        return false;
    wert = static_cast<ZAHL>(w);
    return true;
}
