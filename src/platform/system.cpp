// The kernel services: time, folders and the drive lookup, and the mapping
// of the game's Windows paths to real files.
#include "platform/system.h"

#include "platform/backend.h"
#include "platform/system_kern.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using namespace system_kern;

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

char klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ist_buchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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

namespace system_kern {

bool gleich_ohne_fall(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

bool ist_ordner(const fs::path& p) {
    std::error_code f;
    return fs::is_directory(p, f);
}

std::FILE* oeffne(const fs::path& p, const char* modus) {
    // Only a regular file is opened: a folder, a pipe or a device under a
    // data file's name is refused like a missing file (a pipe would block
    // the game on its open).
    std::error_code f;
    const fs::file_status status = fs::status(p, f);
    if (p.empty() || (fs::exists(status) && !fs::is_regular_file(status)))
        return nullptr;
    return std::fopen(p.c_str(), modus);
}

}  // namespace system_kern

void setze_datenordner(const fs::path& ordner) {
    datenordner() = ordner;
}

const fs::path& hole_datenordner() {
    return datenordner();
}

namespace {

// The path's base (the data folder, the root or nothing for a relative
// path) and its names in turn, without empty ones and "."; false for a
// drive that does not exist here.
bool zerlege_pfad(const std::string& spiel_pfad, std::string& basis, std::vector<std::string>& teile) {
    std::string rest = spiel_pfad;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    if (rest.size() >= 2 && ist_buchstabe(rest[0]) && rest[1] == ':') {
        // Only the data letter names a drive here; any other letter is a
        // drive that does not exist, so nothing may be found on it.
        if (klein(rest[0]) != klein(DATEN_LAUFWERK))
            return false;
        basis = datenordner().empty() ? std::string(".") : datenordner().native();
        rest.erase(0, 2);
    } else if (!rest.empty() && rest[0] == '/') {
        basis.assign(1, '/');
    }
    for (size_t pos = 0; pos <= rest.size();) {
        size_t ende = rest.find('/', pos);
        if (ende == std::string::npos)
            ende = rest.size();
        std::string teil = rest.substr(pos, ende - pos);
        pos = ende + 1;
        if (!teil.empty() && teil != ".")
            teile.push_back(std::move(teil));
    }
    return true;
}

}  // namespace

std::string pfad_wie_geschrieben(const std::string& spiel_pfad) {
    // Put together in one string, name by name as zerlege_pfad finds them:
    // a load of a season's sheets asks for a hundred paths, and a path
    // object, or a list of the names, costs each of them more than its
    // file's opening.
    const auto trenner = [](char c) { return c == '/' || c == '\\'; };
    const size_t laenge = spiel_pfad.size();
    std::string weg;
    size_t pos = 0;
    if (laenge >= 2 && ist_buchstabe(spiel_pfad[0]) && spiel_pfad[1] == ':') {
        // Only the data letter names a drive here; any other letter is a
        // drive that does not exist, so nothing may be found on it.
        if (klein(spiel_pfad[0]) != klein(DATEN_LAUFWERK))
            return std::string();
        weg = datenordner().empty() ? std::string(".") : datenordner().native();
        pos = 2;
    } else if (laenge > 0 && trenner(spiel_pfad[0])) {
        weg.assign(1, '/');
    }
    weg.reserve(weg.size() + laenge - pos + 1);
    while (pos <= laenge) {
        size_t ende = pos;
        while (ende < laenge && !trenner(spiel_pfad[ende]))
            ++ende;
        const size_t n = ende - pos;
        if (n > 0 && !(n == 1 && spiel_pfad[pos] == '.')) {
            if (!weg.empty() && weg.back() != '/')
                weg += '/';
            weg.append(spiel_pfad, pos, n);
        }
        pos = ende + 1;
    }
    return weg;
}

fs::path wandle_pfad(const std::string& spiel_pfad) {
    std::string basis_text;
    std::vector<std::string> teile;
    if (!zerlege_pfad(spiel_pfad, basis_text, teile))
        return fs::path();
    fs::path basis = std::move(basis_text);
    // A path written as the files are named is there at once; only one that
    // is not is looked for name by name without regard to case.
    fs::path weg = basis;
    for (const std::string& teil : teile)
        weg /= teil;
    std::error_code f;
    if (!teile.empty() && fs::exists(weg, f))
        return weg;
    weg = std::move(basis);
    for (const std::string& teil : teile) {
        fs::path kandidat = weg / teil;
        if (teil != ".." && !fs::exists(kandidat, f)) {
            std::string gefunden;
            if (suche_ohne_fall(weg, teil, gefunden))
                kandidat = weg / gefunden;
        }
        weg = std::move(kandidat);
    }
    return weg;
}
