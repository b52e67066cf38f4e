// Profile strings: reading and writing the game's INI files.
#include "platform/system.h"

#include "platform/backend.h"
#include "platform/format/sichere_datei.h"
#include "platform/system_kern.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using namespace system_kern;

// ---------------------------------------------------------------- profile strings

namespace {

std::string beschnitten(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

// The lines of an INI file without their line ends; false when it cannot be
// read or is larger than PROFIL_DATEI_HOECHSTENS.
bool lies_zeilen(const fs::path& p, std::vector<std::string>& zeilen) {
    zeilen.clear();
    std::FILE* d = oeffne(p, "rb");
    if (d == nullptr)
        return false;
    std::string inhalt;
    char puffer[4096];
    size_t n;
    bool gut = true;
    while (gut && (n = std::fread(puffer, 1, sizeof puffer, d)) > 0) {
        inhalt.append(puffer, n);
        gut = inhalt.size() <= PROFIL_DATEI_HOECHSTENS;
    }
    gut = gut && !std::ferror(d);
    std::fclose(d);
    if (!gut)
        return false;
    size_t pos = 0;
    while (pos < inhalt.size()) {
        size_t ende = inhalt.find('\n', pos);
        if (ende == std::string::npos)
            ende = inhalt.size();
        std::string zeile = inhalt.substr(pos, ende - pos);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(std::move(zeile));
        pos = ende + 1;
    }
    return true;
}

// The name of a section line "[name]", false for any other line.
bool ist_abschnitt(const std::string& zeile, std::string& name) {
    std::string z = beschnitten(zeile);
    if (z.empty() || z[0] != '[')
        return false;
    size_t zu = z.find(']');
    name = beschnitten(z.substr(1, zu == std::string::npos ? std::string::npos : zu - 1));
    return true;
}

// Key and value of a line "key=value", false for any other line.
bool ist_eintrag(const std::string& zeile, std::string& schluessel, std::string& wert) {
    std::string z = beschnitten(zeile);
    if (z.empty() || z[0] == ';' || z[0] == '[')
        return false;
    size_t gleich = z.find('=');
    if (gleich == std::string::npos)
        return false;
    schluessel = beschnitten(z.substr(0, gleich));
    wert = beschnitten(z.substr(gleich + 1));
    return !schluessel.empty();
}

// Line range [von, bis) of the body of the first section of that name;
// false when the file has none.
bool finde_abschnitt(const std::vector<std::string>& zeilen, const std::string& abschnitt, size_t& von, size_t& bis) {
    std::string name;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (ist_abschnitt(zeilen[i], name) && gleich_ohne_fall(name, abschnitt)) {
            von = i + 1;
            bis = von;
            while (bis < zeilen.size() && !ist_abschnitt(zeilen[bis], name))
                ++bis;
            return true;
        }
    }
    return false;
}

bool finde_wert(const char* abschnitt, const char* schluessel, const char* datei, std::string& wert) {
    if (abschnitt == nullptr || schluessel == nullptr || datei == nullptr)
        return false;
    std::vector<std::string> zeilen;
    if (!lies_zeilen(wandle_pfad(datei), zeilen))
        return false;
    size_t von, bis;
    if (!finde_abschnitt(zeilen, abschnitt, von, bis))
        return false;
    std::string s, w;
    for (size_t i = von; i < bis; ++i) {
        if (ist_eintrag(zeilen[i], s, w) && gleich_ohne_fall(s, schluessel)) {
            // a value in matching quotes is handed on without them
            if (w.size() >= 2 && (w[0] == '"' || w[0] == '\'') && w.back() == w[0])
                w = w.substr(1, w.size() - 2);
            // A value is text: it ends at a stray NUL byte, so that the count
            // handed back is the length of the string the caller sees.
            w.resize(std::strlen(w.c_str()));
            wert = w;
            return true;
        }
    }
    return false;
}

DWORD kopiere_text(const std::string& text, char* ziel, DWORD groesse) {
    if (ziel == nullptr || groesse == 0)
        return 0;
    DWORD n = static_cast<DWORD>(std::min<size_t>(text.size(), groesse - 1));
    std::copy_n(text.data(), n, ziel);
    ziel[n] = '\0';
    return n;
}

// A list of names, each ended by a NUL, the list by a second NUL; cut so
// that it always fits (then the count is the buffer size less two).
DWORD kopiere_liste(const std::vector<std::string>& namen, char* ziel, DWORD groesse) {
    if (ziel == nullptr || groesse == 0)
        return 0;
    if (groesse == 1) {
        ziel[0] = '\0';
        return 0;
    }
    std::string liste;
    for (const std::string& n : namen) {
        liste += n;
        liste.push_back('\0');
    }
    if (liste.empty()) {
        ziel[0] = ziel[1] = '\0';
        return 0;
    }
    if (liste.size() + 1 <= groesse) {
        std::copy(liste.begin(), liste.end(), ziel);
        ziel[liste.size()] = '\0';
        return static_cast<DWORD>(liste.size());
    }
    std::copy_n(liste.begin(), groesse - 2, ziel);
    ziel[groesse - 2] = ziel[groesse - 1] = '\0';
    return groesse - 2;
}

// The bytes the lines take as the file is written, each with its "\r\n".
size_t groesse_geschrieben(const std::string& zeile) {
    return zeile.size() + 2;
}
size_t groesse_geschrieben(const std::vector<std::string>& zeilen) {
    size_t n = 0;
    for (const std::string& z : zeilen)
        n += groesse_geschrieben(z);
    return n;
}

// Keeps the lines whose mark is set, in their order.
void behalte(std::vector<std::string>& zeilen, const std::vector<bool>& bleibt) {
    size_t n = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (!bleibt[i])
            continue;
        if (n != i)
            zeilen[n] = std::move(zeilen[i]);
        ++n;
    }
    zeilen.resize(n);
}

