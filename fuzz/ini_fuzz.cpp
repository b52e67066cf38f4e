// The options file: any content reads without harm; a value written into
// it is read back as written, and every other line stays, as long as the
// file is not near the reader's limit. Near it, the writer may refuse (the
// file then stays byte for byte) or leave out what no read returns and
// whole other sections, but it never writes a file beyond the limit.
#include "fuzz_hilfe.h"
#include "platform/system.h"

#include <cstring>
#include <string>

namespace {

std::vector<uint8_t> inhalt(const std::string& pfad) {
    std::vector<uint8_t> b;
    if (!lies_datei_ganz(pfad, b, uint64_t{1} << 32)) std::abort();
    return b;
}

// Whether a write of key=wert into the section may meet the limit: the file
// is beyond it already (its reader refuses it, so it is never written over),
// or the text could grow past it (every line end may become two bytes, and a
// section head and a key line may come in).
bool nahe_der_grenze(size_t groesse, const char* abschnitt, const char* schluessel, const char* wert) {
    const size_t zusatz = std::strlen(abschnitt) + std::strlen(schluessel) + std::strlen(wert) + 16;
    return groesse > PROFIL_DATEI_HOECHSTENS || 2 * groesse + zusatz > PROFIL_DATEI_HOECHSTENS;
}

struct SCHREIBEN {
    bool geschrieben;
    bool nahe;  // the file was near the limit
};

// One write: taken, the file stays within the limit; refused, the file stays
// as it was, and only a file near the limit is a reason to refuse.
SCHREIBEN schreibe(const std::string& pfad, const char* abschnitt, const char* schluessel, const char* wert) {
    const std::vector<uint8_t> vorher = inhalt(pfad);
    const bool nahe = nahe_der_grenze(vorher.size(), abschnitt, schluessel, wert);
    const bool geschrieben = WritePrivateProfileStringA(abschnitt, schluessel, wert, pfad.c_str()) == TRUE;
    const std::vector<uint8_t> nachher = inhalt(pfad);
    if (geschrieben) {
        FUZZ_PRUEFE(nachher.size() <= PROFIL_DATEI_HOECHSTENS);
    } else {
        FUZZ_PRUEFE(gleich(nachher, vorher));
        FUZZ_PRUEFE(nahe);
    }
    return {geschrieben, nahe};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string ini = "[OPTIONEN]\r\nAudio=1\r\nFahrzeug=1\r\nUmgebung=0\r\nScrollspeed=3\r\n";
    schreibe_saat("korvat.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    const std::string pfad = als_datei(daten, laenge, "korvat.ini");
    const char* schluessel[] = {"Audio", "Fahrzeug", "Umgebung", "Scrollspeed", "", "x"};
    char puffer[64];
    for (const char* s : schluessel) {
        (void)GetPrivateProfileIntA("OPTIONEN", s, 7, pfad.c_str());
        const DWORD n = GetPrivateProfileStringA("OPTIONEN", s, "vorgabe", puffer, sizeof puffer, pfad.c_str());
        FUZZ_PRUEFE(n < sizeof puffer && std::strlen(puffer) == n);
    }
    // Section names and key lists, into a small buffer.
    char klein[5];
    (void)GetPrivateProfileStringA(nullptr, nullptr, "", klein, sizeof klein, pfad.c_str());
    (void)GetPrivateProfileStringA("OPTIONEN", nullptr, "", klein, sizeof klein, pfad.c_str());

    const SCHREIBEN scroll = schreibe(pfad, "OPTIONEN", "Scrollspeed", "42");
    if (scroll.geschrieben) FUZZ_PRUEFE(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, pfad.c_str()) == 42);
    const UINT scroll_wert = GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, pfad.c_str());
    const SCHREIBEN neu = schreibe(pfad, "Neu", "Wert", "-3");
    if (neu.geschrieben) FUZZ_PRUEFE(static_cast<int>(GetPrivateProfileIntA("Neu", "Wert", 7, pfad.c_str())) == -3);
    // Away from the limit the other section stays; near it, it may have made room.
    if (neu.geschrieben && !neu.nahe)
        FUZZ_PRUEFE(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, pfad.c_str()) == scroll_wert);
    return 0;
}
