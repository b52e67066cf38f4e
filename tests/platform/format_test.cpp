// The shared file layer: the checked reader and the writer over memory, the
// one WAV parser, the one bitmap reader and writer, and whole-file writes
// that never destroy the file they replace.
#include "platform/format/bmp_datei.h"
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"
#include "platform/format/wav_datei.h"
#include "platform/system.h"

#include "gemeinsam/hilfsdatei_belegt.h"
#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(DateiLeser, WerteLittleEndianUndKurzesLesenBleibtFehler) {
    Bytes d;
    DATEI_SCHREIBER s(d);
    s.schreibe_u8(0xAB);
    s.schreibe_i16(-2);
    s.schreibe_u32(0x12345678u);
    s.schreibe_i64(-5);
    s.schreibe_kennung("RIFF");
    EXPECT_FALSE(s.fehler());
    EXPECT_EQ(d, (Bytes{0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'R',
                        'I', 'F', 'F'}));

    DATEI_LESER l(d.data(), d.size());
    uint8_t a = 0;
    int16_t b = 0;
    uint32_t c = 0;
    int64_t e = 0;
    bool riff = false;
    ASSERT_TRUE(l.lies_u8(a) && l.lies_i16(b) && l.lies_u32(c) && l.lies_i64(e) && l.lies_kennung("RIFF", riff));
    EXPECT_EQ(a, 0xAB);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 0x12345678u);
    EXPECT_EQ(e, -5);
    EXPECT_TRUE(riff);
    EXPECT_EQ(l.rest(), 0);
    EXPECT_EQ(l.position(), static_cast<int64_t>(d.size()));
    // An empty row reads into no buffer at all, in the middle as at the end.
    DATEI_LESER mitte(d.data(), d.size());
    EXPECT_TRUE(mitte.lies(nullptr, 0) && mitte.lies_u8(a) && mitte.lies(nullptr, 0));
    EXPECT_EQ(mitte.position(), 1);
    EXPECT_TRUE(l.lies(nullptr, 0));

    // A read past the end fails, and so does every later one, even one that fits.
    DATEI_LESER kurz(d.data(), 3);
    uint32_t v = 0;
    EXPECT_FALSE(kurz.lies_u32(v));
    EXPECT_TRUE(kurz.fehler());
    EXPECT_FALSE(kurz.lies_u8(a));
}

TEST(DateiLeser, SpruengeUndZaehlungenNurInnerhalbDerBytes) {
    const Bytes d(100, 7);
    struct Fall {
        const char* was;
        int64_t ziel;
        bool gut;
    };
    const Fall faelle[] = {
        {"start", 0, true},
        {"end", 100, true},
        {"before the start", -1, false},
        {"past the end", 101, false},
    };
    for (const Fall& f : faelle) {
        DATEI_LESER l(d.data(), d.size());
        EXPECT_EQ(l.springe_zu(f.ziel), f.gut) << f.was;
        if (f.gut) {
            EXPECT_EQ(l.rest(), 100 - f.ziel) << f.was;
        }
    }
    DATEI_LESER l(d.data(), d.size());
    EXPECT_TRUE(l.ueberspringe(60));
    EXPECT_TRUE(l.passt(10, 4));
    EXPECT_FALSE(l.passt(11, 4));
    EXPECT_FALSE(l.passt(-1, 4));
    // A skip of nearly 2^64 must not wrap around to a small one.
    EXPECT_FALSE(l.ueberspringe(UINT64_MAX));
    EXPECT_TRUE(l.fehler());
}

