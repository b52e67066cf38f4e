// Windows: creation and destruction, handles, rectangles, z-order and the
// paint model with its invalidation.
#include "fenster_hilfe.h"

using FensterTest = PLATTFORM_TEST;

TEST_F(FensterTest, ZerstoerungErstKinderDannFensterUndHandlesBleibenTot) {
    auto* haupt = new TEST_FENSTER("haupt");
    auto* kind1 = new TEST_FENSTER("kind1");
    auto* kind2 = new TEST_FENSTER("kind2");
    kind1->nach_ende_loeschen = true;  // deletes itself, as the game's buttons do
    ASSERT_TRUE(haupt->erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(kind1->erzeuge(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, haupt));
    ASSERT_TRUE(kind2->erzeuge(WS_CHILD | WS_VISIBLE, 70, 10, 50, 50, haupt));
    HWND h = haupt->m_hWnd, h1 = kind1->m_hWnd, h2 = kind2->m_hWnd;
    EXPECT_NE(h, h1);
    EXPECT_NE(h1, h2);
    EXPECT_EQ(CWnd::FromHandle(h1), kind1);
    EXPECT_EQ(kind1->GetParent(), haupt);
    // The children from the top down: the one made last lies on top.
    EXPECT_EQ(GetWindow(h, GW_CHILD), h2);
    EXPECT_EQ(GetWindow(h2, GW_HWNDNEXT), h1);
    EXPECT_EQ(GetWindow(h1, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(h1, GW_CHILD), nullptr);

    protokoll().clear();
    haupt->DestroyWindow();
    EXPECT_EQ(protokoll(), (Liste{"kind1 destroy", "kind1 ncdestroy", "kind2 destroy", "kind2 ncdestroy",
                                  "haupt destroy", "haupt ncdestroy"}));
    delete haupt;
    for (HWND x : {h, h1, h2}) {
        EXPECT_FALSE(IsWindow(x));
        EXPECT_EQ(CWnd::FromHandle(x), nullptr);
        EXPECT_EQ(SendMessage(x, WM_USER + 1, 0, 0), 0);
        EXPECT_FALSE(PostMessage(x, WM_USER + 1, 0, 0));
    }
    EXPECT_EQ(kind2->m_hWnd, nullptr);

    // Deleting the object destroys its window; the children, whole objects
    // still, hear of it.
    auto* eltern = new TEST_FENSTER("eltern");
    TEST_FENSTER kind("kind");
    ASSERT_TRUE(eltern->erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(kind.erzeuge(WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, eltern));
    HWND he = eltern->m_hWnd;
    protokoll().clear();
    delete eltern;
    EXPECT_EQ(protokoll(), (Liste{"kind destroy", "kind ncdestroy"}));
    EXPECT_FALSE(IsWindow(he));
    EXPECT_EQ(kind.m_hWnd, nullptr);

    // A handle is never given out twice, so the stale ones stay dead.
    TEST_FENSTER neu("neu");
    ASSERT_TRUE(neu.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    for (HWND x : {h, h1, h2})
        EXPECT_NE(neu.m_hWnd, x);
    delete kind2;
}

TEST_F(FensterTest, CreateMitMinusEinsScheitertUndDestroyWindowLaesstObjekt) {
    TEST_FENSTER f("f");
    f.bei_create = [] { return -1; };
    EXPECT_FALSE(f.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr));
    EXPECT_EQ(f.m_hWnd, nullptr);
    EXPECT_EQ(protokoll(), (Liste{"f create f", "f destroy", "f ncdestroy"}));

    TEST_FENSTER g("g");
    ASSERT_TRUE(g.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
    EXPECT_TRUE(g.DestroyWindow());
    EXPECT_FALSE(g.DestroyWindow());
    // The object can make a new window afterwards.
    EXPECT_TRUE(g.erzeuge(WS_POPUP, 0, 0, 10, 10, nullptr));
}

TEST_F(FensterTest, RechteckeKinderRelativBesesseneInBildschirmkoordinaten) {
    TEST_FENSTER haupt("haupt"), karte("karte"), knopf("knopf"), panel("panel");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, WS_EX_TOPMOST));
    ASSERT_TRUE(karte.erzeuge(WS_POPUP | WS_CHILD | WS_VISIBLE, 162, 0, 478, 480, &haupt, WS_EX_TOPMOST));
    ASSERT_TRUE(knopf.erzeuge(WS_CHILD | WS_VISIBLE, 20, 30, 40, 10, &karte));
    // Owned by the map view, yet placed on the screen: left of its owner.
    ASSERT_TRUE(panel.erzeuge(WS_POPUP | WS_CHILD | WS_VISIBLE, 0, 0, 162, 480, &karte, WS_EX_TOPMOST));

    RECT r;
    knopf.GetWindowRect(&r);
    EXPECT_EQ(r.left, 182);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 222);
    knopf.GetClientRect(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 10);
    panel.GetWindowRect(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 162);
    EXPECT_EQ(panel.GetParent(), &karte);
    // An owned pop-up is no child of its owner.
    EXPECT_EQ(GetWindow(karte.m_hWnd, GW_CHILD), knopf.m_hWnd);
    EXPECT_EQ(GetWindow(knopf.m_hWnd, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(panel.m_hWnd, GW_HWNDNEXT), nullptr);

    POINT p{5, 5};
    knopf.ClientToScreen(&p);
    EXPECT_EQ(p.x, 187);
    EXPECT_EQ(p.y, 35);
    knopf.ScreenToClient(&p);
    EXPECT_EQ(p.x, 5);

    EXPECT_EQ(fenster_an_punkt(190, 35), knopf.m_hWnd);
    EXPECT_EQ(fenster_an_punkt(50, 50), panel.m_hWnd);
    EXPECT_EQ(fenster_an_punkt(300, 300), karte.m_hWnd);

    // Hiding the map view hides its children, but not the window it owns.
    karte.ShowWindow(SW_HIDE);
    EXPECT_FALSE(knopf.IsWindowVisible());
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_EQ(fenster_an_punkt(190, 35), haupt.m_hWnd);
    POINT u;
    RECT clip;
    ASSERT_TRUE(fenster_zeichenbereich(knopf.m_hWnd, &u, &clip));
    EXPECT_EQ(clip.right - clip.left, 0);

    karte.ShowWindow(SW_SHOW);
    knopf.MoveWindow(470, 0, 40, 10);  // sticks out of the map view on the right
    ASSERT_TRUE(fenster_zeichenbereich(knopf.m_hWnd, &u, &clip));
    EXPECT_EQ(u.x, 632);
    EXPECT_EQ(clip.left, 632);
    EXPECT_EQ(clip.right, 640);
}

TEST_F(FensterTest, ZReihenfolgeMitTopmostUndSetWindowPos) {
    TEST_FENSTER fest("fest"), a("a"), b("b");
    ASSERT_TRUE(fest.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, WS_EX_TOPMOST));
    ASSERT_TRUE(a.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    // A later plain window stays beneath the topmost one.
    EXPECT_EQ(fenster_an_punkt(10, 10), fest.m_hWnd);
    ASSERT_TRUE(b.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
    EXPECT_EQ(fenster_an_punkt(10, 10), fest.m_hWnd);

    fest.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(fenster_an_punkt(10, 10), b.m_hWnd);
    a.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(fenster_an_punkt(10, 10), a.m_hWnd);
    fest.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(fenster_an_punkt(10, 10), fest.m_hWnd);
    a.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(fenster_an_punkt(10, 10), fest.m_hWnd);

    // Children: the later one lies above; a sibling handle places beneath it.
    TEST_FENSTER k1("k1"), k2("k2");
    ASSERT_TRUE(k1.erzeuge(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, &fest));
    ASSERT_TRUE(k2.erzeuge(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, &fest));
    EXPECT_EQ(fenster_an_punkt(10, 10), k2.m_hWnd);
    k2.SetWindowPos(k1.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(fenster_an_punkt(10, 10), k1.m_hWnd);
    k1.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(fenster_an_punkt(10, 10), k2.m_hWnd);
}

TEST_F(FensterTest, PaintElternVorKindernNachGeposteten) {
    TEST_FENSTER haupt("haupt"), kind("kind");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(kind.erzeuge(WS_CHILD | WS_VISIBLE, 100, 100, 50, 40, &haupt));
    kind.PostMessage(WM_USER + 3);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"kind user 3 0", "haupt paint 0,0,640,480", "kind paint 0,0,50,40"}));

    // Nothing invalid: no paint.
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());

    // The parent's repaint covers the child, so the child paints after it,
    // for the part that was covered.
    RECT r{90, 90, 120, 120};
    haupt.InvalidateRect(&r);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"haupt paint 90,90,120,120", "kind paint 0,0,20,20"}));

    // A child's own invalidation leaves the parent alone; the region is the
    // bounding rectangle of what was invalidated.
    RECT a{1, 2, 5, 6}, b{10, 20, 12, 22};
    kind.InvalidateRect(&a);
    kind.InvalidateRect(&b);
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"kind paint 1,2,12,22"}));
}

