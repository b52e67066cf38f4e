// The self-drawn list: what it draws into its buffer (rows, background,
// band, colours, icons) and onto the screen, how a click selects and tells
// the parent, its limits; and the platform's list-box control beneath it.
#include "gfx/listbox.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "steuerelement_hilfe.h"

#include <memory>
#include <string>

using namespace steuerelement_test;

namespace {

constexpr UINT MELDUNG = WM_USER + 7;
constexpr uint8_t BAND = 60;     // rows 88..104 of the sheet, the default band
constexpr uint8_t BAND_80 = 50;  // rows 80..87
// The list: 200 x 250 at (10, 20) of the parent, over (20, 30) of the background.
constexpr int LX = 10, LY = 20, LB = 200, LH = 250, HX = 20, HY = 30;

uint8_t hintergrund_farbe(int x, int y) { return static_cast<uint8_t>(100 + (x + y) % 50); }

class ListboxTest : public STEUERELEMENT_TEST {
protected:
    void SetUp() override {
        STEUERELEMENT_TEST::SetUp();
        umgebung_.oeffne_spielstand();
        baue_bild(bogen_, 200, 120);
        fuelle(bogen_.pixel, 200, 0, 80, 200, 8, BAND_80);
        fuelle(bogen_.pixel, 200, 0, 88, 200, 17, BAND);
        hintergrund_.erzeuge(bogen_, 400, 400);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) hintergrund_.pixel[y * hintergrund_.breite + x] = hintergrund_farbe(x, y);
        // The font: every character cell has one pixel of ink, its top-left
        // one, so each drawn character shows as a dot; icons 123..125 are
        // whole squares of colours 200..202.
        WING_BILD& schrift = spiel_daten->schrift_1;
        baue_bild(schrift, 16, 16 * 100);
        for (int c = 26; c <= 122; ++c) schrift.pixel[(c - 26) * 16 * 16] = 1;
        for (int c = 123; c <= 125; ++c)
            fuelle(schrift.pixel, 16, 0, (c - 26) * 16, 16, 16, static_cast<uint8_t>(200 + c - 123));
        spiel_daten->zeilen_puffer.erzeuge(schrift, 640, 17);
        liste_ = std::make_unique<LISTBOX>();
    }
    void TearDown() override {
        liste_.reset();
        spiel_daten->zeilen_puffer.gib_frei();
        spiel_daten->schrift_1.gib_frei();
        hintergrund_.gib_frei();
        bogen_.gib_frei();
        STEUERELEMENT_TEST::TearDown();
    }
    void erzeuge(int32_t waehlbar, int32_t meldung = MELDUNG) {
        liste_->erzeuge(0x50000060, RECT{LX, LY, LX + LB, LY + LH}, &eltern_, 3, &hintergrund_.dc, &bogen_, HX, HY,
                        waehlbar, 0, meldung, 0);
    }
    void fuelle_liste(int n) {
        for (int i = 0; i < n; ++i) liste_->fuege_eintrag_hinzu("A");
    }
    uint8_t puffer(int x, int y) const { return liste_->puffer.pixel[y * liste_->puffer.breite + x]; }
    bool zeigt_hintergrund(int y0, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < LB; ++x)
                if (puffer(x, y) != hintergrund_farbe(HX + x, HY + y)) return false;
        return true;
    }
    void klick(int y) { liste_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, y)); }
    int meldungen() const {
        int n = 0;
        for (const auto& e : eltern_.eingaenge) n += e.nachricht == MELDUNG;
        return n;
    }

    WING_BILD bogen_;
    PUFFER_BILD hintergrund_;
    std::unique_ptr<LISTBOX> liste_;
};

