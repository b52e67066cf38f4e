// The byte reader and writer over a file opened by handle: they reach the
// file through the platform's file calls.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "platform/system.h"

DATEI_LESER::DATEI_LESER(HFILE f) : datei_(f), datei_lesen_(&_hread), datei_suchen_(&_llseek) {
    const long jetzt = _llseek(f, 0, FILE_CURRENT);
    const long ende = _llseek(f, 0, FILE_END);
    if (jetzt < 0 || ende < jetzt || _llseek(f, jetzt, FILE_BEGIN) != jetzt) {
        fehler_ = true;
        return;
    }
    anfang_ = jetzt;
    ende_ = ende - jetzt;
}

DATEI_SCHREIBER::DATEI_SCHREIBER(HFILE f) : datei_(f), datei_schreiben_(&_hwrite) {}
