// Commands that the game adds to the headless driver's script language, and
// the output line a command prints. Free of any backend: game code that
// offers a command includes this and nothing of the driver.
#pragma once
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
