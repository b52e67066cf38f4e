// The kernel services: path mapping, files by handle, text files, profile
// strings, the message box and the 8-bit text conversion.
#include "platform/system.h"

#include "platform/backend.h"
#include "platform/format/sichere_datei.h"
#include "test_backend.h"

#include "gemeinsam/box_pruefung.h"
#include "gemeinsam/hilfsdatei_belegt.h"
#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test that serves as the current folder and holds the
// data folder "cd"; the previous current folder and data folder come back
// afterwards.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = erzeuge_test_backend();
        setze_backend(backend_.get(), 640, 480);
        alte_daten_ = hole_datenordner();
        fs::create_directories(ordner_ / "cd");
        setze_datenordner(ordner_ / "cd");
    }
    void TearDown() override {
        setze_datenordner(alte_daten_);
        plattform_zuruecksetzen();
    }
    void schreibe(const fs::path& p, const std::string& inhalt) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    std::string lies(const fs::path& p) {
        std::ifstream d(p, std::ios::binary);
        std::stringstream s;
        s << d.rdbuf();
        return s.str();
    }
    // The game's form of a path below the test folder.
    std::string spiel(const std::string& rest) { return ordner_.string() + "\\" + rest; }

    std::unique_ptr<BACKEND> backend_;
    // The current folder for the test's length.
    TEMP_ORDNER ordner_{"system", true};
    fs::path alte_daten_;
};

}  // namespace

TEST(Laufwerk, NurDerDatenbuchstabeIstDieCd) {
    struct Fall {
        const char* wurzel;
        UINT art;
    };
    const Fall faelle[] = {{"D:\\", DRIVE_CDROM},       {"d:\\", DRIVE_CDROM},   {"C:\\", DRIVE_NO_ROOT_DIR},
                           {"Z:\\", DRIVE_NO_ROOT_DIR}, {"", DRIVE_NO_ROOT_DIR}, {nullptr, DRIVE_NO_ROOT_DIR}};
    for (const Fall& f : faelle)
        EXPECT_EQ(GetDriveTypeA(f.wurzel), f.art) << (f.wurzel ? f.wurzel : "null");
}

TEST_F(SystemTest, PfadeFindenNamenOhneRuecksichtAufGrossschreibung) {
    schreibe(ordner_ / "cd" / "KORVAT" / "fx" / "Fx_2_1.WAV", "x");
    schreibe(ordner_ / "bewerb" / "3.lvl", "y");
    const fs::path wav = ordner_ / "cd" / "KORVAT" / "fx" / "Fx_2_1.WAV";
    struct Fall {
        std::string spiel_pfad;
        fs::path erwartet;
    };
    const Fall faelle[] = {
        {"D:\\korvat\\fx\\fx_2_1.wav", wav},
        {"d:\\KORVAT\\FX\\FX_2_1.wav", wav},
        {"D:/korvat\\fx//fx_2_1.wav", wav},           // mixed and doubled separators
        {"D:\\korvat\\", ordner_ / "cd" / "KORVAT"},  // trailing separator
        {"D:\\korvat\\fehlt\\Neu.lvl", ordner_ / "cd" / "KORVAT" / "fehlt" / "Neu.lvl"},  // kept as written
        {spiel("BEWERB\\3.LVL"), ordner_ / "bewerb" / "3.lvl"},
        {"bewerb\\3.lvl", fs::path("bewerb") / "3.lvl"},  // relative to the current folder
        {"E:\\korvat\\fx\\fx_2_1.wav", fs::path()},       // another drive: nothing there
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wandle_pfad(f.spiel_pfad).lexically_normal(), f.erwartet.lexically_normal()) << f.spiel_pfad;
    // As written, without looking: the same file where the names are written
    // as they are on the disk, nothing on another drive.
    const Fall wie_geschrieben[] = {
        {"D:\\KORVAT/fx\\.\\Fx_2_1.WAV", wav},
        {"D:\\korvat\\fx\\fx_2_1.wav", ordner_ / "cd" / "korvat" / "fx" / "fx_2_1.wav"},
        {"bewerb\\3.lvl", fs::path("bewerb") / "3.lvl"},
        {"E:\\korvat", fs::path()},
    };
    for (const Fall& f : wie_geschrieben)
        EXPECT_EQ(fs::path(pfad_wie_geschrieben(f.spiel_pfad)).lexically_normal(), f.erwartet.lexically_normal())
            << f.spiel_pfad;

    OFSTRUCT of;
    EXPECT_EQ(OpenFile("E:\\korvat\\fx\\fx_2_1.wav", &of, OF_READ), HFILE_ERROR);
    HFILE h = OpenFile("D:\\KORVAT\\FX\\FX_2_1.WAV", &of, OF_READ);
    ASSERT_NE(h, HFILE_ERROR);
    _lclose(h);
}