// Every kind of field into a growing buffer and into a block in memory:
// the same bytes, also where the block runs out of room and grows, and
// where a block write is larger than all the room so far.
// A block checked where it lies: from memory the bytes themselves, passed
// over; from a file none, and the reader reads them on as before.
TEST(DateiLeser, BytesAmOrtNurAusDemSpeicher) {
    const Bytes d{1, 2, 3, 4, 5, 6};
    DATEI_LESER l(d.data(), d.size());
    uint8_t a = 0;
    ASSERT_TRUE(l.lies_u8(a));
    EXPECT_EQ(l.an_ort(3), d.data() + 1);
    EXPECT_EQ(l.position(), 4);
    EXPECT_EQ(l.an_ort(3), nullptr) << "only two bytes remain";
    EXPECT_TRUE(l.fehler());
    EXPECT_EQ(l.an_ort(0), nullptr) << "nothing after a failure";

    const TEMP_ORDNER ordner("leser");
    const std::string pfad = (ordner / "bytes.bin").string();
    {
        OFSTRUCT info;
        HFILE w = OpenFile(pfad.c_str(), &info, OF_CREATE | OF_WRITE);
        ASSERT_NE(w, HFILE_ERROR);
        ASSERT_EQ(_hwrite(w, d.data(), static_cast<long>(d.size())), static_cast<long>(d.size()));
        _lclose(w);
    }
    OFSTRUCT info;
    HFILE f = OpenFile(pfad.c_str(), &info, OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    DATEI_LESER datei(f);
    EXPECT_EQ(datei.an_ort(3), nullptr);
    EXPECT_FALSE(datei.fehler());
    uint8_t drei[3] = {};
    EXPECT_TRUE(datei.lies(drei, 3));
    EXPECT_EQ(drei[0], 1);
    EXPECT_EQ(datei.rest(), 3);
    _lclose(f);
}

TEST(DateiSchreiber, BlockInSpeicherGibtDieselbenBytesWieDerPuffer) {
    Bytes gross(10000);
    for (size_t i = 0; i < gross.size(); ++i)
        gross[i] = static_cast<uint8_t>(i * 7);
    const int32_t feld[3] = {-1, 0x01020304, 7};
    const auto schreibe_alles = [&](DATEI_SCHREIBER& s) {
        s.schreibe(gross.data(), gross.size());
        for (int32_t r = 0; r < 700; ++r) {
            s.schreibe_u8(static_cast<uint8_t>(r));
            s.schreibe_i16(static_cast<int16_t>(-r));
            s.schreibe_u32(0x12345678u + static_cast<uint32_t>(r));
            s.schreibe_i64(-5 - r);
            s.schreibe_f64(0.5 * r);
            s.schreibe_i32_feld(feld, 3);
            s.schreibe_kennung("RIFF");
            s.schreibe(gross.data(), 0);
        }
        s.schreibe(gross.data(), gross.size());
        s.schreibe_i8(-3);
    };
    Bytes erwartet;
    DATEI_SCHREIBER p(erwartet);
    schreibe_alles(p);
    ASSERT_FALSE(p.fehler());

    struct Fall {
        const char* was;
        size_t vorab;  // room reserved before the writes
    };
    const Fall faelle[] = {{"no room", 0}, {"small room", 5}, {"room for all", 80000}};
    for (const Fall& f : faelle) {
        SCHREIB_BLOCK block;
        ASSERT_TRUE(block.reserviere(f.vorab)) << f.was;
        DATEI_SCHREIBER s(block);
        schreibe_alles(s);
        EXPECT_FALSE(s.fehler()) << f.was;
        ASSERT_EQ(block.groesse(), erwartet.size()) << f.was;
        EXPECT_EQ(Bytes(block.daten(), block.daten() + block.groesse()), erwartet) << f.was;
        EXPECT_GE(block.platz(), block.groesse()) << f.was;
    }

    // Emptied, a block keeps its room, and its bytes are written afresh.
    SCHREIB_BLOCK block;
    DATEI_SCHREIBER erst(block);
    schreibe_alles(erst);
    const size_t platz = block.platz();
    block.leere();
    EXPECT_EQ(block.groesse(), 0u);
    DATEI_SCHREIBER s(block);
    s.schreibe_u32(0xAABBCCDDu);
    EXPECT_EQ(Bytes(block.daten(), block.daten() + block.groesse()), (Bytes{0xDD, 0xCC, 0xBB, 0xAA}));
    EXPECT_EQ(block.platz(), platz);
}

// A write the block cannot take fails like a short write: it and every
// later write report the failure, and what stood before stays.
TEST(DateiSchreiber, BlockDerNichtWachsenKannScheitert) {
    SCHREIB_BLOCK block;
    DATEI_SCHREIBER s(block);
    ASSERT_TRUE(s.schreibe_u32(1));
    const uint8_t b = 0;
    // Through a volatile, so that the compiler does not check a copy of
    // that size on a path the block never takes.
    const volatile size_t riesig = SIZE_MAX - 2;
    EXPECT_FALSE(s.schreibe(&b, riesig));
    EXPECT_TRUE(s.fehler());
    EXPECT_EQ(s.letztes_ergebnis(), -1);
    EXPECT_FALSE(s.schreibe_u32(2));
    EXPECT_EQ(Bytes(block.daten(), block.daten() + 4), (Bytes{1, 0, 0, 0}));
}

Bytes wav_mit(const char* erster, uint32_t groesse, const Bytes& inhalt, bool fmt_zuerst = true) {
    Bytes d;
    DATEI_SCHREIBER s(d);
    s.schreibe_kennung("RIFF");
    s.schreibe_u32(0);
    s.schreibe_kennung("WAVE");
    auto fmt = [&] {
        s.schreibe_kennung("fmt ");
        s.schreibe_u32(16);
        s.schreibe_u16(1);
        s.schreibe_u16(1);
        s.schreibe_u32(11025);
        s.schreibe_u32(11025);
        s.schreibe_u16(1);
        s.schreibe_u16(8);
    };
    if (fmt_zuerst)
        fmt();
    s.schreibe(erster, 4);
    s.schreibe_u32(groesse);
    s.schreibe(inhalt.data(), inhalt.size());
    if (!fmt_zuerst)
        fmt();
    s.schreibe_kennung("data");
    s.schreibe_u32(3);
    s.schreibe(Bytes{1, 2, 3}.data(), 3);
    return d;
}

TEST(WavDatei, EinParserFuerEffekteUndTitel) {
    WAV_INHALT stereo;
    stereo.kanaele = 2;
    stereo.rate = 22050;
    stereo.samples = {10, 20, 30, 40, 50};  // odd: a pad byte follows
    struct Fall {
        const char* was;
        Bytes d;
        bool gut;
        size_t samples;
    };
    const Fall faelle[] = {
        {"written by the one writer", wav_bytes(stereo), true, 5},
        {"an odd chunk with its pad byte", wav_mit("LIST", 3, {9, 9, 9, 0}), true, 3},
        // 0xFFFFFFFF + its pad byte must not wrap to a skip of 0 and read inside the chunk
        {"a chunk of 4 GB", wav_mit("LIST", 0xFFFFFFFFu, {'d', 'a', 't', 'a', 1, 0, 0, 0, 5}), false, 0},
        {"a chunk longer than the file", wav_mit("LIST", 1000, {1, 2}), false, 0},
        {"data before fmt", wav_mit("data", 1, {5, 0}, false), false, 0},
        {"nothing", Bytes{}, false, 0},
        {"a data chunk of no samples", wav_bytes(WAV_INHALT{1, 22050, {}}), true, 0},
    };
    for (const Fall& f : faelle) {
        DATEI_LESER l(f.d.data(), f.d.size());
        WAV_INHALT w;
        std::string grund;
        EXPECT_EQ(lies_wav(l, w, &grund), f.gut) << f.was << ": " << grund;
        EXPECT_EQ(w.samples.size(), f.samples) << f.was;
        if (!f.gut) {
            EXPECT_FALSE(grund.empty()) << f.was;
        }
    }
    const Bytes d = wav_bytes(stereo);
    DATEI_LESER l(d.data(), d.size());
    WAV_INHALT w;
    ASSERT_TRUE(lies_wav(l, w));
    EXPECT_EQ(w.kanaele, 2);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.samples, stereo.samples);
}

