// Messages: synchronous and queued delivery, the hook before dispatch,
// input routing with capture and focus, timers, accelerators, the idle
// calls and the end of the process.
#include "fenster_hilfe.h"

#include "platform/intern.h"  // the rest the loop takes between passes
#include "platform/system.h"

#include <algorithm>

using NachrichtenTest = PLATTFORM_TEST;

constexpr UINT VK_F3 = VK_F1 + 2;

TEST_F(NachrichtenTest, EmpfaengerLoeschtDenSenderUndSichSelbst) {
    auto* sender = new TEST_FENSTER("sender");
    auto* empfaenger = new TEST_FENSTER("empfaenger");
    ASSERT_TRUE(sender->erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    ASSERT_TRUE(empfaenger->erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    HWND hs = sender->m_hWnd, he = empfaenger->m_hWnd;
    // The sender forwards to the receiver and returns without touching itself.
    sender->bei_user = [he](UINT, WPARAM, LPARAM) { return SendMessage(he, WM_USER + 2, 0, 0); };
    // The receiver closes both: first the sender, then itself.
    empfaenger->bei_user = [sender, empfaenger](UINT n, WPARAM, LPARAM) -> LRESULT {
        if (n != 2)
            return 0;
        delete sender;
        delete empfaenger;
        return 77;
    };
    EXPECT_EQ(SendMessage(hs, WM_USER + 1, 0, 0), 77);
    EXPECT_FALSE(IsWindow(hs));
    EXPECT_FALSE(IsWindow(he));
    EXPECT_EQ(protokoll(), (Liste{"sender create sender", "empfaenger create empfaenger", "sender user 1 0",
                                  "empfaenger user 2 0"}));

    // The same through the queue: the message for the deleted window is dropped.
    auto* a = new TEST_FENSTER("a");
    ASSERT_TRUE(a->erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    a->PostMessage(WM_USER + 5);
    delete a;
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());
}

TEST_F(NachrichtenTest, GepostetesNachGesendetemInReihenfolge) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    f.bei_user = [&](UINT n, WPARAM, LPARAM) -> LRESULT {
        if (n == 1) {
            f.PostMessage(WM_USER + 10);
            f.PostMessage(WM_USER + 11);
            f.SendMessage(WM_USER + 12);
        }
        return 0;
    };
    f.PostMessage(WM_USER + 1);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"f user 1 0", "f user 12 0", "f user 10 0", "f user 11 0"}));
}

