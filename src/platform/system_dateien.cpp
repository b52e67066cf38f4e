// Files by handle and text files.
#include "platform/system.h"

#include "platform/backend.h"
#include "platform/system_kern.h"

#include <cstdio>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using namespace system_kern;

// ---------------------------------------------------------------- files by handle

namespace {

// Keeps C streams behind two interfaces: small integer handles and a line-by-line text class.
// OpenFile puts a stream into a slot of one shared table and hands out the slot's number plus an
// offset; reads, writes, seeks and closes find the stream again through that number. Each slot
// also remembers the last kind of access, since a C stream must be positioned between reading and
// writing. CStdioFile stays outside the table and owns its single stream. Both map game paths
// through wandle_pfad and open through oeffne.
struct OFFENE_DATEI {
    std::FILE* datei = nullptr;
    enum ZUGRIFF { KEINE, LESEN, SCHREIBEN } letzte = KEINE;  // a stream must seek between the two
};

std::vector<OFFENE_DATEI>& datei_tabelle() {
    static std::vector<OFFENE_DATEI> t;
    return t;
}

// Slot 0 is handle 3, slot 2 is handle 5. No slot gets a handle below 3, so the 1 that OF_EXIST
// answers is refused by hole_datei.
constexpr HFILE ERSTER_HANDLE = 3;

// The pointer leads into the vector, so it holds only until an OpenFile makes the table grow. A
// closed slot answers null like a number out of range.
OFFENE_DATEI* hole_datei(HFILE f) {
    auto& t = datei_tabelle();
    if (f < ERSTER_HANDLE || static_cast<size_t>(f - ERSTER_HANDLE) >= t.size())
        return nullptr;
    OFFENE_DATEI* d = &t[static_cast<size_t>(f - ERSTER_HANDLE)];
    return d->datei != nullptr ? d : nullptr;
}

// The open file for `anzahl` bytes at `puffer` to be read or written; none
// for a bad handle or buffer. A stream turning between reading and writing
// is positioned first.
OFFENE_DATEI* hole_datei_fuer(HFILE f, const void* puffer, long anzahl, OFFENE_DATEI::ZUGRIFF zugriff) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr || anzahl < 0 || (puffer == nullptr && anzahl > 0))
        return nullptr;
    // A seek by 0 keeps the position but satisfies the C rule for changing direction; without it
    // the next transfer would be undefined.
    if (d->letzte != zugriff && d->letzte != OFFENE_DATEI::KEINE)
        std::fseek(d->datei, 0, SEEK_CUR);
    d->letzte = zugriff;
    return d;
}

}  // namespace

HFILE OpenFile(const char* pfad, OFSTRUCT* info, UINT modus) {
    (void)info;
    if (pfad == nullptr)
        return HFILE_ERROR;
    fs::path p = wandle_pfad(pfad);
    // Only asks whether a regular file is there: nothing is opened and no slot is taken.
    if (modus & OF_EXIST) {
        std::error_code f;
        return (!p.empty() && fs::is_regular_file(p, f)) ? 1 : HFILE_ERROR;
    }
    const char* art = "rb";
    // OF_CREATE outranks the access bits and empties an existing file; "r+b" needs the file to
    // exist.
    if (modus & OF_CREATE)
        art = "w+b";
    else if (modus & (OF_WRITE | OF_READWRITE))
        art = "r+b";
    std::FILE* datei = oeffne(p, art);
    if (datei == nullptr)
        return HFILE_ERROR;
    auto& t = datei_tabelle();
    size_t i = 0;
    // The lowest free slot is taken again, so a closed handle's number can later name another
    // file.
    while (i < t.size() && t[i].datei != nullptr)
        ++i;
    if (i == t.size())
        t.emplace_back();
    t[i] = OFFENE_DATEI{datei, OFFENE_DATEI::KEINE};
    return static_cast<HFILE>(i) + ERSTER_HANDLE;
}

long _hread(HFILE f, void* ziel, long anzahl) {
    OFFENE_DATEI* d = hole_datei_fuer(f, ziel, anzahl, OFFENE_DATEI::LESEN);
    if (d == nullptr)
        return -1;
    size_t n = std::fread(ziel, 1, static_cast<size_t>(anzahl), d->datei);
    // A short count at the end of the file is no error and is returned as it is, 0 when nothing is
    // left.
    if (std::ferror(d->datei)) {
        std::clearerr(d->datei);
        return -1;
    }
    return static_cast<long>(n);
}

long _hwrite(HFILE f, const void* quelle, long anzahl) {
    OFFENE_DATEI* d = hole_datei_fuer(f, quelle, anzahl, OFFENE_DATEI::SCHREIBEN);
    if (d == nullptr)
        return -1;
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
    int woher = ursprung == FILE_BEGIN     ? SEEK_SET
                : ursprung == FILE_CURRENT ? SEEK_CUR
                : ursprung == FILE_END     ? SEEK_END
                                           : -1;
    if (woher < 0 || std::fseek(d->datei, versatz, woher) != 0)
        return -1;
    // The seek itself allows either direction next, so no further one is needed.
    d->letzte = OFFENE_DATEI::KEINE;
    return std::ftell(d->datei);
}

HFILE _lclose(HFILE f) {
    OFFENE_DATEI* d = hole_datei(f);
    if (d == nullptr)
        return HFILE_ERROR;
    // The stream is gone even when fclose fails, so the slot is freed either way.
    int ergebnis = std::fclose(d->datei);
    *d = OFFENE_DATEI{};
    return ergebnis == 0 ? 0 : HFILE_ERROR;
}

// ---------------------------------------------------------------- text files

CStdioFile::~CStdioFile() {
    Close();
}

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
    // The length is tested before fgetc, so a full line leaves the next character in the stream
    // for the following call.
    while (zeile.size() < ZEILE_HOECHSTENS && (c = std::fgetc(d)) != EOF) {
        etwas = true;
        if (c == '\n')
            break;
        zeile.push_back(static_cast<char>(c));
    }
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    // An empty line still answers TRUE, as its line break was read; so does a last line without
    // one.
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
        // "a\nb" goes out as "a\r\nb", while a "\r\n" already in the text stays as it is.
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
