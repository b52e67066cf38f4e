// The sound effects: loading with the missing-file box, the channel rules,
// option and zoom gating, pause and resume, as the headless log shows them;
// and the effect file reader against damaged files.
#include "sound_hilfe.h"

#include "gemeinsam/box_pruefung.h"

TEST_F(SoundTest, LaedtAlleEffekteUnterIhrenDateinamen) {
    schreibe_effekt(9, test_wav(0));  // data size 0: stays unloaded
    erzeuge();
    EXPECT_EQ(ss_->sound_ok, 1);
    for (int id = 2; id <= 39; ++id) EXPECT_EQ(ss_->effektpuffer[id - 2] != 0, id != 9) << id;
    EXPECT_TRUE(zeilen().empty());  // no box
    ss_->spiele_effekt(30, 5, 0);
    ss_->spiele_effekt(7, 3, 0);
    ss_->spiele_effekt(9, 4, 0);  // unloaded: plays nothing and takes no channel
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 30 5 0 0", "sound 7 3 0 0"}));
    EXPECT_EQ(ss_->kanal[4], -1);
    EXPECT_GE(ss_->titel_pos, 0);
    EXPECT_LT(ss_->titel_pos, 48);
}

TEST_F(SoundTest, FehlendeOderKaputteDateiFragtNachUndAbbruchBeendet) {
    std::filesystem::remove(ordner_ / "korvat/fx/fx_5_1.wav");
    schreibe_effekt(30, {'R', 'I', 'F', 'F'});  // damaged: treated as missing
    backend_.setze_antwort(IDRETRY);            // asks again while still missing
    backend_.setze_antwort(IDCANCEL);
    erzeuge();
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 2u);
    // The box names the file by its real path in the data folder.
    EXPECT_EQ(z[0], als_ausgabezeile(fehlende_datei_box("Soundatei", (ordner_ / "korvat/fx/fx_5_1.wav").string())));
    EXPECT_EQ(z[1], z[0]);
    EXPECT_EQ(haupt_.abbrueche, 1);
    EXPECT_EQ(ss_->sound_ok, 0);
    for (HKLANG p : ss_->effektpuffer) EXPECT_EQ(p, 0);  // released, and nothing after 5 loaded
    ss_->spiele_effekt(2, 0, 0);
    EXPECT_TRUE(zeilen().empty());
}

TEST_F(SoundTest, KanalregelnLautstaerkeNachZoomUndBalance) {
    erzeuge();
    struct Fall {
        int zoom;
        const char* zeile;
    };
    for (const Fall f : {Fall{1, "sound 2 0 0 -300"}, Fall{2, "sound 2 0 -800 -300"}, Fall{4, "sound 2 0 -1600 -300"},
                         Fall{8, "sound 2 0 -3200 -300"}}) {
        feld_.zoom = f.zoom;
        ss_->spiele_effekt(2, 0, -300);
        EXPECT_EQ(zeilen(), std::vector<std::string>{f.zeile}) << f.zoom;
    }
    // Overview map: only channel 5 plays, at full loudness.
    feld_.zoom = 16;
    for (int k = 0; k <= 5; ++k) ss_->spiele_effekt(4, k, 0);
    EXPECT_EQ(zeilen(), std::vector<std::string>{"sound 4 5 0 0"});
    feld_.zoom = 1;
    warte(1000);

    // Channel 1 with channel 2 as overflow; the same effect again, or a third one, is dropped.
    ss_->spiele_effekt(10, 1, 100);
    ss_->spiele_effekt(10, 1, 100);
    ss_->spiele_effekt(11, 1, 200);
    ss_->spiele_effekt(12, 1, 300);
    ss_->spiele_effekt(13, 2, 0);  // channel 2 is never asked for directly
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 10 1 0 100", "sound 11 2 0 200"}));
    // Channel 3 only when free, channel 0 always; a pan beyond ±2,000 is clamped.
    ss_->spiele_effekt(20, 3, 5000);
    ss_->spiele_effekt(21, 3, 0);
    ss_->spiele_effekt(3, 0, -9000);
    ss_->spiele_effekt(2, 0, 0);
    ss_->spiele_effekt(1, 0, 0);  // ids outside 2..39 play nothing
    ss_->spiele_effekt(40, 5, 0);
    ss_->spiele_effekt(6, 7, 0);  // nor does an unknown channel
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 20 3 0 2000", "sound 3 0 0 -2000", "sound 2 0 0 0"}));
    EXPECT_EQ(ss_->kanal[1], 10);
    EXPECT_EQ(ss_->kanal[2], 11);
    EXPECT_EQ(ss_->kanal[3], 20);
    // Once an effect has run out (id * 10 ms), its channel takes the next one.
    warte(105);
    ss_->spiele_effekt(12, 1, 0);
    ss_->spiele_effekt(21, 3, 0);
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 12 1 0 0"}));
    warte(100);
    ss_->spiele_effekt(21, 3, 0);
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 21 3 0 0"}));
}