TEST_F(SystemTest, LangerAktuellerOrdner) {
    // Far longer than the 250 characters an old path buffer held.
    fs::path tief = ordner_;
    for (int i = 0; i < 6; ++i)
        tief /= std::string(60, static_cast<char>('a' + i));
    fs::create_directories(tief / "bewerb");
    fs::current_path(tief);
    std::string cwd = hole_aktuellen_ordner();
    EXPECT_EQ(fs::path(cwd), tief);
    ASSERT_GT(cwd.size(), 360u);

    OFSTRUCT of;
    HFILE h = OpenFile((cwd + "\\bewerb\\Spiel.lvl").c_str(), &of, OF_CREATE | OF_READWRITE);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(_hwrite(h, "abc", 3), 3);
    EXPECT_EQ(_lclose(h), 0);
    EXPECT_EQ(lies(tief / "bewerb" / "Spiel.lvl"), "abc");
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "0", (cwd + "\\korvat.ini").c_str()), TRUE);
    EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Audio", 1, (cwd + "\\korvat.ini").c_str()), 0u);
}

TEST_F(SystemTest, DateienUeberHandles) {
    OFSTRUCT of;
    const std::string pfad = spiel("daten.bin");
    EXPECT_EQ(OpenFile(pfad.c_str(), &of, OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenFile(pfad.c_str(), &of, OF_EXIST), HFILE_ERROR);

    HFILE h = OpenFile(pfad.c_str(), &of, OF_CREATE | OF_READWRITE);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(_hwrite(h, "0123456789", 10), 10);
    EXPECT_EQ(_llseek(h, 0, FILE_BEGIN), 0);
    char puffer[32] = {};
    EXPECT_EQ(_hread(h, puffer, 4), 4);
    EXPECT_EQ(std::string(puffer, 4), "0123");
    EXPECT_EQ(_hwrite(h, "xy", 2), 2);  // a write right after a read goes where the read stopped
    EXPECT_EQ(_llseek(h, -3, FILE_CURRENT), 3);
    EXPECT_EQ(_hread(h, puffer, 32), 7);  // short read at the end
    EXPECT_EQ(std::string(puffer, 7), "3xy6789");
    EXPECT_EQ(_hread(h, puffer, 32), 0);
    EXPECT_EQ(_llseek(h, 0, FILE_END), 10);
    EXPECT_EQ(_llseek(h, -11, FILE_END), -1);
    EXPECT_EQ(_llseek(h, 0, 7), -1);
    EXPECT_EQ(_lclose(h), 0);
    EXPECT_EQ(_lclose(h), HFILE_ERROR);
    EXPECT_EQ(_hread(h, puffer, 1), -1);
    EXPECT_EQ(_hwrite(h, "a", 1), -1);
    EXPECT_EQ(_llseek(h, 0, FILE_BEGIN), -1);
    EXPECT_NE(OpenFile(pfad.c_str(), &of, OF_EXIST), HFILE_ERROR);

    // A read-only handle refuses writes; OF_CREATE empties an existing file.
    HFILE r = OpenFile(pfad.c_str(), &of, OF_READ);
    HFILE w = OpenFile(pfad.c_str(), &of, OF_CREATE | OF_READWRITE);
    ASSERT_NE(r, HFILE_ERROR);
    ASSERT_NE(w, HFILE_ERROR);
    EXPECT_NE(r, w);
    EXPECT_EQ(_hwrite(r, "z", 1), -1);
    EXPECT_EQ(_hread(r, puffer, 32), 0);
    EXPECT_EQ(_lclose(r), 0);
    EXPECT_EQ(_lclose(w), 0);
    EXPECT_EQ(fs::file_size(ordner_ / "daten.bin"), 0u);

    // OF_WRITE keeps what is there; a folder is no file.
    schreibe(ordner_ / "alt.bin", "abcdef");
    HFILE a = OpenFile(spiel("ALT.BIN").c_str(), &of, OF_WRITE);
    ASSERT_NE(a, HFILE_ERROR);
    EXPECT_EQ(_hwrite(a, "XY", 2), 2);
    EXPECT_EQ(_lclose(a), 0);
    EXPECT_EQ(lies(ordner_ / "alt.bin"), "XYcdef");
    EXPECT_EQ(OpenFile(ordner_.string().c_str(), &of, OF_READ), HFILE_ERROR);
    EXPECT_EQ(OpenFile(spiel("fehlt\\neu.bin").c_str(), &of, OF_CREATE | OF_READWRITE), HFILE_ERROR);
    EXPECT_EQ(_lclose(12345), HFILE_ERROR);
}

TEST_F(SystemTest, NurRegulaereDateienWerdenGeoeffnet) {
    // A folder or a pipe under a data file's name is refused like a missing
    // file, in every mode, and the pipe does not block the open.
    OFSTRUCT of;
    fs::create_directories(ordner_ / "ordner.rwm");
    ASSERT_EQ(::mkfifo((ordner_ / "rohr.rwm").c_str(), 0600), 0);
    for (const char* name : {"ordner.rwm", "rohr.rwm"})
        for (UINT modus :
             {UINT{OF_READ}, UINT{OF_WRITE}, UINT{OF_READWRITE}, UINT{OF_CREATE | OF_READWRITE}, UINT{OF_EXIST}})
            EXPECT_EQ(OpenFile(spiel(name).c_str(), &of, modus), HFILE_ERROR) << name << " " << modus;
    EXPECT_TRUE(fs::is_directory(ordner_ / "ordner.rwm"));
}

TEST_F(SystemTest, TextdateiZeilenweise) {
    schreibe(ordner_ / "Namen1.txt", std::string("eins\r\nzwei\n\n\xE4nde\r\ndrei"));
    CStdioFile d;
    ASSERT_TRUE(d.Open(spiel("NAMEN1.TXT").c_str(), CStdioFile::modeRead));
    std::string z;
    std::vector<std::string> zeilen;
    while (d.ReadString(z))
        zeilen.push_back(z);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"eins", "zwei", "", "\xE4nde", "drei"}));
    d.Close();
    EXPECT_FALSE(d.ReadString(z));
    EXPECT_FALSE(d.Open(spiel("fehlt.txt").c_str(), CStdioFile::modeRead));

    // A file of 64 GB without a line end (sparse) is read a bounded piece
    // at a time, never as one line.
    schreibe(ordner_ / "riesig.txt", "x");
    fs::resize_file(ordner_ / "riesig.txt", uint64_t{64} << 30);
    CStdioFile r;
    ASSERT_TRUE(r.Open(spiel("riesig.txt").c_str(), CStdioFile::modeRead));
    ASSERT_TRUE(r.ReadString(z));
    EXPECT_EQ(z.size(), CStdioFile::ZEILE_HOECHSTENS);
    EXPECT_EQ(z[0], 'x');
    ASSERT_TRUE(r.ReadString(z));
    EXPECT_EQ(z.size(), CStdioFile::ZEILE_HOECHSTENS);
    r.Close();

    CStdioFile n;
    ASSERT_TRUE(n.Open(spiel("neu.txt").c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite));
    EXPECT_TRUE(n.WriteString("a\nb\r\n"));
    n.Close();
    EXPECT_EQ(lies(ordner_ / "neu.txt"), "a\r\nb\r\n");
}

