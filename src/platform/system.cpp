// The kernel services: time, folders and the drive lookup, the mapping of
// the game's Windows paths, files by handle, text files, profile strings,
// the message box and the conversion of the game's 8-bit text.
#include "platform/system.h"

#include "platform/backend.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

DWORD timeGetTime() {
    BACKEND* b = hole_backend();
    return b != nullptr ? b->zeit() : 0;
}

std::string hole_aktuellen_ordner() {
    std::error_code f;
    fs::path p = fs::current_path(f);
    return f ? std::string() : p.string();
}

UINT GetDriveTypeA(const char* wurzel) {
    if (wurzel != nullptr && (wurzel[0] == DATEN_LAUFWERK || wurzel[0] == DATEN_LAUFWERK - 'A' + 'a') &&
        wurzel[1] == ':')
        return DRIVE_CDROM;
    return DRIVE_NO_ROOT_DIR;
}

// ---------------------------------------------------------------- paths

namespace {

fs::path& datenordner() {
    static fs::path p;
    return p;
}

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleich_ohne_fall(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

bool ist_buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The name in `ordner` that equals `name` without regard to case; of
// several such names the smallest, so that the choice does not depend on
// the order the folder lists them in.
bool suche_ohne_fall(const fs::path& ordner, const std::string& name, std::string& gefunden) {
    std::error_code f;
    fs::directory_iterator it(ordner.empty() ? fs::path(".") : ordner, f);
    if (f)
        return false;
    bool da = false;
    for (; it != fs::directory_iterator(); it.increment(f)) {
        if (f)
            break;
        std::string kandidat = it->path().filename().string();
        if (gleich_ohne_fall(kandidat, name) && (!da || kandidat < gefunden)) {
            gefunden = kandidat;
            da = true;
        }
    }
    return da;
}

}  // namespace

void setze_datenordner(const fs::path& ordner) { datenordner() = ordner; }

const fs::path& hole_datenordner() { return datenordner(); }

fs::path wandle_pfad(const std::string& spiel_pfad) {
    std::string rest = spiel_pfad;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    fs::path basis;
    if (rest.size() >= 2 && ist_buchstabe(rest[0]) && rest[1] == ':') {
        // Only the data letter names a drive here; any other letter is a
        // drive that does not exist, so nothing may be found on it.
        if (klein(rest[0]) != klein(DATEN_LAUFWERK))
            return fs::path();
        basis = datenordner().empty() ? fs::path(".") : datenordner();
        rest.erase(0, 2);
    } else if (!rest.empty() && rest[0] == '/') {
        basis = "/";
    }
    fs::path weg = basis;
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t ende = rest.find('/', pos);
        if (ende == std::string::npos)
            ende = rest.size();
        std::string teil = rest.substr(pos, ende - pos);
        pos = ende + 1;
        if (teil.empty() || teil == ".")
            continue;
        fs::path kandidat = weg / teil;
        std::error_code f;
        if (teil != ".." && !fs::exists(kandidat, f)) {
            std::string gefunden;
            if (suche_ohne_fall(weg, teil, gefunden))
                kandidat = weg / gefunden;
        }
        weg = std::move(kandidat);
    }
    return weg;
}

// ---------------------------------------------------------------- files by handle

namespace {

struct OFFENE_DATEI {
    std::FILE* datei = nullptr;
    enum { KEINE, LESEN, SCHREIBEN } letzte = KEINE;  // a stream must seek between the two
};

std::vector<OFFENE_DATEI>& datei_tabelle() {
    static std::vector<OFFENE_DATEI> t;
    return t;
}

constexpr HFILE ERSTER_HANDLE = 3;

OFFENE_DATEI* hole_datei(HFILE f) {
    auto& t = datei_tabelle();
    if (f < ERSTER_HANDLE || static_cast<size_t>(f - ERSTER_HANDLE) >= t.size())
        return nullptr;
    OFFENE_DATEI* d = &t[static_cast<size_t>(f - ERSTER_HANDLE)];
    return d->datei != nullptr ? d : nullptr;
}

bool ist_ordner(const fs::path& p) {
    std::error_code f;
    return fs::is_directory(p, f);
}

std::FILE* oeffne(const fs::path& p, const char* modus) {
    if (p.empty() || ist_ordner(p))
        return nullptr;
    return std::fopen(p.c_str(), modus);
}

}  // namespace

