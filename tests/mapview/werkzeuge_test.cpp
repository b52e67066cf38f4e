// Clicks on the map per tool: what the pointer opens (the messages to the
// frame and the panel and the state they set), what the info tool shows,
// the zoom tool, the way tools' drags and releases, demolition, the
// editor's tools, and the cursor mark that follows the picked cell.
#include "schichten_fixture.h"

#include "app/nachrichten.h"
#include "app/statistik.h"
#include "bau/vorschau.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/markierung.h"
#include "panel/haupt_dialog.h"
#include "platform/system.h"
#include "rahmen/spiel_app.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

using NACHRICHT = std::pair<UINT, WPARAM>;

// A frame that notes the game's messages it is sent or posted.
class MERK_RAHMEN : public CWnd {
public:
    std::vector<NACHRICHT> erhalten;

protected:
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM) override {
        erhalten.emplace_back(WM_USER + n, w);
        return 0;
    }
};

// A panel that notes its messages and read-outs.
class MERK_DIALOG : public HAUPTDIALOG {
public:
    std::vector<NACHRICHT> erhalten;

protected:
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM) override {
        erhalten.emplace_back(WM_USER + n, w);
        return 0;
    }
};

class Werkzeuge : public SchichtenFixture {
protected:
    void SetUp() override {
        SchichtenFixture::SetUp();
        // The view again, now with a window over a frame that notes its messages.
        umgebung_.schliesse_ansicht();
        dialog_ = new MERK_DIALOG();
        haupt_dialog = dialog_;
        rahmen_.CreateEx(0, nullptr, "haupt", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr);
        spiel_feld = new SPIEL_FELD();
        spiel_feld->erzeuge(0, RECT{0, 0, 0, 0}, &rahmen_);
        dialog_->CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 162, 768, spiel_feld->GetSafeHwnd());
        d().kasse[0] = 1000000;
        baue_fixture();
        zeichne(1);
    }
    void TearDown() override {
        loesche_alle_fahrzeuge();
        delete spiel_feld;
        spiel_feld = nullptr;
        delete dialog_;
        haupt_dialog = nullptr;
        dialog_ = nullptr;
        rahmen_.DestroyWindow();
        SchichtenFixture::TearDown();
    }

    // The client point at the middle of a cell; the mouse is put there too.
    POINT punkt(int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        EXPECT_TRUE(feld().feld_mitte(x, y, px, py)) << x << " " << y;
        POINT p{px, py};
        POINT s = p;
        feld().ClientToScreen(&s);
        setze_mausposition(s);
        return p;
    }
    void klick(int32_t x, int32_t y, UINT tasten = MK_LBUTTON) {
        const POINT p = punkt(x, y);
        feld().OnLButtonDown(tasten, p);
        feld().OnLButtonUp(0, p);
    }
    // The messages the frame got, posted ones included.
    std::vector<NACHRICHT> rahmen_nachrichten() {
        MSG m;
        while (PeekMessage(&m, rahmen_.GetSafeHwnd(), 0, 0, PM_REMOVE))
            rahmen_.SendMessage(m.message, m.wParam, m.lParam);
        std::vector<NACHRICHT> n = std::move(rahmen_.erhalten);
        rahmen_.erhalten.clear();
        return n;
    }
    FAHRZEUG* fahrzeug_bei(int32_t x, int32_t y, int32_t id) {
        FAHRZEUG* f = new FAHRZEUG();
        f->typ = FAHRZEUGTYP_LKW;
        f->id = id;
        f->x = static_cast<uint8_t>(x);
        f->y = static_cast<uint8_t>(y);
        const POINT p = punkt(x, y);
        f->bild_links = p.x - 6;
        f->bild_rechts = p.x + 6;
        f->bild_oben = p.y - 10;
        f->bild_unten = p.y + 4;
        FAHRZEUG_LISTE* e = new FAHRZEUG_LISTE();
        e->fahrzeug = f;
        e->naechster = fahrzeug_liste;
        fahrzeug_liste = e;
        return f;
    }

    MERK_RAHMEN rahmen_;
    MERK_DIALOG* dialog_ = nullptr;
    // The application object for a test that runs a pass of the main loop;
    // made only there, it goes after the world is taken down, which its
    // destructor would otherwise do.
    std::optional<SPIEL_APP> app_;
};

}  // namespace

