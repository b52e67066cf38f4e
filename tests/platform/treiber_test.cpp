// The headless driver: each script command against a small application
// whose windows log what reaches them and when, on the virtual clock.
#include "fenster_hilfe.h"

#include "gemeinsam/bytes_hilfe.h"
#include "platform/format/sichere_datei.h"
#include "platform/gdi.h"
#include "platform/system.h"

#include "gemeinsam/temp_ordner.h"
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// Logs input messages with the virtual time they were handled at.
class UHR_FENSTER : public TEST_FENSTER {
public:
    using TEST_FENSTER::TEST_FENSTER;
    // When set, a key press brings up two message boxes in a row and logs both answers in one
    // line.
    BOOL box_bei_taste = FALSE;

protected:
    // The time is appended as " @" and the milliseconds, so an expected line pins what arrived and
    // when the virtual clock let it through.
    void zeit(const std::string& s) { schreibe(s + " @" + std::to_string(timeGetTime())); }
    void OnMouseMove(UINT f, POINT p) override { zeit(punkt("move", f, p)); }
    // The line is logged before bei_knopf runs, because the callback may call ExitProcess and
    // never come back here.
    void OnLButtonDown(UINT f, POINT p) override {
        zeit(punkt("ldown", f, p));
        if (bei_knopf)
            bei_knopf(WM_LBUTTONDOWN, p);
    }
    void OnLButtonUp(UINT f, POINT p) override { zeit(punkt("lup", f, p)); }
    void OnRButtonDown(UINT f, POINT p) override { zeit(punkt("rdown", f, p)); }
    void OnRButtonUp(UINT f, POINT p) override { zeit(punkt("rup", f, p)); }
    void OnKeyDown(UINT t, UINT, UINT) override {
        // GetKeyState is negative while a key is held. The letters come in the fixed order S, C,
        // A; with none held the log line keeps two spaces before the "@", as in "keydown 13  @0".
        std::string mods = std::string(GetKeyState(VK_SHIFT) < 0 ? "S" : "") +
                           (GetKeyState(VK_CONTROL) < 0 ? "C" : "") + (GetKeyState(VK_MENU) < 0 ? "A" : "");
        zeit(name() + " keydown " + std::to_string(t) + " " + mods);
        if (box_bei_taste) {
            int a = MessageBoxA(nullptr, "Datei fehlt:\nD:\\korvat\\b\xE4r.bmp", "Der Montanor",
                                MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
            // A second box right after the first shows what a box gets once the script's prepared
            // answers are used up.
            int b = MessageBoxA(nullptr, "noch einmal", "Der Montanor", MB_RETRYCANCEL);
            schreibe("antworten " + std::to_string(a) + " " + std::to_string(b));
        }
    }
    void OnKeyUp(UINT t, UINT, UINT) override { zeit(name() + " keyup " + std::to_string(t)); }

private:
    std::string punkt(const char* was, UINT f, POINT p) {
        // The point is in the window's own coordinates and f holds the MK_ flags, written as a
        // decimal number after it.
        return name() + " " + was + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(f);
    }
};

// The main window covers the screen, a button lies at (100, 100); closing
// the main window ends the process with code 7.
class KLEINE_APP : public TEST_APP {
public:
    UHR_FENSTER haupt{"haupt"};
    UHR_FENSTER knopf{"knopf"};
    KLEINE_APP() {
        // The lambda keeps a pointer to this object, so an app must stay where it was constructed.
        // A test may assign its own bei_start to replace the whole start-up.
        bei_start = [this] {
            // Code 7 marks a run that ended by closing the main window; the tests tell it apart
            // from script errors (2) and from exits of their own.
            haupt.bei_close = [] { ExitProcess(7); };
            if (!haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                               GetSystemMetrics(SM_CYSCREEN), nullptr))
                return FALSE;
            // As a child window the button gets points relative to its corner: a click at 110,105
            // on the screen reaches it as 10,5.
            knopf.erzeuge(WS_CHILD | WS_VISIBLE, 100, 100, 50, 20, &haupt);
            m_pMainWnd = &haupt;
            return TRUE;
        };
    }
};