TEST_F(SystemTest, ProfilLesen) {
    const std::string ini = spiel("korvat.ini");
    // A missing file gives every default.
    EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Audio", 1, ini.c_str()), 1u);
    char puffer[64];
    EXPECT_EQ(GetPrivateProfileStringA("A", "B", "vorgabe", puffer, sizeof puffer, ini.c_str()), 7u);
    EXPECT_STREQ(puffer, "vorgabe");

    schreibe(ordner_ / "korvat.ini",
             "; Kopf\r\n[INSTALL]\r\nInstallation=2\r\n\r\n[optionen]\r\n  Audio = 0 \r\nScrollspeed=300\n"
             "Zahl=12abc\r\nNeg=-5\r\nPlus=+7\r\nWort=abc\r\nLeer=\r\nText=\"in Anf\xFChrung\"\r\n"
             "[Andere]\r\nAudio=7\r\n");
    struct Fall {
        const char* abschnitt;
        const char* schluessel;
        int vorgabe;
        UINT wert;
    };
    const Fall faelle[] = {
        {"INSTALL", "Installation", 0, 2},
        {"OPTIONEN", "audio", 1, 0},  // names without regard to case, blanks around the value
        {"Optionen", "Scrollspeed", 1, 300},
        {"OPTIONEN", "Zahl", 0, 12},  // leading digits only
        {"OPTIONEN", "Neg", 0, static_cast<UINT>(-5)},
        {"OPTIONEN", "Plus", 0, 7},
        {"OPTIONEN", "Wort", 3, 0},
        {"OPTIONEN", "Leer", 9, 9},
        {"OPTIONEN", "Fehlt", 1, 1},
        {"FEHLT", "Audio", -1, static_cast<UINT>(-1)},
        {"Andere", "Audio", 1, 7},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GetPrivateProfileIntA(f.abschnitt, f.schluessel, f.vorgabe, ini.c_str()), f.wert)
            << f.abschnitt << "/" << f.schluessel;

    EXPECT_EQ(GetPrivateProfileStringA("OPTIONEN", "Text", "", puffer, sizeof puffer, ini.c_str()), 12u);
    EXPECT_STREQ(puffer, "in Anf\xFChrung");
    // A value longer than the buffer is cut and still ends in a NUL.
    EXPECT_EQ(GetPrivateProfileStringA("OPTIONEN", "Text", "", puffer, 5, ini.c_str()), 4u);
    EXPECT_STREQ(puffer, "in A");
    // Without a key: the list of keys of the section.
    DWORD n = GetPrivateProfileStringA("INSTALL", nullptr, "", puffer, sizeof puffer, ini.c_str());
    EXPECT_EQ(std::string(puffer, n + 1), std::string("Installation\0\0", 14));

    // A stray NUL byte ends a value: the count is the length of the string.
    schreibe(ordner_ / "nul.ini", std::string("[A]\r\nB=12\0"
                                              "34\r\n",
                                              14));
    const std::string nul = spiel("nul.ini");
    EXPECT_EQ(GetPrivateProfileStringA("A", "B", "", puffer, sizeof puffer, nul.c_str()), 2u);
    EXPECT_STREQ(puffer, "12");
    EXPECT_EQ(GetPrivateProfileIntA("A", "B", 7, nul.c_str()), 12u);
}