HFILE OpenFile(const char* pfad, OFSTRUCT* info, UINT modus) {
    (void)info;
    if (pfad == nullptr)
        return HFILE_ERROR;
    fs::path p = wandle_pfad(pfad);
    if (modus & OF_EXIST) {
        std::error_code f;
        return (!p.empty() && fs::is_regular_file(p, f)) ? 1 : HFILE_ERROR;
    }
    const char* art = "rb";
    if (modus & OF_CREATE)
        art = "w+b";
    else if (modus & (OF_WRITE | OF_READWRITE))
        art = "r+b";
    std::FILE* datei = oeffne(p, art);
    if (datei == nullptr)
        return HFILE_ERROR;
    auto& t = datei_tabelle();
    size_t i = 0;
    while (i < t.size() && t[i].datei != nullptr)
        ++i;
    if (i == t.size())
        t.emplace_back();
    t[i] = OFFENE_DATEI{datei, OFFENE_DATEI::KEINE};
    return static_cast<HFILE>(i) + ERSTER_HANDLE;
}

long _hread(HFILE f, void* ziel, long anzahl) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr || anzahl < 0 || (ziel == nullptr && anzahl > 0))
        return -1;
    if (d->letzte == OFFENE_DATEI::SCHREIBEN)
        std::fseek(d->datei, 0, SEEK_CUR);
    d->letzte = OFFENE_DATEI::LESEN;
    size_t n = std::fread(ziel, 1, static_cast<size_t>(anzahl), d->datei);
    if (std::ferror(d->datei)) {
        std::clearerr(d->datei);
        return -1;
    }
    return static_cast<long>(n);
}

long _hwrite(HFILE f, const void* quelle, long anzahl) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr || anzahl < 0 || (quelle == nullptr && anzahl > 0))
        return -1;
    if (d->letzte == OFFENE_DATEI::LESEN)
        std::fseek(d->datei, 0, SEEK_CUR);
    d->letzte = OFFENE_DATEI::SCHREIBEN;
    size_t n = std::fwrite(quelle, 1, static_cast<size_t>(anzahl), d->datei);
    if (n != static_cast<size_t>(anzahl) || std::ferror(d->datei)) {
        std::clearerr(d->datei);
        return -1;
    }
    return static_cast<long>(n);
}

long _llseek(HFILE f, long versatz, int ursprung) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr)
        return -1;
    int woher = ursprung == FILE_BEGIN ? SEEK_SET : ursprung == FILE_CURRENT ? SEEK_CUR
                                                  : ursprung == FILE_END     ? SEEK_END
                                                                             : -1;
    if (woher < 0 || std::fseek(d->datei, versatz, woher) != 0)
        return -1;
    d->letzte = OFFENE_DATEI::KEINE;
    return std::ftell(d->datei);
}

HFILE _lclose(HFILE f) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr)
        return HFILE_ERROR;
    int ergebnis = std::fclose(d->datei);
    *d = OFFENE_DATEI{};
    return ergebnis == 0 ? 0 : HFILE_ERROR;
}

// ---------------------------------------------------------------- text files

CStdioFile::~CStdioFile() { Close(); }

BOOL CStdioFile::Open(const char* pfad, UINT modus) {
    Close();
    if (pfad == nullptr)
        return FALSE;
    const char* art = "rb";
    if (modus & modeCreate)
        art = (modus & modeWrite) ? "wb" : "w+b";
    else if (modus & modeWrite)
        art = "r+b";
    datei_ = oeffne(wandle_pfad(pfad), art);
    return datei_ != nullptr ? TRUE : FALSE;
}

BOOL CStdioFile::ReadString(std::string& zeile) {
    zeile.clear();
    auto* d = static_cast<std::FILE*>(datei_);
    if (d == nullptr)
        return FALSE;
    int c;
    bool etwas = false;
    while ((c = std::fgetc(d)) != EOF) {
        etwas = true;
        if (c == '\n')
            break;
        zeile.push_back(static_cast<char>(c));
    }
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return etwas ? TRUE : FALSE;
}

BOOL CStdioFile::WriteString(const std::string& text) {
    auto* d = static_cast<std::FILE*>(datei_);
    if (d == nullptr)
        return FALSE;
    // Written as a Windows program writes text: every line ends in CR LF.
    std::string aus;
    aus.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            aus.push_back('\r');
        aus.push_back(text[i]);
    }
    return std::fwrite(aus.data(), 1, aus.size(), d) == aus.size() ? TRUE : FALSE;
}

void CStdioFile::Close() {
    if (datei_ != nullptr)
        std::fclose(static_cast<std::FILE*>(datei_));
    datei_ = nullptr;
}

// ---------------------------------------------------------------- profile strings