TEST_F(ListboxTest, VorgabenUndErzeugung) {
    const LISTBOX& l = *liste_;
    EXPECT_EQ(l.klassen_name(), "LISTBOX");
    EXPECT_EQ(l.markierung_y, 88);
    EXPECT_EQ(l.zeilenhoehe, 17);
    EXPECT_EQ(l.einzug, 12);
    EXPECT_EQ(l.symbole, 0);
    EXPECT_EQ(l.symbole_rechts, 0);
    EXPECT_EQ(l.auswahl, -1);
    EXPECT_EQ(l.erste_zeile, 0);
    EXPECT_EQ(l.anzahl, 0);
    for (int i : {0, 500, LISTE_MAX_EINTRAEGE - 1}) {
        EXPECT_EQ(l.farbe[i], 10);
        EXPECT_EQ(l.gewaehlt[i], 0);
        EXPECT_EQ(l.werte[i], 16);
        EXPECT_EQ(l.texte[i], nullptr);
    }

    erzeuge(1);
    EXPECT_EQ(l.GetParent(), &eltern_);
    EXPECT_EQ(l.GetStyle() & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    RECT r;
    l.GetWindowRect(&r);
    EXPECT_EQ(r.left, LX);
    EXPECT_EQ(r.top, LY);
    EXPECT_EQ(rect_breite(r), LB);
    EXPECT_EQ(rect_hoehe(r), LH);
    EXPECT_EQ(l.puffer.breite, LB);
    EXPECT_EQ(l.puffer.hoehe(), LH);
    EXPECT_EQ(l.bogen_dc, bogen_.dc);
    EXPECT_EQ(l.bogen, &bogen_);
    EXPECT_EQ(l.hintergrund_dc, &hintergrund_.dc);
    EXPECT_EQ(l.meldung, static_cast<int32_t>(MELDUNG));

    // With its own band source; the sheet still gives the palettes.
    PUFFER_BILD band;
    band.erzeuge(bogen_, 200, 120);
    LISTBOX zweite;
    zweite.erzeuge_mit_dc(0x50000060, RECT{300, 20, 400, 120}, &eltern_, 4, &hintergrund_.dc, &band.dc, &bogen_, 0, 0,
                          0, 0, 0, 0);
    EXPECT_EQ(zweite.bogen_dc, band.dc);
    EXPECT_EQ(zweite.bogen, &bogen_);
    EXPECT_TRUE(IsWindow(zweite.m_hWnd));
    band.gib_frei();
}

TEST_F(ListboxTest, NurGanzeZeilenDarunterBleibtDerHintergrund) {
    erzeuge(1);
    fuelle_liste(20);
    liste_->zeichne_eintraege(0);
    // 250 pixels hold 14 rows of 17; the 12 pixel rows below keep the background.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(puffer(12, i * 17), 10) << i;
    EXPECT_TRUE(zeigt_hintergrund(14 * 17, LH));
    // Around the dots it is the background.
    EXPECT_EQ(puffer(11, 0), hintergrund_farbe(HX + 11, HY));
    EXPECT_EQ(puffer(12, 1), hintergrund_farbe(HX + 12, HY + 1));

    // Scrolled to entry 10: rows 0..9 show entries 10..19, below them only background.
    for (int e = 0; e < 20; ++e) liste_->setze_farbe(e, static_cast<uint8_t>(150 + e));
    EXPECT_EQ(liste_->setze_erste_zeile(10), 0);
    EXPECT_EQ(liste_->hole_erste_zeile(), 10);
    liste_->zeichne_eintraege(0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(puffer(12, i * 17), 160 + i) << i;
    EXPECT_TRUE(zeigt_hintergrund(10 * 17, LH));
}

TEST_F(ListboxTest, BandUndTextfarbeDerMarkiertenZeile) {
    struct Fall {
        int32_t waehlbar;
        bool markiert;
        uint8_t farbe;
        bool band;
        uint8_t schrift;  // colour of the row's text
    };
    const Fall faelle[] = {
        {1, true, 10, true, 0},   // the default colour turns black on the band
        {1, true, 77, true, 77},  // any other colour stays
        {1, false, 10, false, 10},
        {0, true, 10, false, 10},  // a list that only shows has no band
    };
    erzeuge(1);
    fuelle_liste(5);
    for (const Fall& f : faelle) {
        liste_->waehlbar = f.waehlbar;
        liste_->gewaehlt[2] = f.markiert ? 1 : 0;
        liste_->setze_farbe(2, f.farbe);
        liste_->zeichne_eintraege(0);
        EXPECT_EQ(puffer(12, 2 * 17), f.schrift) << int(f.farbe) << f.markiert << f.waehlbar;
        const bool band = puffer(0, 2 * 17) == BAND && puffer(LB - 1, 3 * 17 - 1) == BAND;
        EXPECT_EQ(band, f.band) << int(f.farbe) << f.markiert << f.waehlbar;
        EXPECT_TRUE(zeigt_hintergrund(3 * 17 + 1, 4 * 17));  // the next row is untouched
    }
    // Most owners take the band from row 80 of the sheet.
    liste_->waehlbar = 1;
    liste_->gewaehlt[2] = 1;
    liste_->markierung_y = 80;
    liste_->zeichne_eintraege(0);
    EXPECT_EQ(puffer(0, 2 * 17), BAND_80);
    EXPECT_EQ(puffer(0, 2 * 17 + 8), BAND);
}

TEST_F(ListboxTest, KlickWaehltUndMeldetSofort) {
    erzeuge(1);
    fuelle_liste(8);
    // Through the input path: a click on row 3 (screen y = 20 + 3 * 17 + 4).
    eingabe(EINGABE::KNOPF_GEDRUECKT, LX + 20, LY + 3 * 17 + 4);
    EXPECT_EQ(liste_->hole_auswahl(), 3);
    EXPECT_EQ(liste_->hole_markierung(3), 1);
    ASSERT_EQ(meldungen(), 1);
    EXPECT_EQ(eltern_.eingaenge[0].w, 0u);
    EXPECT_EQ(eltern_.eingaenge[0].l, 0);

    // Sent, not posted: the parent has it when the click returns.
    klick(5 * 17);
    EXPECT_EQ(meldungen(), 2);
    EXPECT_EQ(liste_->hole_markierung(3), 0);
    EXPECT_EQ(liste_->hole_markierung(5), 1);
    EXPECT_EQ(liste_->hole_auswahl(), 5);
    klick(5 * 17 + 16);  // the same entry again: stays marked, told once more
    EXPECT_EQ(liste_->hole_markierung(5), 1);
    EXPECT_EQ(meldungen(), 3);

    // Scrolled: the row counts from the top entry.
    liste_->setze_erste_zeile(4);
    klick(2 * 17);
    EXPECT_EQ(liste_->hole_auswahl(), 6);
    EXPECT_EQ(liste_->hole_markierung(5), 0);

    // Below the last entry: nothing changes, nothing is sent.
    klick(4 * 17);
    EXPECT_EQ(liste_->hole_auswahl(), 6);
    EXPECT_EQ(meldungen(), 4);

    // The list does not redraw itself: its buffer is as the owner last drew it.
    EXPECT_EQ(liste_->puffer.pixel[0], 0);
}

TEST_F(ListboxTest, OhneMeldungOderNichtWaehlbar) {
    erzeuge(1, 0);
    fuelle_liste(4);
    klick(17);
    EXPECT_EQ(liste_->hole_auswahl(), 1);
    EXPECT_EQ(liste_->hole_markierung(1), 1);
    EXPECT_TRUE(eltern_.eingaenge.empty());

    LISTBOX nur_anzeige;
    nur_anzeige.erzeuge(0x50000060, RECT{300, 20, 400, 120}, &eltern_, 3, &hintergrund_.dc, &bogen_, 0, 0, 0, 0,
                        MELDUNG, 0);
    nur_anzeige.fuege_eintrag_hinzu("A");
    nur_anzeige.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(nur_anzeige.hole_auswahl(), -1);
    EXPECT_EQ(nur_anzeige.hole_markierung(0), 0);
    EXPECT_TRUE(eltern_.eingaenge.empty());
}

TEST_F(ListboxTest, ElternDarfDieListeInIhrerMeldungLoeschen) {
    erzeuge(1);
    fuelle_liste(3);
    eltern_.bei_meldung = [this](UINT) { liste_.reset(); };
    const HWND h = liste_->m_hWnd;
    eingabe(EINGABE::KNOPF_GEDRUECKT, LX + 5, LY + 5);
    EXPECT_EQ(liste_, nullptr);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(meldungen(), 1);
}

TEST_F(ListboxTest, LoescheAlleUndHoleText) {
    erzeuge(1);
    liste_->fuege_eintrag_hinzu(
        "Geb\x1d"
        "ude");
    liste_->fuege_eintrag_mit_wert_hinzu("Zwei", 42);
    liste_->fuege_eintrag_hinzu("Drei");
    liste_->setze_farbe(1, 99);
    klick(17);
    char text[LISTE_TEXTBLOCK];
    liste_->hole_text(0, text);
    EXPECT_STREQ(text,
                 "Geb\x1d"
                 "ude");
    liste_->hole_text(1, text);
    EXPECT_STREQ(text, "Zwei");
    EXPECT_EQ(liste_->werte[1], 42);
    EXPECT_EQ(liste_->werte[2], 16);
    for (int i : {-1, 3, LISTE_MAX_EINTRAEGE, -100000}) {
        std::strcpy(text, "alt");
        liste_->hole_text(i, text);
        EXPECT_STREQ(text, "") << i;
    }

    liste_->loesche_alle();
    EXPECT_EQ(liste_->hole_anzahl(), 0);
    EXPECT_EQ(liste_->hole_auswahl(), 1);  // owners reset it themselves
    EXPECT_EQ(liste_->gewaehlt[1], 0);
    EXPECT_EQ(liste_->farbe[1], 10);
    EXPECT_EQ(liste_->texte[0], nullptr);
    EXPECT_EQ(liste_->werte[1], 42);  // kept
    liste_->hole_text(0, text);
    EXPECT_STREQ(text, "");

    // Refilled, the old selection marks nothing until the next click.
    fuelle_liste(3);
    liste_->zeichne_eintraege(0);
    EXPECT_EQ(puffer(0, 17), hintergrund_farbe(HX, HY + 17));
    klick(2 * 17);
    EXPECT_EQ(liste_->hole_markierung(2), 1);
    EXPECT_EQ(liste_->hole_markierung(1), 0);
}

TEST_F(ListboxTest, GrenzenDerListe) {
    erzeuge(1);
    // At most 1,024 entries: the 1,025th is refused.
    for (int i = 0; i < LISTE_MAX_EINTRAEGE; ++i) liste_->fuege_eintrag_mit_wert_hinzu("B", i);
    liste_->fuege_eintrag_hinzu("zu viel");
    liste_->fuege_eintrag_mit_wert_hinzu("zu viel", 7);
    EXPECT_EQ(liste_->hole_anzahl(), LISTE_MAX_EINTRAEGE);
    char text[LISTE_TEXTBLOCK];
    liste_->hole_text(LISTE_MAX_EINTRAEGE - 1, text);
    EXPECT_STREQ(text, "B");
    EXPECT_EQ(liste_->werte[LISTE_MAX_EINTRAEGE - 1], LISTE_MAX_EINTRAEGE - 1);

    // Scrolled to the very end, and beyond: the rows past the table stay background.
    EXPECT_EQ(liste_->setze_erste_zeile(LISTE_MAX_EINTRAEGE + 50), 0);
    EXPECT_EQ(liste_->hole_erste_zeile(), LISTE_MAX_EINTRAEGE - 1);
    liste_->gewaehlt[LISTE_MAX_EINTRAEGE - 1] = 1;
    liste_->zeichne_eintraege(0);
    EXPECT_EQ(puffer(12, 0), 0);
    EXPECT_TRUE(zeigt_hintergrund(17, LH));
    klick(3 * 17);  // beyond the table: nothing
    EXPECT_EQ(liste_->hole_auswahl(), -1);
    liste_->setze_erste_zeile(-3);  // a short list scrolled "to its end"
    EXPECT_EQ(liste_->hole_erste_zeile(), 0);

    // Indices outside the entries are left alone.
    liste_->loesche_alle();
    fuelle_liste(2);
    for (int i : {-1, 2, LISTE_MAX_EINTRAEGE, 1 << 30}) {
        liste_->setze_farbe(i, 5);
        EXPECT_EQ(liste_->hole_markierung(i), 0) << i;
    }
    EXPECT_EQ(liste_->farbe[2], 10);

    // A text is cut to what its block holds: a row of 99 characters whose
    // every character became two.
    liste_->loesche_alle();
    const std::string lang(300, 'C');
    liste_->fuege_eintrag_hinzu(lang.c_str());
    liste_->fuege_eintrag_hinzu(nullptr);
    liste_->hole_text(0, text);
    EXPECT_EQ(std::string(text), lang.substr(0, 198));
    liste_->hole_text(1, text);
    EXPECT_STREQ(text, "");
}

TEST_F(ListboxTest, SymbolzeileEndetAmRechtenRand) {
    erzeuge(0);
    const char symbole[] = {char(123), char(124), char(125), 0};
    liste_->fuege_eintrag_mit_wert_hinzu(symbole, 20);
    liste_->symbole = 1;
    liste_->symbole_rechts = 1;
    liste_->zeichne_eintraege(0);
    // Three icons 20 apart make a row 56 wide, ending at the list's right edge.
    const int links = LB - 56;
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(puffer(links + 20 * k + x, 5), 200 + k) << k << " " << x;
    // The gaps between them and the left of the row show the background.
    for (int x : {links - 1, links + 16, links + 19, links + 36})
        EXPECT_EQ(puffer(x, 5), hintergrund_farbe(HX + x, HY + 5)) << x;
    EXPECT_EQ(stamm_daten->zeichenbreiten_1[97], 20);  // the advance stays set
    // The text pass drew no icons: nothing at the text's place.
    EXPECT_EQ(puffer(12, 0), hintergrund_farbe(HX + 12, HY));
}

TEST_F(ListboxTest, ZeichnenAufDenBildschirmNurMitKopierflag) {
    erzeuge(1);
    fuelle_liste(3);
    liste_->zeichne_eintraege(0);
    EXPECT_EQ(bildschirm(LX + 12, LY + 17), 0);
    liste_->zeichne_eintraege(1);
    for (int y : {0, 17, 100, LH - 1})
        for (int x : {0, 12, LB - 1}) EXPECT_EQ(bildschirm(LX + x, LY + y), puffer(x, y)) << x << "," << y;
    // The screen shows the sheet's palette (entry i: 7i, 255 - i, i).
    EXPECT_EQ(hole_bildschirm().farben[3].rgbRed, 21);
    // A paint of the list itself draws nothing.
    liste_->loesche_alle();
    liste_->Invalidate();
    nachrichten();
    EXPECT_EQ(bildschirm(LX + 12, LY + 17), 10);
}

// The platform's list control that the game's list derives from: rows its
// parent draws, a selection and the notifications.
class ZEICHNENDES_ELTERN : public ELTERN {
public:
    std::vector<DRAWITEMSTRUCT> gezeichnet;
    UINT gemessene_hoehe = 20;

protected:
    LRESULT WindowProc(UINT n, WPARAM w, LPARAM l) override {
        if (n == WM_MEASUREITEM) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight = gemessene_hoehe;
            return TRUE;
        }
        if (n == WM_DRAWITEM) {
            gezeichnet.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
            return TRUE;
        }
        return ELTERN::WindowProc(n, w, l);
    }
};

TEST(CListBoxTest, ZeilenAuswahlUndBenachrichtigung) {
    SPIEL_UMGEBUNG umgebung;
    umgebung.oeffne_plattform();
    CWinApp app;
    int code = 0;
    {
        ZEICHNENDES_ELTERN eltern;
        ASSERT_TRUE(eltern.erzeuge());
        CListBox liste;
        ASSERT_TRUE(liste.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                                 RECT{0, 0, 100, 50}, &eltern, 9));
        EXPECT_EQ(liste.GetItemHeight(0), 20);  // asked of the parent
        for (const char* t : {"null", "eins", "zwei", "drei"}) liste.AddString(t);
        EXPECT_EQ(liste.SetItemData(2, 222), 0);
        EXPECT_EQ(liste.GetCount(), 4);
        std::string s;
        EXPECT_EQ(liste.GetText(1, s), 4);
        EXPECT_EQ(s, "eins");
        EXPECT_EQ(liste.GetItemData(2), 222u);
        EXPECT_EQ(liste.GetCurSel(), LB_ERR);

        // 50 pixels: rows of entries 1..3 from the top index 1 (the last one cut).
        EXPECT_EQ(liste.SetTopIndex(1), 0);
        anwendung_nachrichten(app, &code);
        ASSERT_EQ(eltern.gezeichnet.size(), 3u);
        EXPECT_EQ(eltern.gezeichnet[0].itemID, 1u);
        EXPECT_EQ(eltern.gezeichnet[1].CtlID, 9u);
        EXPECT_EQ(eltern.gezeichnet[1].CtlType, ODT_LISTBOX);
        EXPECT_EQ(eltern.gezeichnet[1].itemData, 222u);
        EXPECT_EQ(eltern.gezeichnet[1].rcItem.top, 20);
        EXPECT_EQ(eltern.gezeichnet[1].rcItem.bottom, 40);
        EXPECT_EQ(eltern.gezeichnet[1].rcItem.right, 100);
        EXPECT_EQ(eltern.gezeichnet[1].hwndItem, liste.m_hWnd);

        // A click on row 1 selects entry 2 and tells the parent at once.
        liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 25));
        EXPECT_EQ(liste.GetCurSel(), 2);
        ASSERT_EQ(eltern.befehle(), 1);
        EXPECT_EQ(LOWORD(eltern.eingaenge[0].w), 9);
        EXPECT_EQ(HIWORD(eltern.eingaenge[0].w), LBN_SELCHANGE);
        EXPECT_EQ(eltern.eingaenge[0].l, reinterpret_cast<LPARAM>(liste.m_hWnd));
        liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 25));  // no change, no word
        EXPECT_EQ(eltern.befehle(), 1);
        liste.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 25));
        ASSERT_EQ(eltern.befehle(), 2);
        EXPECT_EQ(HIWORD(eltern.eingaenge[1].w), LBN_DBLCLK);
        eltern.gezeichnet.clear();
        anwendung_nachrichten(app, &code);
        ASSERT_FALSE(eltern.gezeichnet.empty());
        EXPECT_EQ(eltern.gezeichnet[1].itemState, ODS_SELECTED);

        // Below the last entry, or bad indices: nothing.
        EXPECT_EQ(liste.SetTopIndex(3), 0);
        liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 25));
        EXPECT_EQ(liste.GetCurSel(), 2);
        EXPECT_EQ(eltern.befehle(), 2);
        EXPECT_EQ(liste.SetCurSel(4), LB_ERR);
        EXPECT_EQ(liste.SetTopIndex(-1), LB_ERR);
        EXPECT_EQ(liste.GetText(-1, s), LB_ERR);
        EXPECT_EQ(liste.SetItemData(4, 1), LB_ERR);
        EXPECT_EQ(liste.DeleteString(7), LB_ERR);

        // Removing entries moves the selection with them.
        EXPECT_EQ(liste.DeleteString(0), 3);
        EXPECT_EQ(liste.GetCurSel(), 1);
        liste.ResetContent();
        EXPECT_EQ(liste.GetCount(), 0);
        EXPECT_EQ(liste.GetCurSel(), LB_ERR);
    }
}

}  // namespace