TEST_F(Werkzeuge, ZeigerOeffnetWasGeklicktWurde) {
    feld().werkzeug = WERKZEUG_ZEIGER;
    // A warehouse and a mine of the player beside the fixture.
    baue(20, 110, 100);
    baue(10, 110, 104);
    struct Fall {
        int32_t x, y;
        std::vector<NACHRICHT> rahmen, panel;
    };
    const Fall faelle[] = {
        {101, 103, {{WM_PRODUKTION_AUF, 0}}, {}},  // jewellery factory
        {105, 103, {{WM_VERKAUF_AUF, 0}}, {}},     // shop
        {110, 100, {{WM_LAGERHALLE_AUF, 0}}, {}},  // warehouse
        {111, 105, {}, {{WM_ROHSTOFF_AUF, 0}}},    // mine
        {105, 105, {}, {}},                        // town house
        {104, 101, {}, {}},                        // truck bay of company 1
        {107, 107, {}, {}},                        // open ground
    };
    for (const Fall& c : faelle) {
        dialog_->erhalten.clear();
        klick(c.x, c.y);
        EXPECT_EQ(rahmen_nachrichten(), c.rahmen) << c.x << " " << c.y;
        EXPECT_EQ(dialog_->erhalten, c.panel) << c.x << " " << c.y;
    }
    // A free bay of the player's own truck terminal opens the truck purchase.
    baue(0, 108, 108);
    d().halt_gewaehlt = 0;
    klick(108, 108);
    EXPECT_EQ(rahmen_nachrichten(), (std::vector<NACHRICHT>{{WM_FAHRZEUG_KAUF_LKW_AUF, 0}}));
    EXPECT_EQ(d().halt_gewaehlt, 1);
    // With a truck on the bay nothing opens.
    f(108, 108).setze(feld_bits::belegt, 1);
    klick(108, 108);
    EXPECT_TRUE(rahmen_nachrichten().empty());
}

TEST_F(Werkzeuge, ZeigerAufFahrzeugFordertSeinenFahrplanAn) {
    feld().werkzeug = WERKZEUG_ZEIGER;
    // A truck standing in front of the factory: its timetable, named by its
    // id, and not the factory's production screen under it too.
    FAHRZEUG* lkw = fahrzeug_bei(101, 103, 17);
    d().halt_gewaehlt = 1;
    const POINT p = punkt(101, 103);
    feld().OnLButtonDown(MK_LBUTTON | MK_SHIFT, p);
    EXPECT_EQ(rahmen_nachrichten(), (std::vector<NACHRICHT>{{WM_FAHRPLAN_AUF, 17}}));
    EXPECT_EQ(d().umschalt_klick, 1);
    EXPECT_EQ(d().halt_gewaehlt, 0);
    // The right button starts and stops the player's vehicle.
    lkw->aktiv = 0;
    feld().OnRButtonDown(0, p);
    EXPECT_EQ(lkw->aktiv, 1);
    feld().OnRButtonDown(0, p);
    EXPECT_EQ(lkw->aktiv, 0);
    lkw->firma = 2;
    feld().OnRButtonDown(0, p);
    EXPECT_EQ(lkw->aktiv, 0);
}