TEST_F(SystemTest, ProfilSchreibenBehaeltAlleAnderenZeilen) {
    const std::string ini = spiel("korvat.ini");
    const fs::path datei = ordner_ / "korvat.ini";
    // A missing file is created.
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "1", ini.c_str()), TRUE);
    EXPECT_EQ(lies(datei), "[OPTIONEN]\r\nAudio=1\r\n");

    schreibe(datei, "; Kopf\n[INSTALL]\nInstallation=2\n\n[optionen]\nAUDIO = 0\nText=x\n\n[Andere]\nAudio=7\n");
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "audio", "1", ini.c_str()), TRUE);
    EXPECT_EQ(WritePrivateProfileStringA("Optionen", "Scrollspeed", "44", ini.c_str()), TRUE);
    EXPECT_EQ(WritePrivateProfileStringA("Neu", "Wert", "-3", ini.c_str()), TRUE);
    EXPECT_EQ(lies(datei),
              "; Kopf\r\n[INSTALL]\r\nInstallation=2\r\n\r\n[optionen]\r\nAUDIO=1\r\nText=x\r\nScrollspeed=44\r\n"
              "\r\n[Andere]\r\nAudio=7\r\n[Neu]\r\nWert=-3\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("ANDERE", "Audio", 0, ini.c_str()), 7u);
    EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 0, ini.c_str()), 44u);

    // A null value removes the key, a null key the section.
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Text", nullptr, ini.c_str()), TRUE);
    EXPECT_EQ(WritePrivateProfileStringA("andere", nullptr, nullptr, ini.c_str()), TRUE);
    EXPECT_EQ(lies(datei),
              "; Kopf\r\n[INSTALL]\r\nInstallation=2\r\n\r\n[optionen]\r\nAUDIO=1\r\nScrollspeed=44\r\n"
              "\r\n[Neu]\r\nWert=-3\r\n");
    // No temporary file stays behind.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(ordner_))
        dateien += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(dateien, 1);

    // A folder that does not exist: the write fails and leaves nothing.
    EXPECT_EQ(WritePrivateProfileStringA("A", "B", "C", spiel("fehlt\\x.ini").c_str()), FALSE);
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
}