TEST(WavDatei, AbgewieseneDateiLaesstDasVorigeStehen) {
    // The format chunk is read before the file is refused (16 bits a sample
    // at the data chunk's place is never reached): what the caller held stays.
    WAV_INHALT vorher;
    vorher.kanaele = 1;
    vorher.rate = 8000;
    vorher.samples = {1, 2};
    WAV_INHALT w = vorher;
    Bytes d = wav_mit("LIST", 0, {});
    d.resize(d.size() - 11);  // the data chunk is gone
    DATEI_LESER l(d.data(), d.size());
    EXPECT_FALSE(lies_wav(l, w));
    EXPECT_EQ(w.kanaele, 1);
    EXPECT_EQ(w.rate, 8000);
    EXPECT_EQ(w.samples, vorher.samples);
}

TEST(BmpDatei, GeschriebenesBildKommtZurueckUndBeschaedigtesWirdAbgewiesen) {
    std::array<BMP_FARBE, 256> farben;
    for (int i = 0; i < 256; ++i)
        farben[i] = BMP_FARBE{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)};
    Bytes pixel(5 * 3);
    for (size_t i = 0; i < pixel.size(); ++i)
        pixel[i] = static_cast<uint8_t>(i + 1);
    const Bytes gut = bmp_bytes(5, 3, pixel.data(), 5, farben);
    ASSERT_EQ(gut.size(), 14u + 40u + 1024u + 8u * 3u);
    {
        DATEI_LESER l(gut.data(), gut.size());
        BMP_BILD b;
        ASSERT_TRUE(lies_bmp(l, b));
        EXPECT_EQ(b.kopf.breite, 5);
        EXPECT_EQ(b.kopf.hoehe, 3);
        EXPECT_EQ(b.pixel, pixel);
        EXPECT_EQ(b.kopf.farben[200].blau, 200);
        EXPECT_EQ(b.kopf.farben[200].gruen, 55);
        EXPECT_EQ(b.kopf.farben[200].rot, 100);
    }
    struct Fall {
        const char* was;
        size_t stelle;
        uint8_t wert;
        bool kuerzen;
    };
    const Fall faelle[] = {
        {"empty", 0, 0, true},
        {"cut in the colour table", 500, 0, true},
        {"cut in the pixels", gut.size() - 1, 0, true},
        {"24 bits", 28, 24, false},
        {"compressed", 30, 1, false},
        {"unknown header size", 14, 41, false},
        {"more than 256 colours", 48, 1, false},
        {"width 0", 18, 0, false},
        {"pixels inside the headers", 10, 20, false},
    };
    for (const Fall& f : faelle) {
        Bytes d = gut;
        if (f.kuerzen)
            d.resize(f.stelle);
        else
            d[f.stelle] = f.wert;
        DATEI_LESER l(d.data(), d.size());
        BMP_BILD b;
        std::string grund;
        EXPECT_FALSE(lies_bmp(l, b, 32768, &grund)) << f.was;
        EXPECT_FALSE(grund.empty()) << f.was;
    }
    // The size limit is the caller's.
    DATEI_LESER l(gut.data(), gut.size());
    BMP_KOPF k;
    EXPECT_FALSE(lies_bmp_kopf(l, k, 4));
}