TEST_F(FensterTest, VerdecktesWirdBeimVerstecken_VerschiebenUndZerstoerenNeuGemalt) {
    TEST_FENSTER haupt("haupt"), oben("oben"), unbeteiligt("unbeteiligt");
    ASSERT_TRUE(haupt.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(unbeteiligt.erzeuge(WS_CHILD | WS_VISIBLE, 500, 400, 20, 20, &haupt));
    auto* pop = new TEST_FENSTER("pop");
    ASSERT_TRUE(pop->erzeuge(WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, &haupt));
    ASSERT_TRUE(nachrichten());

    struct Fall {
        const char* was;
        std::function<void()> tun;
        Liste erwartet;
    };
    const Fall faelle[] = {
        {"hide", [&] { pop->ShowWindow(SW_HIDE); }, {"haupt paint 100,50,300,150"}},
        {"show", [&] { pop->ShowWindow(SW_SHOW); }, {"pop paint 0,0,200,100"}},
        {"move", [&] { pop->MoveWindow(110, 60, 200, 100); }, {"haupt paint 100,50,300,150", "pop paint 0,0,200,100"}},
        {"destroy", [&] { pop->DestroyWindow(); }, {"pop destroy", "pop ncdestroy", "haupt paint 110,60,310,160"}},
    };
    for (const Fall& f : faelle) {
        protokoll().clear();
        f.tun();
        ASSERT_TRUE(nachrichten());
        EXPECT_EQ(protokoll(), f.erwartet) << f.was;
    }
    delete pop;
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(eintraege("unbeteiligt").empty());
}

TEST_F(FensterTest, VersteckteFensterMalenNichtUndUpdateWindowMaltSofort) {
    TEST_FENSTER f("f");
    ASSERT_TRUE(f.erzeuge(WS_POPUP, 0, 0, 30, 30, nullptr));
    f.Invalidate();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(eintraege("f paint").empty());
    EXPECT_FALSE(f.IsWindowVisible());

    f.ShowWindow(SW_SHOW);
    protokoll().clear();
    f.UpdateWindow();
    EXPECT_EQ(protokoll(), (Liste{"f paint 0,0,30,30"}));
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());

    // Validating a band that spans the region shrinks it.
    RECT ganz{0, 0, 30, 30}, band{0, 0, 30, 10};
    f.InvalidateRect(&ganz);
    f.ValidateRect(&band);
    RECT r;
    ASSERT_TRUE(fenster_ungueltiger_bereich(f.m_hWnd, &r));
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.bottom, 30);
}