TEST_F(NachrichtenTest, PeekMessageMitFensterUndBereichsfilter) {
    TEST_FENSTER a("a"), b("b");
    ASSERT_TRUE(a.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    ASSERT_TRUE(b.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    PostMessage(a.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    PostMessage(b.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    PostMessage(b.m_hWnd, WM_USER, 0, 0);
    PostMessage(b.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));

    MSG m;
    EXPECT_FALSE(PeekMessage(&m, b.m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&m, b.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE));
    EXPECT_EQ(GET_X_LPARAM(m.lParam), 2);
    ASSERT_TRUE(PeekMessage(&m, b.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(GET_X_LPARAM(m.lParam), 2);
    ASSERT_TRUE(PeekMessage(&m, b.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(GET_X_LPARAM(m.lParam), 3);
    EXPECT_FALSE(PeekMessage(&m, b.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, a.m_hWnd);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER);
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(NachrichtenTest, VorabHakenVerbrauchtNachrichtenVonInnenNachAussen) {
    TEST_FENSTER haupt("haupt"), kind("kind"), fremd("fremd");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(kind.erzeuge(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, &haupt));
    ASSERT_TRUE(fremd.erzeuge(WS_POPUP | WS_VISIBLE, 300, 300, 10, 10, nullptr));
    app_.m_pMainWnd = &haupt;
    ASSERT_TRUE(nachrichten());
    kind.bei_vorab = [](MSG* m) {
        schreibe("vorab kind " + std::to_string(m->message - WM_USER));
        return FALSE;
    };
    haupt.bei_vorab = [](MSG* m) {
        schreibe("vorab haupt " + std::to_string(m->message - WM_USER));
        return m->message == WM_USER + 1 ? TRUE : FALSE;  // uses up message 1
    };
    kind.PostMessage(WM_USER + 1);
    kind.PostMessage(WM_USER + 2);
    fremd.PostMessage(WM_USER + 3);  // the main window sees it too
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"vorab kind 1", "vorab haupt 1", "vorab kind 2", "vorab haupt 2", "kind user 2 0",
                                  "vorab haupt 3", "fremd user 3 0"}));

    // A sent message bypasses the hook.
    protokoll().clear();
    kind.SendMessage(WM_USER + 1);
    EXPECT_EQ(protokoll(), (Liste{"kind user 1 0"}));
}

TEST_F(NachrichtenTest, MausZumFensterUnterDemPunktOderZumCaptureFenster) {
    TEST_FENSTER haupt("haupt"), knopf("knopf");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(knopf.erzeuge(WS_CHILD | WS_VISIBLE, 100, 100, 50, 20, &haupt));
    knopf.bei_knopf = [&](UINT n, POINT) {
        if (n == WM_LBUTTONDOWN)
            knopf.SetCapture();
        else
            ReleaseCapture();
    };
    ASSERT_TRUE(nachrichten());
    protokoll().clear();
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 5, 6));
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 110, 105, 0, true));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetCapture(), knopf.m_hWnd);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    // Outside the button, the moves still go to it, relative to its client area.
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 90, 300));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    verarbeite_eingabe(maus(EINGABE::KNOPF_LOSGELASSEN, 90, 300));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 90, 300, 1));
    ASSERT_TRUE(nachrichten());
    const std::string mk_l = std::to_string(MK_LBUTTON), mk_ls = std::to_string(MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(protokoll(), (Liste{"haupt move 5,6 0", "knopf ldown 10,5 " + mk_ls, "knopf move -10,200 " + mk_l,
                                  "knopf lup -10,200 0", "haupt rdown 90,300 " + std::to_string(MK_RBUTTON)}));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 90);
    EXPECT_EQ(p.y, 300);

    // Moves that pile up melt into the newest.
    protokoll().clear();
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 1, 1));
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 2, 2));
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 3, 3));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(eintraege("haupt move"), (Liste{"haupt move 3,3 " + std::to_string(MK_RBUTTON)}));
}

TEST_F(NachrichtenTest, TastenZumFokusOderHauptfensterZeichenInCp1252) {
    TEST_FENSTER haupt("haupt"), feld("feld");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(feld.erzeuge(WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, &haupt));
    app_.m_pMainWnd = &haupt;
    ASSERT_TRUE(nachrichten());
    EINGABE e;
    e.art = EINGABE::TASTE_GEDRUECKT;
    e.taste = VK_F3;
    verarbeite_eingabe(e);
    e.art = EINGABE::TASTE_LOSGELASSEN;
    verarbeite_eingabe(e);
    feld.SetFocus();
    EINGABE t;
    t.art = EINGABE::TEXT;
    t.text = "a\xC3\xA4\xE2\x82\xAC";  // a, a-umlaut, euro sign
    verarbeite_eingabe(t);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(),
              (Liste{"haupt keydown 114", "haupt keyup 114", "feld char 97", "feld char 228", "feld char 128"}));
    EXPECT_EQ(GetFocus(), feld.m_hWnd);
    feld.DestroyWindow();
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(NachrichtenTest, ZeitgeberWennFaelligUndNurMitLeererSchlange) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    f.SetTimer(7, 200);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());
    vergehe(100);
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());
    vergehe(110);
    f.PostMessage(WM_USER + 1);
    ASSERT_TRUE(nachrichten());
    // Fires once per pass, after the queued message.
    EXPECT_EQ(protokoll(), (Liste{"f user 1 0", "f timer 7"}));
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());
    EXPECT_TRUE(f.KillTimer(7));
    EXPECT_FALSE(f.KillTimer(7));
    vergehe(210);
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());

    // A destroyed window takes its timers with it.
    f.SetTimer(8, 1);
    HWND h = f.m_hWnd;
    f.DestroyWindow();
    EXPECT_FALSE(KillTimer(h, 8));
}

