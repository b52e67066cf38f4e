// The edge zones: they lie over the map view's border without hiding its
// picture, take the mouse, step after 100 ms and then once a clock tick
// while the mouse rests in them, stop when it leaves (also when it leaves
// the game picture without a move, or a pop-up takes it), and page with the
// right button; corners step vertically first.
#include "kartenansicht_fixture.h"
#include "platform/intern.h"  // the loop stepped by hand: a pass, then every message

#include "mapview/scroll_zone.h"
#include "platform/backend.h"

#include <vector>

namespace {

// A map view that notes its scroll messages instead of scrolling.
class MERK_FELD : public ZAEHL_FELD {
public:
    std::vector<std::pair<UINT, WPARAM>> schritte;

protected:
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override {
        if (nachricht == WM_HSCROLL_KARTE || nachricht == WM_VSCROLL_KARTE) schritte.emplace_back(nachricht, w);
        return ZAEHL_FELD::WindowProc(nachricht, w, l);
    }
};

class Randzonen : public KartenansichtFixture {
protected:
    MERK_FELD& oeffne() {
        oeffne_spiel(1024, 768);
        flache_welt(2);
        auto feld = std::make_unique<MERK_FELD>();
        merk_ = feld.get();
        feld_ = merk_;
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER, std::move(feld));
        feld_->setze_ursprung_auf(128, 128);
        feld_->setze_scrollbereiche();
        alles_neu();
        feld_->aktualisiere_ansicht();
        return *merk_;
    }
    MERK_FELD* merk_ = nullptr;
};

constexpr WPARAM schritt(UINT code, uint32_t n) { return (static_cast<WPARAM>(n) << 16) | code; }

}  // namespace

TEST_F(Randzonen, LiegenUeberDemRandUndVerdeckenNichts) {
    MERK_FELD& v = oeffne();
    struct Fall {
        SCROLL_ZONE* zone;
        RECT lage;
    };
    const Fall faelle[] = {
        {v.rand_oben.get(), {182, 0, 1004, 20}},      {v.rand_unten.get(), {182, 748, 1004, 768}},
        {v.rand_links.get(), {162, 20, 182, 748}},    {v.rand_rechts.get(), {1004, 20, 1024, 748}},
        {v.ecke_oben_links.get(), {162, 0, 182, 20}}, {v.ecke_unten_rechts.get(), {1004, 748, 1024, 768}},
    };
    for (const Fall& c : faelle) {
        RECT r;
        c.zone->GetWindowRect(&r);
        EXPECT_EQ(r.left, c.lage.left);
        EXPECT_EQ(r.top, c.lage.top);
        EXPECT_EQ(r.right, c.lage.right);
        EXPECT_EQ(r.bottom, c.lage.bottom);
        EXPECT_TRUE(c.zone->IsWindowVisible());
        // The zone takes the mouse there ...
        EXPECT_EQ(fenster_an_punkt((c.lage.left + c.lage.right) / 2, (c.lage.top + c.lage.bottom) / 2),
                  c.zone->GetSafeHwnd());
    }
    // ... and the map's picture still reaches the screen under it.
    const BILDSCHIRM& b = hole_bildschirm();
    const int32_t x = 163 + 400, y = 1 + 5;  // under the top strip
    EXPECT_EQ(b.pixel[y * b.breite + x], spiel_daten->bild_puffer.pixel[(y - 1) * spiel_daten->puffer_breite + 400]);
}

TEST_F(Randzonen, SchrittfolgeBeimVerweilen) {
    MERK_FELD& v = oeffne();
    spiel_daten->Scrollspeed = 2;
    SCROLL_ZONE& z = *v.ecke_oben_rechts;
    setze_mausposition(POINT{1009, 5});
    z.OnMouseMove(0, POINT{5, 5});
    EXPECT_EQ(z.start_timer, TIMER_SCROLL_START);
    EXPECT_EQ(GetCapture(), z.GetSafeHwnd());
    EXPECT_TRUE(v.schritte.empty());
    // The delay: one step (vertical first), then the repeat runs.
    z.OnTimer(TIMER_SCROLL_START);
    using S = std::vector<std::pair<UINT, WPARAM>>;
    EXPECT_EQ(v.schritte, (S{{WM_VSCROLL_KARTE, schritt(0, 2)}, {WM_HSCROLL_KARTE, schritt(1, 2)}}));
    EXPECT_EQ(z.start_timer, 0u);
    EXPECT_EQ(z.takt_timer, TIMER_SCROLL_TAKT);
    z.OnTimer(TIMER_SCROLL_TAKT);
    EXPECT_EQ(v.schritte.size(), 4u);
    // Leaving stops both timers and lets the mouse go.
    z.OnMouseMove(0, POINT{-3, 5});
    EXPECT_EQ(z.start_timer, 0u);
    EXPECT_EQ(z.takt_timer, 0u);
    EXPECT_EQ(GetCapture(), nullptr);
    z.OnTimer(TIMER_SCROLL_TAKT);
    EXPECT_EQ(v.schritte.size(), 4u);
    // The right button pages, without the step count.
    v.schritte.clear();
    v.rand_links->OnRButtonDown(0, POINT{5, 5});
    EXPECT_EQ(v.schritte, (S{{WM_HSCROLL_KARTE, 2}}));
}