class TreiberTest : public testing::Test {
protected:
    void SetUp() override {
        protokoll().clear();
        setze_backend(&backend_, 640, 480);
    }
    void TearDown() override {
        // The platform is reset while the backend is still set. The pointer to backend_ is then
        // taken away, before the fixture and its member go.
        plattform_zuruecksetzen();
        setze_backend(nullptr, 640, 480);
        protokoll().clear();
    }
    // Runs the whole script text and returns the exit code of the run: the one given to
    // ExitProcess, or 2 when the driver itself reports an error.
    int lauf(KLEINE_APP& app, const std::string& skript) {
        std::istringstream ein(skript);
        return fuehre_skript_aus(app, backend_, ein);
    }
    // Log lines without the window's start-up and paint traffic.
    static Liste eingaben() {
        Liste r;
        for (const auto& s : protokoll())
            if (s.find(" create ") == std::string::npos && s.find(" paint ") == std::string::npos)
                r.push_back(s);
        return r;
    }
    HEADLESS_BACKEND backend_;
};

}  // namespace

TEST_F(TreiberTest, JederEingabebefehlMitSeinerZeit) {
    const std::string L = std::to_string(MK_LBUTTON), R = std::to_string(MK_RBUTTON), S = std::to_string(MK_SHIFT),
                      RS = std::to_string(MK_RBUTTON | MK_SHIFT);
    struct Fall {
        const char* skript;
        Liste erwartet;
    };
    // A click releases 50 ms after the press, and the flags at the release no longer hold the
    // button. The drag over 40 pixels moves in three steps, to 40*1/3 = 13, 40*2/3 = 26 and 40,
    // with 251 ms after each. Typed text arrives as characters without key messages, one code per
    // letter: ü is 252 and ß is 223. Nothing after a quit is run.
    const Fall faelle[] = {
        {"click 110 105\n", {"knopf ldown 10,5 " + L + " @0", "knopf lup 10,5 0 @50", "haupt close"}},
        {"rclick 5 6 shift\n", {"haupt rdown 5,6 " + RS + " @0", "haupt rup 5,6 " + S + " @50", "haupt close"}},
        {"# a comment\n\n  wait 20\nmove 300 200\n", {"haupt move 300,200 0 @20", "haupt close"}},
        {"drag 0 0 40 0\n",
         {"haupt ldown 0,0 " + L + " @0", "haupt move 13,0 " + L + " @0", "haupt move 26,0 " + L + " @251",
          "haupt move 40,0 " + L + " @502", "haupt lup 40,0 0 @753", "haupt close"}},
        {"key Shift+F3\nkey Return\nkey Ctrl+Alt+d\nkey 7\n",
         {"haupt keydown 114 S @0", "haupt keyup 114 @0", "haupt keydown 13  @0", "haupt char 13", "haupt keyup 13 @0",
          "haupt keydown 68 CA @0", "haupt keyup 68 @0", "haupt keydown 55  @0", "haupt keyup 55 @0", "haupt close"}},
        {"type Grüße am Fluss\n",
         {"haupt char 71", "haupt char 114", "haupt char 252", "haupt char 223", "haupt char 101", "haupt char 32",
          "haupt char 97", "haupt char 109", "haupt char 32", "haupt char 70", "haupt char 108", "haupt char 117",
          "haupt char 115", "haupt char 115", "haupt close"}},
        {"move 1 1\nquit\nclick 110 105\n", {"haupt move 1,1 0 @0", "haupt close"}},
    };
    for (const Fall& f : faelle) {
        KLEINE_APP app;
        // Each case needs a clock that starts at 0 again. Moving a new backend into backend_ does
        // that while keeping the address that SetUp handed to setze_backend.
        HEADLESS_BACKEND frisch;
        backend_ = std::move(frisch);
        protokoll().clear();
        EXPECT_EQ(lauf(app, f.skript), 7) << f.skript;
        EXPECT_EQ(eingaben(), f.erwartet) << f.skript;
        plattform_zuruecksetzen();
    }
}