TEST_F(NachrichtenTest, ZeitgeberFeuertHoechstensEinmalJeUhrtakt) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    // A 10 ms timer runs at the clock tick of about 55 ms, as it did on the
    // system the game was made for; a longer period stays as asked.
    f.SetTimer(7, 10);
    f.SetTimer(8, 100);
    protokoll().clear();
    const DWORD beginn = timeGetTime();
    while (timeGetTime() - beginn < 550) {
        vergehe(1);
        ASSERT_TRUE(nachrichten());
    }
    const DWORD vergangen = timeGetTime() - beginn;
    const auto zahl = [](const char* eintrag) { return std::count(protokoll().begin(), protokoll().end(), eintrag); };
    EXPECT_GE(zahl("f timer 7"), 1);
    EXPECT_LE(zahl("f timer 7"), vergangen / TIMER_KLEINSTE_PERIODE);
    EXPECT_GE(zahl("f timer 8"), 1);
    EXPECT_LE(zahl("f timer 8"), vergangen / 100);
    if (dynamic_cast<HEADLESS_BACKEND*>(backend_.get()) != nullptr) {
        EXPECT_EQ(zahl("f timer 7"), 10);
        EXPECT_EQ(zahl("f timer 8"), 5);
    }
}

TEST_F(NachrichtenTest, RuheNurBisZurNaechstenNachricht) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    ASSERT_TRUE(nachrichten());
    // Nothing waits: the loop may rest as long as it asks.
    EXPECT_EQ(ruhezeit_bis_zur_naechsten_nachricht(3), 3u);
    // A timer shortens the rest to its time ...
    f.SetTimer(7, 100);
    const DWORD bis_zeitgeber = ruhezeit_bis_zur_naechsten_nachricht(500);
    EXPECT_LE(bis_zeitgeber, 100u);
    EXPECT_GE(bis_zeitgeber, 90u);
    // ... and a queued message or a due timer to none.
    f.PostMessage(WM_USER + 1);
    EXPECT_EQ(ruhezeit_bis_zur_naechsten_nachricht(500), 0u);
    ASSERT_TRUE(nachrichten());
    vergehe(100);
    EXPECT_EQ(ruhezeit_bis_zur_naechsten_nachricht(500), 0u);
}

// Records the rest the loop asks of it between passes; `danach` stands for
// what wakes it.
class RUHE_PROTOKOLL : public HEADLESS_BACKEND {
public:
    void ruhe(DWORD ms) override {
        ruhen.push_back(ms);
        if (danach)
            danach();
    }
    std::vector<DWORD> ruhen;
    std::function<void()> danach;
};

TEST_F(NachrichtenTest, LeerlaufRuhtBisZurGemeldetenFaelligkeit) {
    RUHE_PROTOKOLL backend;
    setze_backend(&backend, 640, 480);
    // Per pass what the idle handler tells the loop, and the rest it gets:
    // its own time however far off, a few milliseconds when it tells
    // nothing, a wait without a timeout when nothing falls due, and the
    // shortest of two.
    struct Fall {
        std::vector<DWORD> meldungen;
        DWORD ruhe;
    };
    const Fall faelle[] = {{{26}, 26},           {{15001}, 15001}, {{}, 3},
                           {{126, 11}, 11},      {{0}, 0},         {{INFINITE}, INFINITE},
                           {{INFINITE, 40}, 40}, {{}, 3}};
    app_.bei_idle = [&](LONG n) -> BOOL {
        if (n >= static_cast<LONG>(std::size(faelle)))
            ExitProcess(0);
        for (DWORD m : faelle[n].meldungen)
            idle_ruhe_hoechstens(m);
        return TRUE;
    };
    EXPECT_EQ(starte_anwendung(app_), 0);
    std::vector<DWORD> erwartet;
    for (const Fall& f : faelle)
        erwartet.push_back(f.ruhe);
    EXPECT_EQ(backend.ruhen, erwartet);
    setze_backend(backend_.get(), 640, 480);
}

TEST_F(NachrichtenTest, OhneFaelligkeitWartetDieSchleifeAufEingabeOderZeitgeber) {
    RUHE_PROTOKOLL backend;
    setze_backend(&backend, 640, 480);
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    // A still screen: nothing falls due. A handler that wants no more passes
    // waits too, until a message (here one the rest stands for) brings it
    // back. A window timer still ends the wait on time.
    int durchgang = 0;
    app_.bei_idle = [&](LONG) -> BOOL {
        switch (durchgang++) {
        case 0:
            idle_ruhe_hoechstens(INFINITE);
            return TRUE;
        case 1:
            backend.danach = [&] {
                f.PostMessage(WM_USER + 1);
                backend.danach = nullptr;
            };
            return FALSE;
        case 2:
            f.SetTimer(7, 100);
            idle_ruhe_hoechstens(INFINITE);
            return TRUE;
        default:
            ExitProcess(0);
        }
    };
    EXPECT_EQ(starte_anwendung(app_), 0);
    EXPECT_EQ(backend.ruhen, (std::vector<DWORD>{INFINITE, INFINITE, 100}));
    setze_backend(backend_.get(), 640, 480);
}