namespace {

std::string beschnitten(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

// The lines of an INI file without their line ends; false when it cannot be read.
bool lies_zeilen(const fs::path& p, std::vector<std::string>& zeilen) {
    zeilen.clear();
    std::FILE* d = oeffne(p, "rb");
    if (d == nullptr)
        return false;
    std::string inhalt;
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, d)) > 0)
        inhalt.append(puffer, n);
    bool gut = !std::ferror(d);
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
bool finde_abschnitt(const std::vector<std::string>& zeilen, const std::string& abschnitt, size_t& von,
                     size_t& bis) {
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

bool schreibe_zeilen(const fs::path& ziel, const std::vector<std::string>& zeilen) {
    if (ziel.empty() || ist_ordner(ziel))
        return false;
    fs::path neu = ziel;
    neu += ".neu" + std::to_string(static_cast<long>(getpid()));
    std::FILE* d = std::fopen(neu.c_str(), "wb");
    if (d == nullptr)
        return false;
    bool gut = true;
    for (const std::string& z : zeilen) {
        gut = gut && std::fwrite(z.data(), 1, z.size(), d) == z.size();
        gut = gut && std::fwrite("\r\n", 1, 2, d) == 2;
    }
    gut = (std::fclose(d) == 0) && gut;
    std::error_code f;
    if (gut) {
        fs::rename(neu, ziel, f);
        gut = !f;
    }
    if (!gut)
        fs::remove(neu, f);
    return gut;
}

}  // namespace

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

DWORD GetPrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* vorgabe,
                               char* ziel, DWORD groesse, const char* datei) {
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

BOOL WritePrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* wert,
                                const char* datei) {
    if (abschnitt == nullptr || datei == nullptr)
        return FALSE;
    fs::path ziel = wandle_pfad(datei);
    std::vector<std::string> zeilen;
    std::error_code f;
    if (!lies_zeilen(ziel, zeilen) && fs::exists(ziel, f))
        return FALSE;  // there but unreadable: never overwrite what we could not read
    size_t von, bis;
    bool da = finde_abschnitt(zeilen, abschnitt, von, bis);
    if (schluessel == nullptr) {
        // the whole section goes, its header with it
        if (!da)
            return TRUE;
        zeilen.erase(zeilen.begin() + static_cast<long>(von - 1), zeilen.begin() + static_cast<long>(bis));
        return schreibe_zeilen(ziel, zeilen) ? TRUE : FALSE;
    }
    if (!da) {
        if (wert == nullptr)
            return TRUE;
        zeilen.push_back("[" + std::string(abschnitt) + "]");
        zeilen.push_back(std::string(schluessel) + "=" + wert);
        return schreibe_zeilen(ziel, zeilen) ? TRUE : FALSE;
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
            return schreibe_zeilen(ziel, zeilen) ? TRUE : FALSE;
        }
    }
    if (wert == nullptr)
        return TRUE;
    zeilen.insert(zeilen.begin() + static_cast<long>(letzter_eintrag), std::string(schluessel) + "=" + wert);
    return schreibe_zeilen(ziel, zeilen) ? TRUE : FALSE;
}

// ---------------------------------------------------------------- message box and text

int MessageBoxA(HWND, const char* text, const char* titel, UINT stil) {
    BACKEND* b = hole_backend();
    if (b == nullptr)
        return IDCANCEL;
    return b->nachrichtenbox(cp1252_nach_utf8(text != nullptr ? text : ""),
                             cp1252_nach_utf8(titel != nullptr ? titel : ""), stil);
}

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// free stand for the control characters of the same number.
constexpr uint16_t zeichen_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void haenge_utf8_an(std::string& aus, uint32_t z) {
    if (z < 0x80) {
        aus.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (z >> 6)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xE0 | (z >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

char nach_cp1252(uint32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<char>(z);
    for (int i = 0; i < 32; ++i)
        if (zeichen_80_9f[i] == z)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252_nach_utf8(const std::string& text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            aus.push_back(c);
        else if (b < 0xA0)
            haenge_utf8_an(aus, zeichen_80_9f[b - 0x80]);
        else
            haenge_utf8_an(aus, b);
    }
    return aus;
}

std::string utf8_nach_cp1252(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            aus.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        int laenge = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? (b <= 0xEF ? 3 : 0) : b >= 0xC2 ? 2 : 0;
        uint32_t z = laenge == 4 ? (b & 0x07u) : laenge == 3 ? (b & 0x0Fu) : (b & 0x1Fu);
        bool gut = laenge > 0 && i + static_cast<size_t>(laenge) <= text.size();
        for (int k = 1; gut && k < laenge; ++k) {
            auto f = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((f & 0xC0) != 0x80)
                gut = false;
            else
                z = (z << 6) | (f & 0x3Fu);
        }
        // overlong forms, surrogates and values beyond Unicode are damage too
        if (gut && ((laenge == 3 && (z < 0x800 || (z >= 0xD800 && z <= 0xDFFF))) ||
                    (laenge == 4 && (z < 0x10000 || z > 0x10FFFF))))
            gut = false;
        if (!gut) {
            aus.push_back('?');
            ++i;
            continue;
        }
        aus.push_back(nach_cp1252(z));
        i += static_cast<size_t>(laenge);
    }
    return aus;
}
