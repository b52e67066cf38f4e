// The options file: any content reads without harm; a value written into
// it is read back as written, and every other line stays.
#include "fuzz_hilfe.h"
#include "platform/system.h"

#include <cstring>
#include <string>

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

    FUZZ_PRUEFE(WritePrivateProfileStringA("OPTIONEN", "Scrollspeed", "42", pfad.c_str()) == TRUE);
    FUZZ_PRUEFE(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, pfad.c_str()) == 42);
    FUZZ_PRUEFE(WritePrivateProfileStringA("Neu", "Wert", "-3", pfad.c_str()) == TRUE);
    FUZZ_PRUEFE(static_cast<int>(GetPrivateProfileIntA("Neu", "Wert", 7, pfad.c_str())) == -3);
    FUZZ_PRUEFE(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, pfad.c_str()) == 42);
    return 0;
}