TEST_F(NachrichtenTest, TastenkuerzelPassenGenauAufDieUmschalttasten) {
    TEST_FENSTER haupt("haupt");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    const ACCEL tabelle[] = {
        {FVIRTKEY, VK_F3, 100},
        {FVIRTKEY | FSHIFT, VK_F3, 101},
        {FVIRTKEY | FCONTROL | FALT, 'D', 102},
    };
    registriere_tastenkuerzel(9108, tabelle, 3);
    HACCEL t1 = LoadAccelerators(AfxGetResourceHandle(), 9108);
    HACCEL t2 = LoadAccelerators(AfxGetResourceHandle(), 9108);
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t1, t2);
    EXPECT_EQ(LoadAccelerators(AfxGetResourceHandle(), 9109), nullptr);
    haupt.bei_vorab = [&](MSG* m) { return TranslateAccelerator(haupt.m_hWnd, t2, m) ? TRUE : FALSE; };
    app_.m_pMainWnd = &haupt;
    ASSERT_TRUE(nachrichten());

    struct Fall {
        UINT taste;
        bool umschalt, strg, alt;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {VK_F3, false, false, false, "haupt command 100 1"}, {VK_F3, true, false, false, "haupt command 101 1"},
        {VK_F3, false, true, false, "haupt keydown 114"},  // Ctrl+F3 is not bound
        {'D', false, true, true, "haupt command 102 1"},     {'D', false, true, false, "haupt keydown 68"},
    };
    for (const Fall& f : faelle) {
        EINGABE e;
        e.art = EINGABE::TASTE_GEDRUECKT;
        e.taste = f.taste;
        e.umschalt = f.umschalt;
        e.strg = f.strg;
        e.alt = f.alt;
        verarbeite_eingabe(e);
        protokoll().clear();
        ASSERT_TRUE(nachrichten());
        EXPECT_EQ(protokoll(), (Liste{f.erwartet})) << f.taste << " " << f.umschalt << f.strg << f.alt;
    }
    // Each load is a table of its own; a destroyed table translates nothing.
    EXPECT_TRUE(DestroyAcceleratorTable(t1));
    EXPECT_FALSE(DestroyAcceleratorTable(t1));
    MSG m{haupt.m_hWnd, WM_KEYDOWN, VK_F3, 1, 0, {}};
    EXPECT_EQ(TranslateAccelerator(haupt.m_hWnd, t1, &m), 0);
    EXPECT_TRUE(DestroyAcceleratorTable(t2));
    EXPECT_EQ(TranslateAccelerator(haupt.m_hWnd, t2, &m), 0);
}

TEST_F(NachrichtenTest, WindowProcVerteiltBenutzerUndBefehlsnachrichten) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    f.bei_user = [](UINT n, WPARAM w, LPARAM) { return static_cast<LRESULT>(n * 1000 + w); };
    protokoll().clear();
    EXPECT_EQ(f.SendMessage(WM_USER + 115, 3, 0), 115003);
    EXPECT_EQ(f.SendMessage(WM_COMMAND, (1u << 16) | 40187, 0), 0);
    EXPECT_EQ(f.SendMessage(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(protokoll(), (Liste{"f user 115 3", "f command 40187 1"}));
    // The default close destroys the window.
    f.SendMessage(WM_CLOSE);
    EXPECT_EQ(f.m_hWnd, nullptr);
}

TEST_F(NachrichtenTest, IdleZaehltBisZurNaechstenNachricht) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    int code = 0;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(anwendung_schritt(app_, &code));
    f.PostMessage(WM_USER + 1);
    ASSERT_TRUE(anwendung_schritt(app_, &code));
    // An idle handler that wants no more calls gets none until a message comes.
    app_.bei_idle = [](LONG n) { return n < 1 ? TRUE : FALSE; };
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(anwendung_schritt(app_, &code));
    f.PostMessage(WM_USER + 1);
    ASSERT_TRUE(anwendung_schritt(app_, &code));
    EXPECT_EQ(app_.idle_zaehler, (std::vector<LONG>{0, 1, 2, 0, 1, 0}));
}