TEST(SichereDatei, FehlgeschlagenesSchreibenLaesstDasZielWieEsWar) {
    TEMP_ORDNER o;
    const fs::path ziel = o.pfad() / "ziel.dat";
    ASSERT_TRUE(schreibe_datei_sicher(ziel, Bytes{1, 2, 3}));
    Bytes zurueck;
    ASSERT_TRUE(lies_datei_ganz(ziel, zurueck, 16));
    EXPECT_EQ(zurueck, (Bytes{1, 2, 3}));
    ASSERT_TRUE(schreibe_datei_sicher(ziel, Bytes{4}));
    ASSERT_TRUE(lies_datei_ganz(ziel, zurueck, 16));
    EXPECT_EQ(zurueck, (Bytes{4}));

    // A folder cannot take the file beside the target: the old file stays.
    std::string fehler;
    fs::create_directories(o.pfad() / "gesperrt");
    ASSERT_TRUE(schreibe_datei_sicher(o.pfad() / "gesperrt" / "a.dat", Bytes{7}));
    ::chmod((o.pfad() / "gesperrt").c_str(), 0500);
    if (::access((o.pfad() / "gesperrt").c_str(), W_OK) != 0) {  // (root may write anyway)
        EXPECT_FALSE(schreibe_datei_sicher(o.pfad() / "gesperrt" / "a.dat", Bytes{8, 8}, &fehler));
        EXPECT_FALSE(fehler.empty());
        ASSERT_TRUE(lies_datei_ganz(o.pfad() / "gesperrt" / "a.dat", zurueck, 16));
        EXPECT_EQ(zurueck, (Bytes{7}));
    }
    ::chmod((o.pfad() / "gesperrt").c_str(), 0700);

    // A target that is a folder, or lies in a missing one, is refused, and
    // nothing is left beside it.
    EXPECT_FALSE(schreibe_datei_sicher(o.pfad() / "gesperrt", Bytes{1}, &fehler));
    EXPECT_FALSE(schreibe_datei_sicher(o.pfad() / "fehlt" / "x.dat", Bytes{1}, &fehler));
    size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(o.pfad()))
        dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 2u);  // ziel.dat and gesperrt/a.dat
}

// The write on the worker ends as the write in place does: the file on
// success, the old file and the reason on failure; each result is fetched
// once, and a writer that goes away waits for its worker.
TEST(SichereDatei, SchreibenImHintergrund) {
    TEMP_ORDNER o;
    const fs::path ziel = o.pfad() / "ziel.dat";
    const Bytes neu(300000, 9);
    Bytes zurueck;
    {
        DATEI_IM_HINTERGRUND h;
        EXPECT_TRUE(h.warte()) << "nothing was started";
        ASSERT_TRUE(schreibe_datei_sicher(ziel, Bytes{1}));
        h.starte(ziel, neu.data(), neu.size());
        EXPECT_TRUE(h.offen());
        std::string fehler = "unberuehrt";
        EXPECT_TRUE(h.warte(&fehler));
        EXPECT_EQ(fehler, "unberuehrt");
        EXPECT_FALSE(h.offen());
        EXPECT_TRUE(h.fertig());
        ASSERT_TRUE(lies_datei_ganz(ziel, zurueck, neu.size()));
        EXPECT_EQ(zurueck, neu);

        // A folder under the name beside the target takes no file: the
        // target stays as it was.
        fs::create_directories(o.pfad() / "ordner");
        h.starte(o.pfad() / "ordner", neu.data(), neu.size());
        EXPECT_FALSE(h.warte(&fehler));
        EXPECT_NE(fehler.find("Ordner"), std::string::npos) << fehler;
        EXPECT_TRUE(h.warte()) << "a result is fetched once";

        h.starte(o.pfad() / "zuletzt.dat", neu.data(), neu.size());
    }
    ASSERT_TRUE(lies_datei_ganz(o.pfad() / "zuletzt.dat", zurueck, neu.size()));
    EXPECT_EQ(zurueck, neu) << "the writer's end waits for the worker";
}