TEST_F(Randzonen, VerweilenScrolltHoechstensEinmalJeUhrtakt) {
    MERK_FELD& v = oeffne();
    spiel_daten->Scrollspeed = 1;
    const double u = v.ursprung_u;
    // Resting in the right strip through the platform's own timers, on the
    // headless clock one millisecond at a time.
    setze_mausposition(POINT{1014, 300});
    v.rand_rechts->OnMouseMove(0, POINT{10, 280});
    const auto warte = [&](int ms) {
        for (int i = 0; i < ms; ++i) {
            backend_.stelle_uhr_vor(1);
            MSG m;
            beginne_durchgang();
            while (nimm_nachricht(&m)) ::SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
        }
    };
    warte(99);
    EXPECT_EQ(v.ursprung_u, u) << "nothing before the delay is over";
    warte(1);
    EXPECT_EQ(v.ursprung_u, u + 1.0) << "the first step after 100 ms";
    // The repeat asks for 10 ms but runs at the clock tick: 18 steps a
    // second, not 100, so that a resting mouse stays in control.
    warte(1000);
    EXPECT_EQ(v.ursprung_u, u + 1.0 + 1000 / TIMER_KLEINSTE_PERIODE);
    EXPECT_EQ(1000 / TIMER_KLEINSTE_PERIODE, 18u);
}

TEST_F(Randzonen, KeinSchrittWennDerZeigerNichtMehrAufDerZoneRuht) {
    // Each case takes the pointer away without a move reaching the zone,
    // as a window system does: the zone hears of it only when it asks.
    struct Fall {
        const char* was;
        void (*weg)();
        bool zeiger_frei;  // a move into the zone may arm it again
    };
    const Fall faelle[] = {
        {"left the game picture (on the way to the close box)", [] { setze_maus_im_bild(false); }, false},
        {"held by a pop-up",
         [] {
             const RECT r{400, 300, 700, 500};
             ClipCursor(&r);
         },
         false},
        {"put elsewhere",
         [] {
             setze_mausposition(POINT{600, 300});
         },
         true},
    };
    for (const Fall& f : faelle) {
        MERK_FELD& v = oeffne();
        spiel_daten->Scrollspeed = 1;
        SCROLL_ZONE& z = *v.rand_oben;
        setze_mausposition(POINT{600, 10});
        z.OnMouseMove(0, POINT{418, 10});
        z.OnTimer(TIMER_SCROLL_START);
        ASSERT_EQ(v.schritte.size(), 1u) << f.was;
        f.weg();
        z.OnTimer(TIMER_SCROLL_TAKT);
        EXPECT_EQ(v.schritte.size(), 1u) << f.was;
        EXPECT_EQ(z.takt_timer, 0u) << f.was;
        EXPECT_EQ(z.start_timer, 0u) << f.was;
        EXPECT_EQ(GetCapture(), nullptr) << f.was;
        // Nor does the zone start again or page while the pointer is not free.
        z.OnMouseMove(0, POINT{418, 10});
        z.OnRButtonDown(0, POINT{418, 10});
        if (!f.zeiger_frei) {
            EXPECT_EQ(z.start_timer, 0u) << f.was;
            EXPECT_EQ(v.schritte.size(), 1u) << f.was;
        }
        ClipCursor(nullptr);
        setze_maus_im_bild(true);
        schliesse();
    }
}

TEST_F(Randzonen, EinZeigerAufDemBalkenNebenDemBildScrolltNicht) {
    // A window wider than the picture: a move on the bar beside it comes at
    // the picture's right edge, inside the right zone, but off the picture.
    MERK_FELD& v = oeffne();
    EINGABE e;
    e.art = EINGABE::MAUS_BEWEGT;
    e.x = 1023;
    e.y = 300;
    e.im_bild = false;
    verarbeite_eingabe(e);
    MSG m;
    while (nimm_nachricht(&m)) ::SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
    EXPECT_EQ(v.rand_rechts->start_timer, 0u);
    // The same point on the picture arms the zone.
    e.im_bild = true;
    verarbeite_eingabe(e);
    while (nimm_nachricht(&m)) ::SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
    EXPECT_EQ(v.rand_rechts->start_timer, TIMER_SCROLL_START);
}