TEST_F(NachrichtenTest, ExitProcessBeendetDenLaufMitSeinemCode) {
    // From a handler deep inside a send.
    TEST_FENSTER haupt("haupt");
    haupt.bei_close = [] { ExitProcess(3); };
    app_.bei_start = [&] {
        if (!haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr))
            return FALSE;
        app_.m_pMainWnd = &haupt;
        return TRUE;
    };
    int code = 0;
    ASSERT_TRUE(anwendung_beginnt(app_, &code));
    EINGABE schliessen;
    schliessen.art = EINGABE::SCHLIESSEN;
    verarbeite_eingabe(schliessen);
    EXPECT_FALSE(anwendung_schritt(app_, &code));
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(anwendung_schritt(app_, &code));  // stays ended
    EXPECT_EQ(code, 3);
    plattform_zuruecksetzen();

    // From InitInstance, from OnIdle, and a failed start.
    struct Fall {
        std::function<BOOL()> start;
        std::function<BOOL(LONG)> idle;
        int code;
    };
    const Fall faelle[] = {
        {[]() -> BOOL { ExitProcess(4); }, nullptr, 4},
        {nullptr,
         [](LONG n) -> BOOL {
             if (n == 2)
                 ExitProcess(5);
             return TRUE;
         },
         5},
        {[] { return FALSE; }, nullptr, 1},
    };
    for (const Fall& f : faelle) {
        TEST_APP app;
        app.bei_start = f.start;
        app.bei_idle = f.idle;
        EXPECT_EQ(starte_anwendung(app), f.code);
        plattform_zuruecksetzen();
    }
}

TEST_F(NachrichtenTest, SchliessenOhneExitProcessEndetMitDemHauptfenster) {
    auto* haupt = new TEST_FENSTER("haupt");
    haupt->nach_ende_loeschen = true;
    app_.bei_start = [&] {
        haupt->erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr);
        app_.m_pMainWnd = haupt;
        haupt->PostMessage(WM_CLOSE);
        return TRUE;
    };
    EXPECT_EQ(starte_anwendung(app_), 0);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
    EXPECT_EQ(eintraege("haupt"), (Liste{"haupt create haupt", "haupt close", "haupt destroy", "haupt ncdestroy"}));
}

TEST_F(NachrichtenTest, MauszeigerUndSystemwerte) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    uint8_t bild[32 * 32] = {};
    bild[0] = 1;
    registriere_mauszeiger(9201, 3, 4, bild);
    HCURSOR eigen = LoadCursor(AfxGetResourceHandle(), 9201);
    HCURSOR warten = LoadCursor(nullptr, IDC_WAIT);
    ASSERT_NE(eigen, nullptr);
    ASSERT_NE(warten, nullptr);
    EXPECT_EQ(LoadCursor(AfxGetResourceHandle(), 9202), nullptr);
    SetCursor(eigen);
    EXPECT_EQ(SetCursor(warten), eigen);
    EXPECT_EQ(GetCursor(), warten);
    if (auto* h = dynamic_cast<HEADLESS_BACKEND*>(backend_.get())) {
        EXPECT_EQ(h->mauszeiger(), IDC_WAIT);
    }
    int hx = 0, hy = 0;
    const uint8_t* pixel = nullptr;
    ASSERT_TRUE(hole_mauszeiger_bild(9201, &hx, &hy, &pixel));
    EXPECT_EQ(hx, 3);
    EXPECT_EQ(pixel[0], 1);
    EXPECT_FALSE(hole_mauszeiger_bild(IDC_WAIT, &hx, &hy, &pixel));

    RECT r{1, 2, 3, 4};
    ClipCursor(&r);
    RECT k;
    EXPECT_TRUE(hole_cursor_klemme(&k));
    EXPECT_EQ(k.bottom, 4);
    ClipCursor(nullptr);
    EXPECT_FALSE(hole_cursor_klemme(&k));
}

// A window may choose the cursor before each move over it; any other shows
// the arrow, and a captured mouse keeps the cursor it has.
class ZEIGER_FENSTER : public CWnd {
public:
    HCURSOR zeiger = nullptr;
    LRESULT WindowProc(UINT n, WPARAM w, LPARAM l) override {
        if (n == WM_SETCURSOR) {
            SetCursor(zeiger);
            return TRUE;
        }
        return CWnd::WindowProc(n, w, l);
    }
};