TEST(SichereDatei, ZweiDateienWerdenErstErsetztWennBeideGeschriebenSind) {
    TEMP_ORDNER o;
    const fs::path a = o.pfad() / "a.dir", b = o.pfad() / "b.lvl";
    ASSERT_TRUE(schreibe_datei_sicher(a, Bytes{1}));
    ASSERT_TRUE(schreibe_datei_sicher(b, Bytes{2}));
    const Bytes neu_a{3}, neu_b{4, 4};
    ASSERT_TRUE(schreibe_dateien_sicher({{a, neu_a.data(), 1}, {b, neu_b.data(), 2}}));
    Bytes zurueck;
    ASSERT_TRUE(lies_datei_ganz(b, zurueck, 16));
    EXPECT_EQ(zurueck, neu_b);
    // The first target is a folder, or the second one's file beside it
    // cannot be made: neither file changes, and nothing is left beside them.
    for (int fall = 0; fall < 2; ++fall) {
        const fs::path gesperrt = fall == 0 ? o.pfad() / "c.dir"
                                            : fs::path(b.string() + ".tmp" + std::to_string(::getpid()));
        fs::create_directory(gesperrt);
        const fs::path erstes = fall == 0 ? gesperrt : a;
        std::string fehler;
        size_t teil = 9;
        EXPECT_FALSE(schreibe_dateien_sicher({{erstes, neu_b.data(), 2}, {b, neu_a.data(), 1}}, &fehler, &teil));
        EXPECT_EQ(teil, fall == 0 ? 0u : 1u);
        EXPECT_FALSE(fehler.empty());
        ASSERT_TRUE(lies_datei_ganz(a, zurueck, 16));
        EXPECT_EQ(zurueck, neu_a);
        ASSERT_TRUE(lies_datei_ganz(b, zurueck, 16));
        EXPECT_EQ(zurueck, neu_b);
        fs::remove(gesperrt);
        size_t dateien = 0;
        for (const auto& e : fs::directory_iterator(o.pfad()))
            dateien += e.is_regular_file();
        EXPECT_EQ(dateien, 2u) << fall;
    }
}

TEST(SichereDatei, EinVerweisWirdDurchschriebenUndBleibt) {
    TEMP_ORDNER o;
    fs::create_directories(o.pfad() / "woanders");
    const fs::path echt = o.pfad() / "woanders" / "ziel.dat";
    ASSERT_TRUE(schreibe_datei_sicher(echt, Bytes{1}));
    struct Fall {
        const char* was;
        fs::path verweis;
        fs::path wohin;  // as the link holds it
        fs::path datei;  // what is written in the end
    };
    const Fall faelle[] = {
        {"relativ", o.pfad() / "slot.dat", "woanders/ziel.dat", echt},
        {"absolut", o.pfad() / "absolut.dat", echt, echt},
        {"ueber einen zweiten Verweis", o.pfad() / "kette.dat", "slot.dat", echt},
        {"auf eine Datei, die es noch nicht gibt", o.pfad() / "neu.dat", "woanders/neu.dat",
         o.pfad() / "woanders" / "neu.dat"},
    };
    uint8_t inhalt = 2;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::create_symlink(f.wohin, f.verweis);
        ASSERT_TRUE(schreibe_datei_sicher(f.verweis, Bytes{inhalt, inhalt}));
        EXPECT_TRUE(fs::is_symlink(f.verweis)) << "the link stays a link";
        Bytes zurueck;
        ASSERT_TRUE(lies_datei_ganz(f.datei, zurueck, 16));
        EXPECT_EQ(zurueck, (Bytes{inhalt, inhalt}));
        ++inhalt;
    }
    // Two links that name each other lead to no file: refused, nothing written.
    fs::create_symlink("b.dat", o.pfad() / "a.dat");
    fs::create_symlink("a.dat", o.pfad() / "b.dat");
    std::string fehler;
    EXPECT_FALSE(schreibe_datei_sicher(o.pfad() / "a.dat", Bytes{9}, &fehler));
    EXPECT_FALSE(fehler.empty());
    size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(o.pfad()))
        dateien += !e.is_symlink() && e.is_regular_file();
    EXPECT_EQ(dateien, 2u);  // woanders/ziel.dat and woanders/neu.dat
}