// An options file kept elsewhere by a symbolic link (a shared setup) is
// written where the link points; the link stays.
TEST_F(SystemTest, ProfilHinterEinemVerweisWirdDurchschrieben) {
    schreibe(ordner_ / "geteilt" / "korvat.ini", "[OPTIONEN]\r\nAudio=0\r\n");
    fs::create_symlink("geteilt/korvat.ini", ordner_ / "korvat.ini");
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "1", spiel("korvat.ini").c_str()), TRUE);
    EXPECT_TRUE(fs::is_symlink(ordner_ / "korvat.ini"));
    EXPECT_EQ(lies(ordner_ / "geteilt" / "korvat.ini"), "[OPTIONEN]\r\nAudio=1\r\n");
}

// The game's own write never makes an options file its reader refuses: a
// file near the limit is not pushed over it (here by the line ends the
// write puts in), or from then on no option change would be kept. What no
// read returns goes first, then other sections, the largest first; a
// written section that alone is too large is not written, and the file
// stays.
TEST_F(SystemTest, ProfilSchreibenBleibtUnterDerGrenze) {
    const std::string ini = spiel("korvat.ini");
    const fs::path datei = ordner_ / "korvat.ini";
    // Between a head and a tail, lines ended by "\n" alone (which the write
    // ends in "\r\n"), until the file all but fills the limit.
    const auto aufgefuellt = [](std::string kopf, const std::string& zeile, const std::string& schluss = "") {
        for (int i = 0; kopf.size() + zeile.size() + 8 + schluss.size() <= PROFIL_DATEI_HOECHSTENS; ++i)
            kopf += zeile + std::to_string(i % 10000000) + "\n";
        return kopf + schluss;
    };
    struct Fall {
        const char* was;
        std::string inhalt;
        bool geschrieben;
        UINT installation;  // read back after the write
    };
    const Fall faelle[] = {
        {"comments", aufgefuellt("[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=1\n", "; Kommentar "), true, 2},
        {"keys before the first section", aufgefuellt("", "Wert=", "[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=1\n"),
         true, 2},
        {"a foreign section behind", aufgefuellt("[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=1\n[Fremd]\n", "Wert="),
         true, 2},
        {"a foreign section in front",
         aufgefuellt("[Fremd]\n", "Wert=", "[OPTIONEN]\nAudio=1\n[INSTALL]\nInstallation=2\n"), true, 2},
        {"the section written itself", aufgefuellt("[INSTALL]\nInstallation=2\n[OPTIONEN]\nAudio=1\n", "Wert="), false,
         2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_LE(f.inhalt.size(), PROFIL_DATEI_HOECHSTENS);
        schreibe(datei, f.inhalt);
        ASSERT_EQ(GetPrivateProfileIntA("INSTALL", "Installation", 0, ini.c_str()), 2u) << "the reader takes it";
        EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "0", ini.c_str()), f.geschrieben ? TRUE : FALSE);
        EXPECT_LE(fs::file_size(datei), PROFIL_DATEI_HOECHSTENS);
        EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Audio", 7, ini.c_str()), f.geschrieben ? 0u : 1u);
        EXPECT_EQ(GetPrivateProfileIntA("INSTALL", "Installation", 0, ini.c_str()), f.installation);
        // The next option of the game's write is kept as well.
        EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Fahrzeug", "0", ini.c_str()), f.geschrieben ? TRUE : FALSE);
        EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Fahrzeug", 7, ini.c_str()), f.geschrieben ? 0u : 7u);
        if (!f.geschrieben) {
            EXPECT_TRUE(lies(datei) == f.inhalt) << "the file stays as it was";
        }
    }
}