// Leaves out what no read of the file returns: comments, blank lines, stray
// text, and keys that stand before the first section.
void ohne_ungelesenes(std::vector<std::string>& zeilen) {
    std::vector<bool> bleibt(zeilen.size());
    std::string name, s, w;
    bool in_abschnitt = false;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (ist_abschnitt(zeilen[i], name))
            in_abschnitt = true;
        bleibt[i] = in_abschnitt && (ist_abschnitt(zeilen[i], name) || ist_eintrag(zeilen[i], s, w));
    }
    behalte(zeilen, bleibt);
}

// Leaves out whole sections other than the one written, the largest first,
// until the file takes no more than `hoechstens` bytes: the bulk goes, and
// the small sections a game keeps beside its options stay.
void ohne_fremde_abschnitte(std::vector<std::string>& zeilen, const std::string& abschnitt, size_t hoechstens) {
    struct ABSCHNITT {
        size_t von, bis, groesse;
    };
    size_t eigener_von = 0, eigener_bis = 0;  // the end is not needed: every section ends at the next
    const bool eigener = finde_abschnitt(zeilen, abschnitt, eigener_von, eigener_bis);
    std::vector<ABSCHNITT> fremde;
    std::string name;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (!ist_abschnitt(zeilen[i], name))
            continue;
        if (!fremde.empty())
            fremde.back().bis = std::min(fremde.back().bis, i);
        if (!(eigener && i + 1 == eigener_von))
            fremde.push_back({i, zeilen.size(), 0});
    }
    for (ABSCHNITT& a : fremde)
        for (size_t i = a.von; i < a.bis; ++i)
            a.groesse += groesse_geschrieben(zeilen[i]);
    std::stable_sort(fremde.begin(), fremde.end(),
                     [](const ABSCHNITT& a, const ABSCHNITT& b) { return a.groesse > b.groesse; });
    std::vector<bool> bleibt(zeilen.size(), true);
    size_t groesse = groesse_geschrieben(zeilen);
    for (size_t k = 0; k < fremde.size() && groesse > hoechstens; ++k) {
        for (size_t i = fremde[k].von; i < fremde[k].bis; ++i)
            bleibt[i] = false;
        groesse -= fremde[k].groesse;
    }
    behalte(zeilen, bleibt);
}