TEST_F(FensterTest, PaintOhneValidierenHaeltDieSchleifeNichtAuf) {
    TEST_FENSTER f("f");
    int malen = 0;
    f.bei_paint = [&] {
        ++malen;
        f.Invalidate();  // keeps invalidating itself
    };
    ASSERT_TRUE(f.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, nullptr));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(malen, 1);
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(malen, 2);

    TEST_FENSTER g("g");
    g.bei_paint = [] {};  // paints without validating
    ASSERT_TRUE(g.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, nullptr));
    f.bei_paint = [] {};
    ASSERT_TRUE(nachrichten());
    protokoll().clear();
    ASSERT_TRUE(nachrichten());
    EXPECT_TRUE(protokoll().empty());
}

// A window with a border keeps a one-pixel frame: its client area is two
// pixels narrower and lower and starts one pixel in, for drawing and for
// the mouse alike.
TEST_F(FensterTest, RandVerkleinertDenClientbereich) {
    TEST_FENSTER unter("unter"), f("rand");
    ASSERT_TRUE(unter.erzeuge(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr));
    ASSERT_TRUE(f.erzeuge(WS_POPUP | WS_VISIBLE | WS_BORDER, 10, 20, 100, 50, nullptr));
    RECT c, w;
    f.GetClientRect(&c);
    EXPECT_EQ(c.right, 98);
    EXPECT_EQ(c.bottom, 48);
    f.GetWindowRect(&w);
    EXPECT_EQ(w.left, 10);
    EXPECT_EQ(w.top, 20);
    EXPECT_EQ(w.right, 110);
    EXPECT_EQ(w.bottom, 70);
    POINT p{0, 0};
    f.ClientToScreen(&p);
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 21);
    // The frame is the window's own, but no client area: a click on it
    // reaches neither the window nor the one beneath.
    EXPECT_EQ(fenster_an_punkt(10, 20), f.m_hWnd);
    EXPECT_EQ(fenster_an_punkt(11, 21), f.m_hWnd);
    EXPECT_EQ(fenster_an_punkt(9, 20), unter.m_hWnd);
    ASSERT_TRUE(nachrichten());
    protokoll().clear();
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 10, 20));
    verarbeite_eingabe(maus(EINGABE::KNOPF_LOSGELASSEN, 109, 69));
    verarbeite_eingabe(maus(EINGABE::KNOPF_GEDRUECKT, 11, 21));
    ASSERT_TRUE(nachrichten());
    EXPECT_EQ(protokoll(), (Liste{"rand ldown 0,0 " + std::to_string(MK_LBUTTON)}));
}