TEST_F(NachrichtenTest, FensterWaehltDenMauszeigerVorJederBewegung) {
    uint8_t bild[32 * 32] = {};
    registriere_mauszeiger(9301, 0, 0, bild);
    ZEIGER_FENSTER eigen;
    eigen.zeiger = LoadCursor(AfxGetResourceHandle(), 9301);
    ASSERT_TRUE(eigen.CreateEx(0, nullptr, "eigen", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    CWnd schlicht;
    ASSERT_TRUE(schlicht.CreateEx(0, nullptr, "schlicht", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, nullptr));
    ASSERT_TRUE(nachrichten());
    const HCURSOR pfeil = LoadCursor(nullptr, IDC_ARROW);
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 10, 10));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetCursor(), eigen.zeiger);
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 210, 10));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetCursor(), pfeil);
    schlicht.SetCapture();
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 10, 10));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(GetCursor(), pfeil) << "a captured mouse keeps its cursor";
    ReleaseCapture();
}

// A held pointer cannot leave its rectangle: moves and clicks beyond it
// happen at its nearest point, so only the window it lies on hears them;
// a placed pointer is clamped the same way and its window hears a move.
TEST_F(NachrichtenTest, GehaltenerZeigerBleibtImRechteckUndWirdGesetzt) {
    TEST_FENSTER haupt("haupt"), popup("popup");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(popup.erzeuge(WS_POPUP | WS_VISIBLE, 200, 150, 100, 80, &haupt));
    ASSERT_TRUE(nachrichten());
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 20, 30));
    ASSERT_TRUE(nachrichten());
    const RECT r{200, 150, 300, 230};
    ClipCursor(&r);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 200) << "pulled inside at once";
    EXPECT_EQ(p.y, 150);
    RECT k;
    GetClipCursor(&k);
    EXPECT_EQ(k.right, 300);
    EXPECT_EQ(k.bottom, 230);
    ASSERT_TRUE(nachrichten());  // a backend with a real pointer reports it where it was put

    protokoll().clear();
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 50, 400));
    verarbeite_eingabe(maus(EINGABE::KNOPF_LOSGELASSEN, 50, 400));
    verarbeite_eingabe(maus(EINGABE::MAUS_BEWEGT, 639, 10));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(),
              (Liste{"popup ldown 0,79 " + std::to_string(MK_LBUTTON), "popup lup 0,79 0", "popup move 99,0 0"}));

    // Placed inside, or at the nearest point when asked for one outside.
    protokoll().clear();
    SetCursorPos(250, 190);
    ASSERT_TRUE(nachrichten());
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 250);
    EXPECT_EQ(p.y, 190);
    EXPECT_EQ(eintraege("popup move").back(), "popup move 50,40 0");
    SetCursorPos(5, 470);
    ASSERT_TRUE(nachrichten());
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 229);
    EXPECT_TRUE(eintraege("haupt").empty());

    // Freed, the pointer reaches the whole screen again.
    ClipCursor(nullptr);
    GetClipCursor(&k);
    EXPECT_EQ(k.right, 640);
    EXPECT_EQ(k.bottom, 480);
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 50, 400));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(eintraege("haupt ldown"), (Liste{"haupt ldown 50,400 " + std::to_string(MK_LBUTTON)}));
}

// The close box and Alt+F4 ask the main window to close through the system
// command SC_CLOSE; unhandled, it closes the window. F4 alone is a key.
TEST_F(NachrichtenTest, SchliessknopfUndAltF4SchliessenUeberDenSystembefehl) {
    TEST_FENSTER haupt("haupt");
    haupt.bei_close = [] {};  // stays open, so that each close can be counted
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    app_.m_pMainWnd = &haupt;
    ASSERT_TRUE(nachrichten());
    protokoll().clear();
    EINGABE schliessen;
    schliessen.art = EINGABE::SCHLIESSEN;
    verarbeite_eingabe(schliessen);
    ASSERT_TRUE(nachrichten());
    EINGABE f4;
    f4.art = EINGABE::TASTE_GEDRUECKT;
    f4.taste = VK_F1 + 3;
    f4.alt = true;
    verarbeite_eingabe(f4);
    f4.art = EINGABE::TASTE_LOSGELASSEN;
    verarbeite_eingabe(f4);
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"haupt close", "haupt close"}));
    protokoll().clear();
    f4.art = EINGABE::TASTE_GEDRUECKT;
    f4.alt = false;
    verarbeite_eingabe(f4);
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"haupt keydown 115"}));
    app_.m_pMainWnd = nullptr;
}