TEST_F(TreiberTest, WaitRuecktDieUhrMillisekundenweiseMitEinemIdleJeSchritt) {
    KLEINE_APP app;
    std::vector<DWORD> zeiten;
    app.bei_idle = [&](LONG) {
        zeiten.push_back(timeGetTime());
        return TRUE;
    };
    EXPECT_EQ(lauf(app, "wait 5\n"), 7);
    // Five waits, then the steps of the quit until the close ends the run.
    ASSERT_GE(zeiten.size(), 5u);
    EXPECT_EQ(std::vector<DWORD>(zeiten.begin(), zeiten.begin() + 5), (std::vector<DWORD>{1, 2, 3, 4, 5}));
    // The steps of the quit call the idle handler too but do not advance the clock, so it still
    // stands at the five milliseconds waited.
    EXPECT_EQ(backend_.zeit(), 5u);
}

TEST_F(TreiberTest, SkriptfehlerGebenCodeZwei) {
    // Unknown commands, missing or surplus-free but short argument lists, a negative wait, unknown
    // modifiers and keys, a modifier without a key, and text where a number belongs.
    const char* falsche[] = {"jump 1 2\n", "wait\n", "wait -3\n", "click 1\n", "click 1 2 ctrl\n", "key F13\n",
                             "key Shift+\n", "answer maybe\n", "drag 1 2 3\n", "move x 2\n",
                             // far-off coordinates: a mouse message carries 16 bits, and the
                             // steps of a drag must not overflow
                             "drag 0 0 2147483647 -2147483648\n", "click 40000 1\n", "move -32769 0\n"};
    for (const char* s : falsche) {
        KLEINE_APP app;
        testing::internal::CaptureStderr();
        EXPECT_EQ(lauf(app, std::string("wait 1\n") + s), 2) << s;
        std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_NE(fehler.find("script line 2"), std::string::npos) << fehler;
        // The program is still closed, as after a quit.
        ASSERT_FALSE(eingaben().empty()) << s;
        EXPECT_EQ(eingaben().back(), "haupt close") << s;
        // Without this the next round could find the "haupt close" of this one and pass on it.
        protokoll().clear();
        plattform_zuruecksetzen();
    }
}

TEST_F(TreiberTest, ProgrammEndeMittenImSkriptUndQuitOhneEnde) {
    KLEINE_APP app;
    // The exit comes from inside the handler of the press, with the release and a wait still to
    // run. Code 9 instead of 7 shows that the run did not go on to the ordinary close.
    app.knopf.bei_knopf = [](UINT, POINT) { ExitProcess(9); };
    EXPECT_EQ(lauf(app, "click 110 105\nwait 100\n"), 9);
    plattform_zuruecksetzen();

    // A main window that ignores the close: the driver gives up with an error.
    KLEINE_APP stur;
    // Replaces the start-up of KLEINE_APP, whose close handler would end the process; here the
    // close is taken and nothing follows.
    stur.bei_start = [&] {
        stur.haupt.bei_close = [] {};
        stur.haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr);
        stur.m_pMainWnd = &stur.haupt;
        return TRUE;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(lauf(stur, "quit\n"), 2);
    // Giving up returns 2 just as a script error does, so only the message tells the two apart.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("did not end"), std::string::npos);
}

TEST_F(TreiberTest, ProgrammEndeInEinemBefehlDesSpiels) {
    // A command the game adds may bring up a box whose Cancel ends the
    // program: the run ends with the program's code, not with an abort.
    registriere_skriptbefehl("ende_im_befehl", [](const std::vector<std::string>&) -> std::string { ExitProcess(1); });
    KLEINE_APP app;
    EXPECT_EQ(lauf(app, "wait 1\nende_im_befehl\nclick 110 105\n"), 1);
    // Unlike after a script error, the main window is not even sent a close: the log stays empty.
    EXPECT_EQ(eingaben(), Liste{}) << "nothing after the end runs";
}