// Writes the lines back, never larger than the reader takes: a file pushed
// over that by the game's own write would be read as no file from then on,
// and no option change would be kept again. What is left out to stay
// within it is told with PROFIL_DATEI_HOECHSTENS.
bool schreibe_zeilen(const fs::path& ziel, std::vector<std::string>& zeilen, const std::string& abschnitt,
                     std::string& fehler) {
    if (groesse_geschrieben(zeilen) > PROFIL_DATEI_HOECHSTENS)
        ohne_ungelesenes(zeilen);
    if (groesse_geschrieben(zeilen) > PROFIL_DATEI_HOECHSTENS)
        ohne_fremde_abschnitte(zeilen, abschnitt, PROFIL_DATEI_HOECHSTENS);
    if (groesse_geschrieben(zeilen) > PROFIL_DATEI_HOECHSTENS) {
        fehler =
            "der Abschnitt allein w\xE4"
            "re gr\xF6sser als " +
            std::to_string(PROFIL_DATEI_HOECHSTENS >> 20) + " MB";
        return false;
    }
    std::string inhalt;
    inhalt.reserve(groesse_geschrieben(zeilen));
    for (const std::string& z : zeilen) {
        inhalt += z;
        inhalt += "\r\n";
    }
    return schreibe_datei_sicher(ziel, inhalt.data(), inhalt.size(), &fehler);
}

// The reason of the last write of this thread that failed.
std::string& profil_fehler() {
    thread_local std::string fehler;
    return fehler;
}

// The lines of the file a write changes; false with the reason when the file
// is there but cannot be read: what could not be read is never written over.
// What no write may replace (a folder, a pipe) is told as the write tells
// it, and only a regular file the reader refuses gets the reader's reason.
bool lies_zum_schreiben(const fs::path& ziel, std::vector<std::string>& zeilen, std::string& fehler) {
    std::error_code f;
    if (lies_zeilen(ziel, zeilen) || !fs::exists(ziel, f))
        return true;
    if (!ziel_nimmt_datei(ziel, &fehler))
        return false;
    fehler = "die Datei ist da, l\xE4sst sich aber nicht lesen (keine Leserechte oder gr\xF6sser als " +
             std::to_string(PROFIL_DATEI_HOECHSTENS >> 20) + " MB)";
    return false;
}

// Changes the lines as a write of the key leaves them: its value set, the
// section made when it is missing (a null value: the key goes; a null key:
// the whole section goes). False when nothing changes.
bool setze_eintrag(std::vector<std::string>& zeilen, const char* abschnitt, const char* schluessel, const char* wert) {
    size_t von, bis;
    const bool da = finde_abschnitt(zeilen, abschnitt, von, bis);
    if (schluessel == nullptr) {
        // the whole section goes, its header with it
        if (da)
            zeilen.erase(zeilen.begin() + static_cast<long>(von - 1), zeilen.begin() + static_cast<long>(bis));
        return da;
    }
    if (!da) {
        if (wert == nullptr)
            return false;
        // (Appended, not "[" + temporary: GCC 12 warns falsely on that.)
        std::string kopf(1, '[');
        kopf += abschnitt;
        kopf += ']';
        zeilen.push_back(std::move(kopf));
        zeilen.push_back(std::string(schluessel) + "=" + wert);
        return true;
    }
    std::string s, w;
    size_t letzter_eintrag = von;  // the new key goes behind the section's last key
    for (size_t i = von; i < bis; ++i) {
        if (!ist_eintrag(zeilen[i], s, w))
            continue;
        letzter_eintrag = i + 1;
        if (gleich_ohne_fall(s, schluessel)) {
            if (wert == nullptr)
                zeilen.erase(zeilen.begin() + static_cast<long>(i));
            else
                zeilen[i] = s + "=" + wert;
            return true;
        }
    }
    if (wert == nullptr)
        return false;
    zeilen.insert(zeilen.begin() + static_cast<long>(letzter_eintrag), std::string(schluessel) + "=" + wert);
    return true;
}