TEST_F(SoundTest, OptionenSchaltenIhreKanaeleAb) {
    erzeuge();
    spiel_daten->Umgebung = 0;
    for (int k : {0, 3, 4, 5}) ss_->spiele_effekt(25, k, 0);
    ss_->spiele_effekt(25, 1, 0);
    EXPECT_EQ(zeilen(), std::vector<std::string>{"sound 25 1 0 0"});
    spiel_daten->Umgebung = 1;
    spiel_daten->Fahrzeug = 0;
    ss_->spiele_effekt(26, 1, 0);
    ss_->spiele_effekt(26, 3, 0);
    EXPECT_EQ(zeilen(), std::vector<std::string>{"sound 26 3 0 0"});
}

TEST_F(SoundTest, PauseLeertDieKanaeleBisZurFortsetzung) {
    erzeuge();
    ss_->spiele_effekt(39, 3, 0);
    ss_->spiele_effekt(38, 1, 0);
    ss_->pausiere_effekte();
    for (int32_t k : ss_->kanal) EXPECT_EQ(k, -1);
    EXPECT_FALSE(klang_spielt(ss_->effektpuffer[39 - 2]));
    for (int k = 0; k <= 5; ++k) ss_->spiele_effekt(30, k, 0);
    zeilen();
    ss_->setze_effekte_fort();
    ss_->spiele_effekt(39, 3, 0);
    ss_->spiele_effekt(30, 5, 0);
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"sound 39 3 0 0", "sound 30 5 0 0"}));
}

TEST_F(SoundTest, ReaderWeistKaputteDateienAb) {
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        bool gut;
        size_t samples;
    };
    auto mit = [](std::vector<uint8_t> d, size_t o, const char* t) {
        std::copy(t, t + 4, d.begin() + o);
        return d;
    };
    auto gekuerzt = [](std::vector<uint8_t> d, size_t n) {
        d.resize(n);
        return d;
    };
    std::vector<uint8_t> mit_liste;  // a LIST chunk (odd size, padded) between fmt and data
    {
        const auto w = test_wav(5);
        mit_liste.assign(w.begin(), w.begin() + 36);
        DATEI_SCHREIBER s(mit_liste);
        s.schreibe_kennung("LIST");
        s.schreibe_u32(3);
        mit_liste.insert(mit_liste.end(), {1, 2, 3, 0});
        mit_liste.insert(mit_liste.end(), w.begin() + 36, w.end());
    }
    std::vector<uint8_t> riesen_fmt = test_wav(5);
    riesen_fmt[16] = 0xFF;
    riesen_fmt[17] = 0xFF;
    riesen_fmt[18] = 0xFF;
    riesen_fmt[19] = 0x7F;
    std::vector<uint8_t> riesen_data = test_wav(5);
    riesen_data[40] = 0xFF;
    riesen_data[41] = 0xFF;
    riesen_data[42] = 0xFF;
    riesen_data[43] = 0xFF;
    const Fall faelle[] = {
        {"gut", test_wav(100), true, 100},
        {"fmt von 18 Bytes", test_wav(100, 18), true, 100},
        {"leer", test_wav(0), true, 0},
        {"mit LIST", mit_liste, true, 5},
        {"Daten kuerzer als angegeben", gekuerzt(test_wav(100), 44 + 30), true, 30},
        {"Datengroesse 4 GB", riesen_data, true, 5},
        {"leere Datei", {}, false, 0},
        {"nur RIFF", {'R', 'I', 'F', 'F'}, false, 0},
        {"kopf abgeschnitten", gekuerzt(test_wav(100), 30), false, 0},
        {"ohne data", gekuerzt(test_wav(100), 36), false, 0},
        {"kein RIFF", mit(test_wav(10), 0, "RIFX"), false, 0},
        {"kein WAVE", mit(test_wav(10), 8, "AVI "), false, 0},
        {"data vor fmt", mit(test_wav(10), 12, "junk"), false, 0},
        {"fmt 4 GB", riesen_fmt, false, 0},
        {"stereo", test_wav(10, 16, 2), false, 0},
        {"16 Bit", test_wav(10, 16, 1, 16), false, 0},
        {"kein PCM",
         [] {
             auto d = test_wav(10);
             d[20] = 3;
             return d;
         }(),
         false, 0},
    };
    for (const Fall& f : faelle) {
        schreibe_datei("probe.wav", f.bytes);
        OFSTRUCT info;
        const HFILE h = OpenFile((ordner_ / "probe.wav").string().c_str(), &info, OF_READ);
        ASSERT_NE(h, HFILE_ERROR) << f.name;
        std::vector<uint8_t> samples;
        EXPECT_EQ(lies_effekt_datei(h, samples), f.gut) << f.name;
        EXPECT_EQ(samples.size(), f.samples) << f.name;
        _lclose(h);
    }
    // A sparse file of 64 GB whose data chunk claims 4 GB: refused by its
    // size before any buffer is asked for.
    schreibe_datei("probe.wav", riesen_data);
    std::filesystem::resize_file(ordner_ / "probe.wav", uint64_t{64} << 30);
    OFSTRUCT info;
    const HFILE h = OpenFile((ordner_ / "probe.wav").string().c_str(), &info, OF_READ);
    ASSERT_NE(h, HFILE_ERROR);
    std::vector<uint8_t> samples;
    EXPECT_FALSE(lies_effekt_datei(h, samples));
    EXPECT_TRUE(samples.empty());
    _lclose(h);
    std::filesystem::remove(ordner_ / "probe.wav");
}