// A vehicle that has just left its bay or platform still shows over it: a
// click on its picture opens its timetable alone, never the purchase of the
// bay that is free under it (the purchase would open over the timetable and
// take the model change's price for it). Without the vehicle the free bay
// opens the purchase.
TEST_F(Werkzeuge, ZeigerAufFahrzeugUeberFreierBuchtOeffnetNurDenFahrplan) {
    feld().werkzeug = WERKZEUG_ZEIGER;
    baue(0, 108, 108);
    baue(4, 110, 106);
    f(110, 106).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    struct Fall {
        const char* was;
        int32_t x, y;
        UINT kauf;
    };
    const Fall faelle[] = {
        {"a free truck bay", 108, 108, WM_FAHRZEUG_KAUF_LKW_AUF},
        {"a free platform with track", 110, 106, WM_FAHRZEUG_KAUF_AUF},
    };
    for (const Fall& c : faelle) {
        klick(c.x, c.y);
        EXPECT_EQ(rahmen_nachrichten(), (std::vector<NACHRICHT>{{c.kauf, KAUF_AUF_DER_KARTE}})) << c.was;
        fahrzeug_bei(c.x, c.y, 23);
        d().halt_gewaehlt = 1;
        klick(c.x, c.y);
        EXPECT_EQ(rahmen_nachrichten(), (std::vector<NACHRICHT>{{WM_FAHRPLAN_AUF, 23}})) << c.was;
        EXPECT_EQ(d().halt_gewaehlt, 0) << c.was;
        loesche_alle_fahrzeuge();
    }
}

TEST_F(Werkzeuge, InfoZeigtDieSeiteDesFeldes) {
    feld().werkzeug = WERKZEUG_INFO;
    struct Fall {
        int32_t x, y, seite;
    };
    const Fall faelle[] = {
        {103, 101, 22},  // town street
        {100, 105, 23},  // the player's bridge ramp road
        {101, 103, 12},  // jewellery factory
        {105, 103, 24},  // toy shop
        {104, 101, 16},  // truck terminal
        {105, 105, 21},  // town house
        {107, 107, 0},   // open ground
    };
    for (const Fall& c : faelle) {
        klick(c.x, c.y);
        EXPECT_EQ(d().info_anzeige, c.seite) << c.x << " " << c.y;
        if (c.seite != 0) {
            EXPECT_EQ(dialog_->info_x, c.x);
            EXPECT_EQ(dialog_->info_y, c.y);
        }
        EXPECT_EQ(dialog_->erhalten.back(), (NACHRICHT{WM_INFO_AKTUALISIEREN, 0}));
    }
    // A vehicle on its cell is shown instead, and marked as shown.
    FAHRZEUG* lkw = fahrzeug_bei(107, 107, 3);
    f(107, 107).setze(feld_bits::belegt, 1);
    klick(107, 107);
    EXPECT_EQ(d().info_anzeige, 20);
    EXPECT_EQ(dialog_->info_fahrzeug, lkw);
    EXPECT_EQ(lkw->angezeigt, 1);
    klick(103, 101);
    EXPECT_EQ(lkw->angezeigt, 0);
    // The info tool's release keeps the marks it left.
    markierung->markiere_rechteck(100, 100, 101, 101, 2);
    klick(103, 101);
    EXPECT_EQ(f(100, 100).lies(feld_bits::cursor), 2u);
}

TEST_F(Werkzeuge, ZoomZentriertAufDemFeld) {
    feld().werkzeug = WERKZEUG_ZOOM;
    d().zoom_ziel = 4;
    klick(103, 103);
    EXPECT_EQ(feld().zoom, 4);
    int32_t x = 0, y = 0;
    feld().hole_anker(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(103, 103));
    // A target of 16 or more is the overview's own business.
    d().zoom_ziel = 16;
    klick(103, 103);
    EXPECT_EQ(feld().zoom, 4);
    // A target the view cannot draw changes nothing, not even the middle.
    for (int32_t ziel : {0, 3, 8, -1}) {
        d().zoom_ziel = ziel;
        klick(110, 110);
        EXPECT_EQ(feld().zoom, 4) << ziel;
        feld().hole_anker(x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(103, 103)) << ziel;
    }
}