// A write replaces only a regular file, or makes a missing one: a rename
// over a pipe, a socket or a device (reached by a link or under the name
// itself) would put a plain file in its place, and a link to the null
// device, run as root, would replace the system's. Such a target is refused
// with the reason before anything is written, and stays what it was.
TEST(SichereDatei, NurEineGewoehnlicheDateiWirdErsetzt) {
    // The current folder meanwhile: a socket's address holds at most 107
    // bytes, which a long temporary folder's path alone can pass.
    TEMP_ORDNER o("test", true);
    const fs::path rohr = o.pfad() / "rohr", steckdose = o.pfad() / "steckdose", ordner = o.pfad() / "ordner";
    fs::path geraet = o.pfad() / "null";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strcpy(adresse.sun_path, "steckdose");
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    // A null device of the test's own (only root may make one): should the
    // refusal fail, the rename replaces this node, never the system's.
    // Without root the system's own is the target, which a user's rename
    // cannot replace; root that may not make one leaves the case out, and
    // says so.
    if (::mknod(geraet.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        geraet = ::geteuid() != 0 ? fs::path("/dev/null") : fs::path();
    fs::create_directory(ordner);
    struct Fall {
        const char* was;
        fs::path ziel;
        mode_t art;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a pipe", rohr, S_IFIFO, "eine Pipe"},
        {"a socket", steckdose, S_IFSOCK, "ein Socket"},
        {"a character device", geraet, S_IFCHR, "ein Ger\xE4t"},
        {"a folder", ordner, S_IFDIR, "ein Ordner"},
    };
    const Bytes spielstand(1 << 20, 7);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.ziel.empty()) {
            std::printf("[   NOTE   ] %s left out: no device node could be made\n", f.was);
            continue;
        }
        const fs::path verweis = o.pfad() / (f.ziel.filename().string() + ".lvl");
        fs::create_symlink(f.ziel, verweis);
        for (const fs::path& name : {verweis, f.ziel}) {
            std::string fehler;
            EXPECT_FALSE(schreibe_datei_sicher(name, spielstand, &fehler)) << name;
            EXPECT_NE(fehler.find(std::string("keine gew\xF6hnliche Datei, sondern ") + f.grund), std::string::npos)
                << fehler;
            struct stat st {};
            ASSERT_EQ(::lstat(f.ziel.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, f.art) << "the target is what it was";
            EXPECT_TRUE(fs::is_symlink(verweis));
        }
    }
    ::close(sock);
    for (const auto& e : fs::directory_iterator(o.pfad()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "nothing beside: " << e.path();
}

TEST(SichereDatei, ResteAbgebrochenerSchreibvorgaengeVerschwinden) {
    TEMP_ORDNER o;
    // The number of a process that has ended.
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ASSERT_GT(kind, 0);
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    const std::string tot = std::to_string(static_cast<long>(kind));
    const fs::path ziel = o.pfad() / "3.lvl";
    struct Rest {
        const char* name;
        bool bleibt;
    };
    const std::string rest_tot = "3.lvl.tmp" + tot, anderer_slot = "4.lvl.tmp" + tot;
    const Rest reste[] = {
        {rest_tot.c_str(), false},     // a killed save of this slot
        {"3.lvl.tmp1", true},          // a save in progress of a running program
        {anderer_slot.c_str(), true},  // another slot's: cleared when that one is saved
        {"3.lvl.tmpalt", true},        // not a file this game leaves
        {"3.lvl.tmp", true},
    };
    for (const Rest& r : reste)
        ASSERT_TRUE(schreibe_datei_sicher(o.pfad() / r.name, Bytes{5}));
    ASSERT_TRUE(schreibe_datei_sicher(ziel, Bytes{6}));
    for (const Rest& r : reste)
        EXPECT_EQ(fs::exists(o.pfad() / r.name), r.bleibt) << r.name;
    Bytes zurueck;
    ASSERT_TRUE(lies_datei_ganz(ziel, zurueck, 16));
    EXPECT_EQ(zurueck, Bytes{6});
}

// The clean-up that a program runs at its start passes over a folder that
// is missing or is no folder, and a target without a name: nothing is
// thrown or made, and the files there stay.
TEST(SichereDatei, ResteRaeumenGehtAnEinemFehlendenOrdnerVorbei) {
    TEMP_ORDNER o;
    ASSERT_TRUE(schreibe_datei_sicher(o.pfad() / "datei", Bytes{1, 2}));
    const fs::path ziele[] = {o.pfad() / "fehlt" / "1.lvl", o.pfad() / "datei" / "1.lvl", fs::path(),
                              o.pfad() / "datei"};
    EXPECT_NO_THROW(raeume_reste_weg(ziele));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(o.pfad()))
        namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"datei"});
    Bytes zurueck;
    ASSERT_TRUE(lies_datei_ganz(o.pfad() / "datei", zurueck, 16));
    EXPECT_EQ(zurueck, (Bytes{1, 2}));
}

