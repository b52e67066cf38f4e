// Way prices for builders and previews alike.
#include "tracks/wege_preise.h"

#include "app/feld.h"

namespace {

// Per-cell way price by kind, index 0..6; kind 0 is no way.
constexpr int32_t wegpreise[7] = {
    0,    // no way
    160,  // town street
    160,  // dirt road
    220,  // asphalt road
    290,  // rail
    360,  // monorail
    420,  // maglev
};

}  // namespace

int32_t wegpreis_je_feld(int32_t wegtyp) {
    if (!ist_wegart(wegtyp)) return 0;
    return wegpreise[wegtyp];
}

int32_t strassenpreis_je_feld(int32_t wegtyp) {
    if (wegtyp == 2) return 0;
    return wegpreis_je_feld(wegtyp);
}

int32_t brueckenpreis_je_feld(int32_t wegtyp) { return 4 * wegpreis_je_feld(wegtyp); }

int32_t tunnelpreis_je_feld(int32_t wegtyp) { return 8 * wegpreis_je_feld(wegtyp); }

int64_t brueckenpreis(int32_t wegtyp, int32_t felder, bool editor) {
    if (felder <= 0 || (editor && wegtyp == 2)) return 0;
    return int64_t(felder + 1) * brueckenpreis_je_feld(wegtyp);
}

int64_t tunnelpreis(int32_t wegtyp, int32_t felder, bool editor) {
    if (felder <= 0 || (editor && wegtyp == 2)) return 0;
    return int64_t(felder) * tunnelpreis_je_feld(wegtyp);
}

int32_t bahnsteigpreis_je_feld(int32_t wegtyp) { return wegtyp >= WEGTYP_SCHIENE ? wegpreis_je_feld(wegtyp) : 0; }

int32_t abrisspreis_wegfeld(int32_t wegtyp, bool editor) {
    // Clearing a road costs more than laying it: the surface has to go.
    if (wegtyp == 1 || wegtyp == 2) return editor ? 0 : 440;
    return wegpreis_je_feld(wegtyp);
}

int32_t abrisspreis_bauwerk_je_feld(int32_t wegtyp, bool editor) {
    if (editor && wegtyp == 2) return 0;
    return wegpreis_je_feld(wegtyp);
}

int32_t verlegepreis(const FELD& feld, int32_t wegtyp) {
    if (ist_strassenfeld(feld) || ist_schienenfeld(feld)) return 0;
    return strassenpreis_je_feld(wegtyp);
}