TEST_F(Werkzeuge, WegeZiehenUndLoslassen) {
    feld().werkzeug = WERKZEUG_STRASSE;
    wege_netz->setze_wegtyp(WEGTYP_ASPHALTSTRASSE - 1);
    // A release without a drag lays nothing, even after a preview.
    feld().waehle_feld(0, punkt(107, 107).x, punkt(107, 107).y);
    zeige_wegvorschau(107, 107, 107, 109);
    const int64_t vorher = d().kasse[0];
    feld().OnLButtonUp(0, punkt(107, 109));
    EXPECT_EQ(f(107, 108).lies(feld_bits::wegtyp), 0u);
    EXPECT_EQ(d().kasse[0], vorher);
    // A drag there and back to its start: the preview shows what laying costs.
    const POINT a = punkt(107, 107), b = punkt(108, 107);
    feld().waehle_feld(0, a.x, a.y);
    feld().OnLButtonDown(MK_LBUTTON, a);
    feld().waehle_feld(MK_LBUTTON, b.x, b.y);
    feld().waehle_feld(MK_LBUTTON, a.x, a.y);
    const int32_t vorschau = markierung->kosten;
    feld().OnLButtonUp(0, a);
    EXPECT_EQ(vorher - d().kasse[0], vorschau);
    // A real drag lays its cells at the kind's price.
    const POINT c = punkt(108, 110);
    feld().waehle_feld(0, b.x, b.y);
    feld().OnLButtonDown(MK_LBUTTON, b);
    feld().waehle_feld(MK_LBUTTON, c.x, c.y);
    const int64_t vor_zug = d().kasse[0];
    const int32_t preis = markierung->kosten;
    feld().OnLButtonUp(0, c);
    EXPECT_EQ(f(108, 109).lies(feld_bits::wegtyp), static_cast<uint32_t>(WEGTYP_ASPHALTSTRASSE));
    EXPECT_EQ(vor_zug - d().kasse[0], preis);
    EXPECT_EQ(feld().ziehstart_x, -1);
    // With Shift held the drag shows no preview.
    markierung->kosten = 12345;
    feld().OnLButtonDown(MK_LBUTTON, c);
    feld().waehle_feld(MK_LBUTTON | MK_SHIFT, b.x, b.y);
    EXPECT_EQ(markierung->kosten, 12345);
}

TEST_F(Werkzeuge, DieVorschauFolgtFahrzeugenAufDerGezogenenRoute) {
    // The preview priced a route; then a truck drove onto one of its cells
    // (a junction it crosses) while the button was still held. A release now
    // would lay nothing, so the price and the route's marks go at once, and
    // come back when the truck has gone.
    feld().werkzeug = WERKZEUG_STRASSE;
    wege_netz->setze_wegtyp(WEGTYP_ASPHALTSTRASSE - 1);
    const POINT a = punkt(107, 107), b = punkt(107, 110);
    feld().waehle_feld(0, a.x, a.y);
    feld().OnLButtonDown(MK_LBUTTON, a);
    feld().waehle_feld(MK_LBUTTON, b.x, b.y);
    const int32_t preis = markierung->kosten;
    ASSERT_GT(preis, 0);
    feld().pruefe_wegvorschau();
    EXPECT_EQ(markierung->kosten, preis) << "a free route keeps its preview";
    const auto route_markiert = [&] {
        std::vector<uint32_t> m;
        for (int32_t y = 107; y <= 110; ++y) m.push_back(f(107, y).lies(feld_bits::cursor));
        return m;
    };
    // The frame's idle pass asks again after the vehicles moved; here it
    // finds nothing else due.
    SPIEL_APP& app = app_.emplace();
    const auto leerlauf = [&] {
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d().tick_uhr, &d().bild_uhr, &d().animations_uhr, &d().gegner_uhr}) u->zuletzt = jetzt;
        app.OnIdle(0);
    };
    f(107, 109).setze(feld_bits::belegt, 1);
    leerlauf();
    EXPECT_EQ(markierung->kosten, 0);
    EXPECT_EQ(route_markiert(), (std::vector<uint32_t>{1, 0, 0, 0})) << "the start alone, as for any refused route";
    // A release while the truck stands there lays and charges nothing.
    {
        const int64_t vorher = d().kasse[0];
        wege_netz->baue_strasse(107, 107, 107, 110);
        EXPECT_EQ(d().kasse[0], vorher);
        EXPECT_EQ(f(107, 108).lies(feld_bits::wegtyp), 0u);
    }
    // The drag again, and the truck drives on before the release.
    feld().waehle_feld(MK_LBUTTON, a.x, a.y);
    feld().waehle_feld(MK_LBUTTON, b.x, b.y);
    feld().pruefe_wegvorschau();
    EXPECT_EQ(markierung->kosten, 0);
    f(107, 109).setze(feld_bits::belegt, 0);
    leerlauf();
    EXPECT_EQ(markierung->kosten, preis);
    EXPECT_EQ(route_markiert(), (std::vector<uint32_t>{1, 1, 1, 1}));
    const int64_t vorher = d().kasse[0];
    feld().OnLButtonUp(0, b);
    EXPECT_EQ(vorher - d().kasse[0], preis);
    for (int32_t y = 108; y <= 110; ++y)
        EXPECT_EQ(f(107, y).lies(feld_bits::wegtyp), static_cast<uint32_t>(WEGTYP_ASPHALTSTRASSE)) << y;
}