// Whatever stands under the name of the file beside the target is no file
// of this write: a pipe there must not hold the write (and with it the
// game) for good, and a link must not lead the bytes into another file or
// a device, nor become the target with the rename. What can be cleared from
// the name is cleared, and the write goes on; a folder cannot be, and the
// write fails with the reason. Either way the target is a regular file.
TEST(SichereDatei, DieDateiDanebenIstImmerNeu) {
    TEMP_ORDNER o;
    const fs::path ziel = o.pfad() / "3.lvl";
    const Bytes alt{1, 2, 3}, neu(1 << 20, 7);
    for (const HILFSDATEI_BELEGT& b : HILFSDATEI_BELEGUNGEN) {
        SCOPED_TRACE(b.was);
        ASSERT_TRUE(schreibe_datei_sicher(ziel, alt));
        belege_hilfsdatei(ziel, b, o.pfad() / "woanders");
        std::string fehler;
        bool gut = false;
        {
            PIPE_WAECHTER waechter(hilfsdatei(ziel));
            gut = schreibe_datei_sicher(ziel, neu, &fehler);
            EXPECT_FALSE(waechter.musste_helfen()) << "the write waited on the pipe";
        }
        EXPECT_EQ(gut, b.schreibt()) << fehler;
        EXPECT_FALSE(fs::is_symlink(ziel));
        Bytes zurueck;
        ASSERT_TRUE(lies_datei_ganz(ziel, zurueck, neu.size()));
        EXPECT_TRUE(zurueck == (b.schreibt() ? neu : alt));
        EXPECT_TRUE(hilfsdatei_ziele_unberuehrt(o.pfad() / "woanders"));
        if (b.schreibt()) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(hilfsdatei(ziel))));
        } else {
            EXPECT_EQ(fehler,
                      "der Name der Hilfsdatei " + hilfsdatei(ziel).filename().string() + " ist belegt (ein Ordner)");
            EXPECT_TRUE(fs::is_directory(hilfsdatei(ziel)));
            fs::remove(hilfsdatei(ziel));
        }
    }
}

// The same at the open itself: what comes under the name after the
// clean-up (a second program, say, or a player's link) is neither opened
// nor followed nor waited on, even where no clean-up runs before the open.
// The write fails with the reason; the target, what a link leads to, and
// what stands under the name stay as they were.
TEST(SichereDatei, WasBeimOeffnenUnterDemNamenStehtBleibtUnberuehrt) {
    TEMP_ORDNER o;
    const fs::path ziel = o.pfad() / "3.lvl";
    const Bytes alt{1, 2, 3}, neu(1 << 20, 7);
    ASSERT_TRUE(schreibe_datei_sicher(ziel, alt));
    // What the step between the clean-up and the open puts there.
    struct BELEGUNG {
        fs::path ziel, platz;
        const HILFSDATEI_BELEGT* art = nullptr;
        int gestellt = 0;
    };
    static BELEGUNG belegung;
    belegung = BELEGUNG{ziel, o.pfad() / "woanders"};
    struct ZURUECK {
        ~ZURUECK() { setze_vor_dem_oeffnen(nullptr); }
    } zurueck;
    setze_vor_dem_oeffnen([](const fs::path& name) {
        if (belegung.art == nullptr || name != hilfsdatei(belegung.ziel))
            return;
        belege_hilfsdatei(belegung.ziel, *belegung.art, belegung.platz);
        ++belegung.gestellt;
    });
    for (const HILFSDATEI_BELEGT& b : HILFSDATEI_BELEGUNGEN) {
        SCOPED_TRACE(b.was);
        belegung.art = &b;
        belegung.gestellt = 0;
        std::string fehler;
        bool gut = true;
        {
            PIPE_WAECHTER waechter(hilfsdatei(ziel));
            gut = schreibe_datei_sicher(ziel, neu, &fehler);
            EXPECT_FALSE(waechter.musste_helfen()) << "the write waited on the pipe";
        }
        ASSERT_EQ(belegung.gestellt, 1);
        EXPECT_FALSE(gut);
        EXPECT_EQ(fehler.rfind(
                      "der Name der Hilfsdatei " + pfad_im_spieltext(hilfsdatei(ziel).filename()) + " ist belegt", 0),
                  0u)
            << fehler;
        Bytes zurueck_gelesen;
        ASSERT_TRUE(lies_datei_ganz(ziel, zurueck_gelesen, neu.size()));
        EXPECT_TRUE(zurueck_gelesen == alt);
        EXPECT_TRUE(hilfsdatei_ziele_unberuehrt(belegung.platz));
        EXPECT_TRUE(fs::exists(fs::symlink_status(hilfsdatei(ziel)))) << "what stands there is not taken away";
        fs::remove(hilfsdatei(ziel));
    }
}