// Reads the file once, lets `aendere` change its lines, and writes them
// back once when it changed any, however many keys it set: every write of
// the file is a whole file put beside it and flushed to the disk.
template <class AENDERUNG>
BOOL schreibe_profil(const char* abschnitt, const char* datei, AENDERUNG aendere) {
    std::string& fehler = profil_fehler();
    if (abschnitt == nullptr || datei == nullptr) {
        fehler = "kein Abschnitt oder keine Datei genannt";
        return FALSE;
    }
    const fs::path ziel = wandle_pfad(datei);
    std::vector<std::string> zeilen;
    if (!lies_zum_schreiben(ziel, zeilen, fehler))
        return FALSE;
    if (!aendere(zeilen))
        return TRUE;
    return schreibe_zeilen(ziel, zeilen, abschnitt, fehler) ? TRUE : FALSE;
}

}  // namespace

const std::string& profil_schreibfehler() {
    return profil_fehler();
}

UINT GetPrivateProfileIntA(const char* abschnitt, const char* schluessel, int vorgabe, const char* datei) {
    std::string wert;
    if (!finde_wert(abschnitt, schluessel, datei, wert) || wert.empty())
        return static_cast<UINT>(vorgabe);
    // Only the leading digits count, as a Windows program reads them.
    size_t i = 0;
    bool negativ = false;
    if (wert[i] == '-' || wert[i] == '+') {
        negativ = wert[i] == '-';
        ++i;
    }
    long long zahl = 0;
    for (; i < wert.size() && wert[i] >= '0' && wert[i] <= '9'; ++i) {
        zahl = zahl * 10 + (wert[i] - '0');
        if (zahl > static_cast<long long>(INT_MAX) + 1)
            zahl = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativ)
        zahl = -zahl;
    zahl = std::clamp<long long>(zahl, INT_MIN, INT_MAX);
    return static_cast<UINT>(static_cast<int>(zahl));
}

DWORD GetPrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* vorgabe, char* ziel,
                               DWORD groesse, const char* datei) {
    if (abschnitt == nullptr || schluessel == nullptr) {
        // the names of every section, or of every key in a section
        std::vector<std::string> zeilen, namen;
        if (datei != nullptr)
            lies_zeilen(wandle_pfad(datei), zeilen);
        if (abschnitt == nullptr) {
            std::string n;
            for (const std::string& z : zeilen)
                if (ist_abschnitt(z, n))
                    namen.push_back(n);
        } else {
            size_t von, bis;
            std::string s, w;
            if (finde_abschnitt(zeilen, abschnitt, von, bis))
                for (size_t i = von; i < bis; ++i)
                    if (ist_eintrag(zeilen[i], s, w))
                        namen.push_back(s);
        }
        return kopiere_liste(namen, ziel, groesse);
    }
    std::string wert;
    if (!finde_wert(abschnitt, schluessel, datei, wert))
        wert = vorgabe != nullptr ? beschnitten(vorgabe) : std::string();
    return kopiere_text(wert, ziel, groesse);
}

BOOL WritePrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* wert, const char* datei) {
    return schreibe_profil(abschnitt, datei, [&](std::vector<std::string>& zeilen) {
        return setze_eintrag(zeilen, abschnitt, schluessel, wert);
    });
}

BOOL schreibe_profil_werte(const char* abschnitt, std::span<const PROFIL_WERT> werte, const char* datei) {
    return schreibe_profil(abschnitt, datei, [&](std::vector<std::string>& zeilen) {
        bool geaendert = false;
        for (const PROFIL_WERT& w : werte)
            geaendert = setze_eintrag(zeilen, abschnitt, w.schluessel, w.wert.c_str()) || geaendert;
        return geaendert;
    });
}