// The options file is written as every file the game keeps: nothing under
// the name of the file beside it holds the write, or leads the options into
// another file; a folder there fails the write, and says why.
TEST_F(SystemTest, NebenDenOptionenIstNichtsImWeg) {
    const std::string ini = spiel("korvat.ini");
    const fs::path datei = ordner_ / "korvat.ini";
    for (const HILFSDATEI_BELEGT& b : HILFSDATEI_BELEGUNGEN) {
        SCOPED_TRACE(b.was);
        schreibe(datei, "[OPTIONEN]\r\nAudio=0\r\n");
        belege_hilfsdatei(datei, b, ordner_ / "woanders");
        BOOL gut = FALSE;
        {
            PIPE_WAECHTER waechter(hilfsdatei(datei));
            gut = WritePrivateProfileStringA("OPTIONEN", "Audio", "1", ini.c_str());
            EXPECT_FALSE(waechter.musste_helfen()) << "the write waited on the pipe";
        }
        EXPECT_EQ(gut, b.schreibt() ? TRUE : FALSE);
        EXPECT_FALSE(fs::is_symlink(datei));
        EXPECT_EQ(lies(datei), b.schreibt() ? "[OPTIONEN]\r\nAudio=1\r\n" : "[OPTIONEN]\r\nAudio=0\r\n");
        EXPECT_TRUE(hilfsdatei_ziele_unberuehrt(ordner_ / "woanders"));
        if (!b.schreibt()) {
            EXPECT_EQ(profil_schreibfehler(),
                      "der Name der Hilfsdatei " + hilfsdatei(datei).filename().string() + " ist belegt (ein Ordner)");
            fs::remove(hilfsdatei(datei));
        }
    }
    // What stands under the name and cannot be read is never written over.
    // A folder is told as the write tells a slot blocked by one; a regular
    // file the reader refuses (here for its size), as the reader refuses it.
    fs::remove(datei);
    fs::create_directories(datei / "inhalt");
    std::string grund;
    ASSERT_FALSE(ziel_nimmt_datei(datei, &grund));
    EXPECT_NE(grund.find("sondern ein Ordner"), std::string::npos) << grund;
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "1", ini.c_str()), FALSE);
    EXPECT_EQ(profil_schreibfehler(), grund);
    EXPECT_TRUE(fs::is_directory(datei / "inhalt"));
    fs::remove_all(datei);
    schreibe(datei, "[OPTIONEN]\r\nAudio=0\r\n");
    fs::resize_file(datei, PROFIL_DATEI_HOECHSTENS + 1);
    EXPECT_EQ(WritePrivateProfileStringA("OPTIONEN", "Audio", "1", ini.c_str()), FALSE);
    EXPECT_EQ(profil_schreibfehler().rfind("die Datei ist da, l\xE4sst sich aber nicht lesen", 0), 0u)
        << profil_schreibfehler();
    EXPECT_EQ(fs::file_size(datei), PROFIL_DATEI_HOECHSTENS + 1);
}