// The reason is in the game's text, and so is every path it names: the
// file a link leads to and the name of the file beside the target read as
// the player named their folder, an umlaut as one character of the game's.
TEST(SichereDatei, DerGrundNenntPfadeImTextDesSpiels) {
    TEMP_ORDNER o;
    const fs::path ordner = o.pfad() / "Spielst\xC3\xA4nde_f\xC3\xBCr_M\xC3\xBCller";
    fs::create_directories(ordner);
    const fs::path rohr = ordner / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    fs::create_symlink(rohr, o.pfad() / "3.lvl");
    std::string fehler;
    EXPECT_FALSE(schreibe_datei_sicher(o.pfad() / "3.lvl", Bytes{1}, &fehler));
    EXPECT_EQ(fehler, "Ziel des Verweises (" + pfad_im_spieltext(fs::weakly_canonical(rohr)) +
                          ") ist keine gew\xF6hnliche Datei, sondern eine Pipe");
    EXPECT_NE(fehler.find("/Spielst\xE4nde_f\xFCr_M\xFCller/rohr)"), std::string::npos) << fehler;

    const fs::path ziel = ordner / "St\xC3\xA4nde.lvl";
    fs::create_directory(hilfsdatei(ziel));
    EXPECT_FALSE(schreibe_datei_sicher(ziel, Bytes{1}, &fehler));
    EXPECT_EQ(fehler, "der Name der Hilfsdatei St\xE4nde.lvl.tmp" + std::to_string(static_cast<long>(::getpid())) +
                          " ist belegt (ein Ordner)");
}

TEST(SichereDatei, JederLeserNenntSeineHoechstgroesse) {
    TEMP_ORDNER o;
    const fs::path p = o.pfad() / "d.dat";
    ASSERT_TRUE(schreibe_datei_sicher(p, Bytes(16, 7)));
    Bytes d;
    EXPECT_TRUE(lies_datei_ganz(p, d, 16));
    EXPECT_EQ(d.size(), 16u);
    std::string fehler;
    EXPECT_FALSE(lies_datei_ganz(p, d, 15, &fehler));
    EXPECT_TRUE(d.empty());
    EXPECT_NE(fehler.find("zu gross"), std::string::npos);
    // A sparse file of 64 GB is refused by its size, never read.
    fs::resize_file(p, uint64_t{64} << 30);
    EXPECT_FALSE(lies_datei_ganz(p, d, uint64_t{1} << 40 >> 20, &fehler));
    EXPECT_TRUE(d.empty());
}

TEST(SichereDatei, NurRegulaereDateienWerdenGelesen) {
    TEMP_ORDNER o;
    ASSERT_EQ(::mkfifo((o.pfad() / "rohr").c_str(), 0600), 0);
    fs::create_directories(o.pfad() / "ordner");
    struct Fall {
        const char* was;
        fs::path pfad;
    };
    const Fall faelle[] = {
        {"a pipe (must not block)", o.pfad() / "rohr"},
        {"a folder", o.pfad() / "ordner"},
        {"missing", o.pfad() / "fehlt"},
    };
    for (const Fall& f : faelle) {
        Bytes d{1};
        std::string fehler;
        EXPECT_FALSE(lies_datei_ganz(f.pfad, d, 16, &fehler)) << f.was;
        EXPECT_TRUE(d.empty()) << f.was;
        EXPECT_NE(fehler.find(f.pfad.filename().string()), std::string::npos) << f.was << ": " << fehler;
    }
}

}  // namespace
