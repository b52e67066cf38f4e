// The music: the playlist, the screen tunes, pause and resume, and the end
// notifications under the virtual clock, as the headless log shows them.
#include "sound_hilfe.h"

namespace {
// A track of `ms` milliseconds.
std::vector<uint8_t> titel_datei(uint32_t ms) { return test_wav(ms * 11025 / 1000); }
}  // namespace

// Tracks 2..7 of ten seconds, so nothing runs out by itself.
class SoundMusikTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (int t = 2; t <= 7; ++t) schreibe_datei("audio/track0" + std::to_string(t) + ".wav", titel_datei(10000));
    }
};

TEST_F(SoundMusikTest, WiedergabelisteFolgtDerTabelleUndBeginntVonVorn) {
    erzeuge();
    const int erwartet[48] = {5, 6, 7,  8, 9, 10, 11, 12, 13, 14, 15, 16, 7, 9, 5,  8, 6,  11, 13, 10, 16, 15, 14, 12,
                              8, 5, 10, 9, 7, 13, 6,  15, 12, 16, 11, 14, 6, 8, 15, 6, 12, 7,  13, 11, 14, 10, 16, 9};
    for (int i = 0; i < 48; ++i) EXPECT_EQ(ss_->titelliste[i], erwartet[i]) << i;
    // A random start entry 47: after the start menu the first track is entry 0.
    ss_->titel_pos = 47;
    ss_->spiele_titel_2();
    ss_->stoppe_musik();
    EXPECT_EQ(ss_->titel, 6);
    EXPECT_EQ(ss_->titelpause, -2);
    EXPECT_EQ(ss_->cd_spielt, 0);
    ss_->spiele_naechsten_titel();  // not in play mode: nothing at all
    EXPECT_EQ(ss_->titel_pos, 47);
    ss_->cd_spielt = 1;
    ss_->spiele_naechsten_titel();
    ss_->spiele_naechsten_titel();
    EXPECT_EQ(ss_->titel_pos, 1);
    EXPECT_EQ(ss_->titel, 6);
    EXPECT_EQ(ss_->titelpause, -1);
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"music play 2", "music stop 2", "music play 5", "music play 6"}));
    // The stop cut the start menu's tune short, and the second play the first.
    EXPECT_EQ(haupt_.meldungen(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED, MCI_NOTIFY_ABORTED}));
}

TEST_F(SoundTest, TitelEndeMeldetNachDateilaengeFehlenderTitelSofort) {
    schreibe_datei("audio/track05.wav", titel_datei(2000));
    erzeuge();
    ss_->titel_pos = 47;
    ss_->titel = 6;
    ss_->cd_spielt = 1;
    ss_->spiele_naechsten_titel();
    warte(1999);
    ss_->aktualisiere();
    EXPECT_TRUE(haupt_.meldungen().empty());
    warte(1);
    ss_->aktualisiere();
    EXPECT_EQ(haupt_.meldungen(), std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    // Track 6 has no file: silence that ends at once.
    ss_->spiele_naechsten_titel();
    ss_->aktualisiere();
    EXPECT_EQ(haupt_.meldungen(), std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"music play 5", "music end 5", "music play 6", "music end 6"}));
}

TEST_F(SoundTest, PauseUndFortsetzungSpielenDenTitelZuEnde) {
    schreibe_datei("audio/track07.wav", titel_datei(1000));
    erzeuge();
    ss_->titel = 7;
    ss_->titelpause = -1;
    ss_->cd_spielt = 1;
    cd_spiele(7, 8, true);
    warte(400);
    ss_->pausiere_musik();
    ss_->pausiere_musik();  // twice paused, once resumed
    EXPECT_EQ(ss_->cd_spielt, 0);
    warte(5000);
    ss_->aktualisiere();
    ss_->setze_musik_fort();
    ss_->setze_musik_fort();
    warte(599);
    ss_->aktualisiere();
    EXPECT_EQ(haupt_.meldungen(), std::vector<WPARAM>{MCI_NOTIFY_ABORTED});  // the pause cut the first play
    warte(1);
    ss_->aktualisiere();
    EXPECT_EQ(haupt_.meldungen(), std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"music play 7", "music pause 7", "music resume 7", "music end 7"}));

    // With a pause between tracks pending, a resume only sets the play mode.
    ss_->titelpause = 20000;
    ss_->pausiere_musik();
    ss_->setze_musik_fort();
    EXPECT_EQ(ss_->cd_spielt, 1);
    EXPECT_TRUE(zeilen().empty());
}

TEST_F(SoundMusikTest, BildschirmTitelUndIhrEnde) {
    erzeuge();
    ss_->titel_pos = 10;
    ss_->spiele_titel_3();
    EXPECT_EQ(ss_->titel, 3);
    ss_->spiele_naechsten_titel();  // a screen tune plays again, the playlist stands
    EXPECT_EQ(ss_->titel_pos, 10);
    haupt_.meldungen();
    ss_->beende_titel_3();
    EXPECT_EQ(ss_->titel_pos, 11);
    EXPECT_EQ(ss_->titel, 16);
    // The stop's own notification arrives with a playlist track in titel.
    const auto m = haupt_.meldungen();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(ss_->cd_spielt, 1);

    ss_->spiele_titel_4();
    ss_->pausiere_titel_4();
    ss_->titelpause = 20000;  // resumed whatever the pause holds
    ss_->setze_titel_4_fort();
    ss_->beende_titel_4();
    EXPECT_EQ(ss_->titel, 7);  // entry 12
    EXPECT_EQ(zeilen(), (std::vector<std::string>{"music play 3", "music play 3", "music stop 3", "music play 4",
                                                  "music pause 4", "music resume 4", "music stop 4"}));
}

TEST_F(SoundTest, OhneAudioKeinBefehlAberDieselbenFelder) {
    erzeuge();
    spiel_daten->Audio = 0;
    ss_->titel_pos = 0;
    ss_->spiele_titel_2();
    ss_->titel = 6;
    ss_->spiele_naechsten_titel();
    ss_->pausiere_musik();
    ss_->setze_musik_fort();
    EXPECT_EQ(ss_->titel, 6);
    EXPECT_EQ(ss_->titel_pos, 1);
    EXPECT_EQ(ss_->cd_spielt, 1);
    EXPECT_EQ(ss_->titelpause, -1);
    EXPECT_TRUE(zeilen().empty());
}