// Keys written in one go leave the file as the same keys written one after
// the other: a key changed twice, one added, a section made, every other
// line kept, and a file near the limit kept under it the same way.
TEST_F(SystemTest, ProfilWerteInEinemStueckWieEinzeln) {
    const std::string ini = spiel("korvat.ini");
    const fs::path datei = ordner_ / "korvat.ini";
    const PROFIL_WERT werte[] = {{"Audio", "0"}, {"Neu", "5"}, {"audio", "2"}, {"Scrollspeed", "44"}};
    std::string voll = "[OPTIONEN]\nAudio=1\n[Fremd]\n";
    while (voll.size() + 16 <= PROFIL_DATEI_HOECHSTENS)
        voll += "Wert=" + std::to_string(voll.size() % 1000) + "\n";
    struct Fall {
        const char* was;
        std::string inhalt;  // empty: no file
    };
    const Fall faelle[] = {
        {"no file", ""},
        {"other lines",
         "; Kopf\r\n[INSTALL]\r\nInstallation=2\r\n\r\n[optionen]\r\nAUDIO = 1\r\nText=x\r\n\r\n"
         "[Andere]\r\nAudio=7\r\n"},
        {"another section", "[INSTALL]\r\nInstallation=2\r\n"},
        {"near the limit", voll},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto beginne = [&] {
            fs::remove(datei);
            if (!f.inhalt.empty())
                schreibe(datei, f.inhalt);
        };
        beginne();
        for (const PROFIL_WERT& w : werte)
            ASSERT_EQ(WritePrivateProfileStringA("OPTIONEN", w.schluessel, w.wert.c_str(), ini.c_str()), TRUE);
        const std::string einzeln = lies(datei);
        beginne();
        ASSERT_EQ(schreibe_profil_werte("OPTIONEN", werte, ini.c_str()), TRUE) << profil_schreibfehler();
        EXPECT_TRUE(lies(datei) == einzeln);
        EXPECT_LE(fs::file_size(datei), PROFIL_DATEI_HOECHSTENS);
        EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Audio", 7, ini.c_str()), 2u);
        EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Neu", 7, ini.c_str()), 5u);
        EXPECT_EQ(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 7, ini.c_str()), 44u);
    }
}