TEST_F(Werkzeuge, BundesstrasseImEditorKostetNichts) {
    d().spielmodus = MODUS_EDITOR;
    feld().werkzeug = WERKZEUG_STRASSE;
    wege_netz->setze_wegtyp(WEGTYP_BUNDESSTRASSE - 1);
    const POINT a = punkt(108, 98), b = punkt(108, 101);
    feld().waehle_feld(0, a.x, a.y);
    feld().OnLButtonDown(MK_LBUTTON, a);
    feld().waehle_feld(MK_LBUTTON, b.x, b.y);
    const int64_t vorher = d().kasse[0];
    feld().OnLButtonUp(0, b);
    for (int32_t y = 98; y <= 101; ++y)
        EXPECT_EQ(f(108, y).lies(feld_bits::wegtyp), static_cast<uint32_t>(WEGTYP_BUNDESSTRASSE)) << y;
    EXPECT_EQ(d().kasse[0], vorher);
}

TEST_F(Werkzeuge, StadtwerkzeugDesEditors) {
    d().spielmodus = MODUS_EDITOR;
    feld().werkzeug = WERKZEUG_STADT;
    d().gelaende_geaendert = d().objekte_geaendert = 0;
    // Founding picks the clicked cell and redraws both layers; the right
    // button on a town cell removes that town.
    klick(112, 112);
    EXPECT_EQ(std::make_pair(feld().feld_x, feld().feld_y), std::make_pair(112, 112));
    EXPECT_EQ(feld().ziehstart_x, -1);
    feld().feld_x = 105;
    feld().feld_y = 105;
    feld().OnRButtonDown(0, punkt(105, 105));
    EXPECT_EQ(d().gelaende_geaendert, 0);  // the update cleared what it redrew
}