TEST_F(TreiberTest, AntwortenUndMeldungszeilen) {
    KLEINE_APP app;
    app.haupt.box_bei_taste = TRUE;
    testing::internal::CaptureStdout();
    // One answer is prepared for two boxes: the first returns Retry, the second, left without one,
    // returns Cancel.
    EXPECT_EQ(lauf(app, "answer retry\nkey Space\n"), 7);
    std::string aus = testing::internal::GetCapturedStdout();
    // Each box prints one line: the line break in its text is written as a backslash and an n, and
    // the single byte E4 comes out as the UTF-8 pair C3 A4.
    EXPECT_EQ(aus,
              "msgbox Der Montanor: Datei fehlt:\\nD:\\korvat\\b\xC3\xA4r.bmp\n"
              "msgbox Der Montanor: noch einmal\n");
    // Entry 0 is the key press itself; the answers follow it because the handler logs them once
    // both boxes have returned.
    EXPECT_EQ(eingaben().at(1), "antworten " + std::to_string(IDRETRY) + " " + std::to_string(IDCANCEL));

    // The output can be switched off.
    setze_ausgabe_aktiv(false);
    testing::internal::CaptureStdout();
    schreibe_ausgabezeile("sound 1 2 3 4");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The switch outlives this test's objects, so it is put back for the tests that read the
    // output after it.
    setze_ausgabe_aktiv(true);
}

TEST_F(TreiberTest, ShotSchreibtAchtBitBmpVonUntenNachOben) {
    setze_backend(&backend_, 62, 3);  // rows padded to 64 bytes
    KLEINE_APP app;
    app.haupt.bei_paint = [&] {
        HDC dc = GetDC(app.haupt.m_hWnd);
        // Right and bottom edges are exclusive, so these are exactly the rows 0 and 2. Row 1 stays
        // unpainted and separates them in the file.
        RECT oben{0, 0, 62, 1}, unten{0, 2, 62, 3};
        // PALETTEINDEX picks the palette entry directly, so the pixel bytes in the file can be
        // compared with 5 and 9.
        FillRect(dc, &oben, PALETTEINDEX(5));
        FillRect(dc, &unten, PALETTEINDEX(9));
        ReleaseDC(app.haupt.m_hWnd, dc);
        // Drawing through GetDC does not validate the window as BeginPaint does; without this call
        // it would go on asking to be painted.
        app.haupt.ValidateRect(nullptr);
    };
    TEMP_ORDNER ordner("shot");
    auto datei = (ordner / "bild.bmp").string();
    EXPECT_EQ(lauf(app, "shot " + datei + "\n"), 7);

    std::vector<uint8_t> b;
    ASSERT_TRUE(lies_datei_ganz(datei, b, 1 << 20));
    auto u16 = [&](size_t o) { return u16_bei(b, o); };
    auto u32 = [&](size_t o) { return u32_bei(b, o); };
    ASSERT_EQ(b.size(), 14u + 40u + 1024u + 64u * 3u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(2), b.size());
    // The pixels start after the file header, the info header and the palette: 14 + 40 + 256 * 4 =
    // 1078.
    EXPECT_EQ(u32(10), 1078u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 62u);
    // A positive height means that the rows are stored from the bottom up.
    EXPECT_EQ(u32(22), 3u);
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 8u);
    const BILDSCHIRM& s = hole_bildschirm();
    for (int i = 0; i < 256; ++i) {
        // Palette entries are four bytes each from offset 54, in the order blue, green, red,
        // reserved.
        EXPECT_EQ(b[54 + 4 * i], s.farben[i].rgbBlue);
        EXPECT_EQ(b[54 + 4 * i + 2], s.farben[i].rgbRed);
    }
    // The first row in the file is the bottom row of the screen.
    EXPECT_EQ(b[1078], 9);
    EXPECT_EQ(b[1078 + 64], 0);
    EXPECT_EQ(b[1078 + 128], 5);
    // Column 61 is the last real pixel of a row 62 wide; the two bytes after it only fill the row
    // up to 64.
    EXPECT_EQ(b[1078 + 128 + 61], 5);
    EXPECT_EQ(b[1078 + 128 + 62], 0);  // padding
    std::filesystem::remove_all(ordner);
}