// A box line that would run past the smallest screen is broken: at a space,
// else after a slash, else where it is full; each piece keeps the line's indent.
TEST(Boxtext, LangeZeilenWerdenUmbrochen) {
    struct Fall {
        const char* was;
        std::string text;
        size_t zeichen;
        std::string umbrochen;
    };
    const Fall faelle[] = {
        {"short lines stay", "Kopf:\n kurz", 10, "Kopf:\n kurz"},
        {"at spaces, which go", "eins zwei drei vier", 10, "eins zwei\ndrei vier"},
        {"a path after its slashes, indented", " /tmp/ordner/weiter/datei.lvl", 14,
         " /tmp/ordner/\n weiter/\n datei.lvl"},
        {"a word without a place to break", "abcdefghijkl", 5, "abcde\nfghij\nkl"},
        {"each line on its own", "a b c\nd e f", 3, "a b\nc\nd e\nf"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(umbrochen(f.text, f.zeichen), f.umbrochen) << f.was;
    // The box of a long path: no line longer than a box may take.
    const std::string lang = "Der Spielstand konnte nicht gespeichert werden:\n /" + std::string(70, 'a') + "/" +
                             std::string(30, 'b') +
                             "/3.lvl\n kann nicht schreiben: kein Platz mehr auf dem Datentr\xE4ger";
    std::istringstream zeilen(umbrochen(lang));
    for (std::string z; std::getline(zeilen, z);)
        EXPECT_LE(z.size(), BOX_ZEILE_HOECHSTENS) << z;
}

namespace {
class BOX_BACKEND : public BACKEND {
public:
    DWORD zeit() override { return 4000000000u; }
    bool hole_eingabe(EINGABE&) override { return false; }
    void zeige(const BILDSCHIRM&) override {}
    int nachrichtenbox(const std::string& text, const std::string& titel, UINT stil) override {
        this->text = text;
        this->titel = titel;
        this->stil = stil;
        return IDRETRY;
    }
    void setze_mauszeiger(int) override {}
    void ruhe(DWORD) override {}
    std::string text, titel;
    UINT stil = 0;
};
}  // namespace

TEST_F(SystemTest, NachrichtenboxUndZeitGehenAnDasBackend) {
    BOX_BACKEND box;
    setze_backend(&box, 640, 480);
    EXPECT_EQ(timeGetTime(), 4000000000u);
    EXPECT_EQ(MessageBoxA(nullptr,
                          "Pr\xFC"
                          "fen Sie\n",
                          "Der Montanor", MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL),
              IDRETRY);
    EXPECT_EQ(box.text,
              "Pr\xC3\xBC"
              "fen Sie\n");
    EXPECT_EQ(box.titel, "Der Montanor");
    EXPECT_EQ(box.stil, 0x1015u);
    setze_backend(backend_.get(), 640, 480);
}

// A file that could not be written is told in a box (the sentence, the
// real path, the reason) and on standard error (in UTF-8).
TEST_F(SystemTest, SchreibfehlerNenntPfadUndGrund) {
    BOX_BACKEND box;
    setze_backend(&box, 640, 480);
    testing::internal::CaptureStderr();
    const std::string grund = "Datentr\xE4ger nur lesbar";
    melde_schreibfehler(nullptr, "Der Montanor", "Die Optionen konnten nicht gespeichert werden", "options not written",
                        spiel("korvat.ini"), grund);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string datei = (ordner_ / "korvat.ini").string();
    EXPECT_EQ(box.text, schreibfehler_box("Die Optionen konnten nicht gespeichert werden", datei, grund));
    EXPECT_EQ(box.stil, MB_OK | MB_ICONHAND);
    EXPECT_EQ(fehler, "montanor: options not written: " + datei +
                          ": Datentr\xC3\xA4"
                          "ger nur lesbar\n");
    setze_backend(backend_.get(), 640, 480);
}

TEST(Zeichensatz, Windows1252UndUtf8) {
    struct Fall {
        std::string cp1252, utf8;
    };
    const Fall faelle[] = {
        {"abc", "abc"},
        {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
        {"\x80", "\xE2\x82\xAC"},
        {"\x9F", "\xC5\xB8"},
        {"\x81", "\xC2\x81"},  // a byte the code leaves free stays its control character
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(cp1252_nach_utf8(f.cp1252), f.utf8);
        EXPECT_EQ(utf8_nach_cp1252(f.utf8), f.cp1252);
    }
    // every byte comes back unchanged
    std::string alle;
    for (int i = 1; i < 256; ++i)
        alle.push_back(static_cast<char>(i));
    EXPECT_EQ(utf8_nach_cp1252(cp1252_nach_utf8(alle)), alle);
    // what the code cannot hold, and damaged UTF-8, become '?'
    const Fall fragezeichen[] = {
        {"?", "\xE6\x97\xA5"},      // a CJK character
        {"?", "\xF0\x9F\x98\x80"},  // beyond the basic plane
        {"?", "\xC2\x85"},          // a control character that has a letter in the code
        {"a?", "a\xC3"},            // cut short
        {"??", "\xC0\xAF"},         // overlong
        {"???b",
         "\xED\xA0\x80"
         "b"},  // a surrogate: each byte is damage
    };
    for (const Fall& f : fragezeichen)
        EXPECT_EQ(utf8_nach_cp1252(f.utf8), f.cp1252) << f.cp1252;
}