TEST_F(Werkzeuge, AbrissJeFeld) {
    feld().werkzeug = WERKZEUG_ABREISSEN;
    // Trees go free of charge.
    const int64_t vorher = d().kasse[0];
    klick(100, 100);
    EXPECT_EQ(f(100, 100).lies(feld_bits::baum), 0u);
    EXPECT_EQ(d().kasse[0], vorher);
    // A town house in a game costs its class's inhabitants times 1000 and
    // may drive the cash below zero.
    d().kasse[0] = 100;
    const int32_t haus = static_cast<int32_t>(f(105, 104).stadtb());
    const int32_t klasse = stamm_daten->hole_klasse(haus);
    klick(105, 104);
    EXPECT_EQ(f(105, 104).stadtb(), 0u);
    EXPECT_EQ(f(105, 104).lies(feld_bits::stadtnum), 1u);
    EXPECT_EQ(d().kasse[0], 100 - d().klassen_einw[klasse] * 1000);
    EXPECT_EQ(statistik_daten.abriss_kosten[0][1], d().klassen_einw[klasse] * 1000);
    // A mine stays outside the editor and goes in it.
    const int32_t mine = baue(10, 110, 104);
    klick(110, 104);
    EXPECT_NE(gebaeude_tabelle->eintraege[mine], nullptr);
    d().spielmodus = MODUS_EDITOR;
    klick(110, 104);
    EXPECT_EQ(gebaeude_tabelle->eintraege[mine], nullptr);
    d().spielmodus = MODUS_FREIES_SPIEL;
    // Another company's truck terminal and the culture house stay.
    klick(104, 101);
    EXPECT_EQ(f(104, 101).lies(feld_bits::gebaeude), 1u);
    const int32_t kultur = baue(27, 112, 100);
    klick(112, 100);
    EXPECT_NE(gebaeude_tabelle->eintraege[kultur], nullptr);
    // A road cell of the player goes.
    klick(100, 105);
    EXPECT_EQ(f(101, 105).lies(feld_bits::bruecke), 0u);
}

TEST_F(Werkzeuge, CursormarkeFolgtDemFeld) {
    feld().werkzeug = WERKZEUG_HEBEN_SENKEN;
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        d().rotation = rotation;
        feld().setze_ursprung_auf(103, 103);
        feld().setze_scrollbereiche();
        markierung->loesche_markierungen();
        feld().altes_feld_x = feld().altes_feld_y = -1;
        const POINT p = punkt(107, 107);
        feld().waehle_feld(0, p.x, p.y);
        // The terrain tool picks the height point at the tile's top corner.
        static constexpr int32_t G[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        EXPECT_EQ(feld().feld_x, 107 + G[rotation][0]) << rotation;
        EXPECT_EQ(feld().feld_y, 107 + G[rotation][1]) << rotation;
        EXPECT_EQ(f(107, 107).lies(feld_bits::cursor), 1u) << rotation;
    }
}

TEST_F(Werkzeuge, GebaeudeVorschauUndBau) {
    feld().werkzeug = WERKZEUG_GEBAEUDE;
    // A rail terminal previewed at the map's corner: its catchment and its
    // direction marks stay on the map.
    d().gebaeude_auswahl = 6;
    d().ausrichtung = 3;
    feld().setze_ursprung_auf(12, 12);
    feld().setze_scrollbereiche();
    feld().altes_feld_x = feld().altes_feld_y = -1;
    feld().feld_x = feld().feld_y = 0;
    const POINT ecke = punkt(2, 2);
    feld().waehle_feld(0, ecke.x, ecke.y);
    EXPECT_EQ(f(2, 2).lies(feld_bits::cursorricht), 1u);
    EXPECT_EQ(f(0, 0).lies(feld_bits::cursor), 2u);
    // A warehouse placed where it fits: built, charged, its footprint written.
    feld().setze_ursprung_auf(103, 103);
    feld().setze_scrollbereiche();
    d().gebaeude_auswahl = 20;
    d().ausrichtung = 0;
    const int64_t vorher = d().kasse[0];
    klick(108, 107);
    EXPECT_EQ(f(108, 107).lies(feld_bits::gebaeude), 1u);
    EXPECT_EQ(f(108, 107).geb_typ(), 20u);
    EXPECT_LT(d().kasse[0], vorher);
    EXPECT_EQ(feld().werkzeug, WERKZEUG_GEBAEUDE);
    // Where it does not fit nothing is built.
    const int64_t danach = d().kasse[0];
    klick(101, 103);
    EXPECT_EQ(d().kasse[0], danach);
}
