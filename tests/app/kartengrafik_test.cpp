// The map graphics: every holder filled from the built data set at the size
// its sheet has, the layer buffers sized by the screen, the choice of files by
// season, rotation, colour and options, the rivals' sheets, and the release.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "levels/level_laden.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/system.h"

#include "gemeinsam/meldungen_protokoll.h"
#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records every message box instead of printing it, and answers Cancel.
class BOX_PROTOKOLL : public HEADLESS_BACKEND {
public:
    // The title goes in front of the text in one string, so a test can search a single entry for
    // either. Boxes pile up until a test clears `texte`, and answering Cancel lets a load carry on
    // to its next file.
    int nachrichtenbox(const std::string& text, const std::string& titel, UINT) override {
        texte.push_back(titel + ": " + text);
        return IDCANCEL;
    }
    std::vector<std::string> texte;
};

class KartengrafikTest : public ::testing::Test {
protected:
    // The platform is opened with the recording backend before the saved game is set up, so boxes
    // raised from then on land in `backend_`. Trees, seasons and animations all start switched on,
    // and the tests turn single switches off from there.
    void SetUp() override {
        leer_ = umgebung_.oeffne_ordner("kartengrafik");
        umgebung_.oeffne_plattform(1024, 768, &backend_);
        SPIEL_DATEN& d = umgebung_.oeffne_spielstand_fuer_karte(1024, 768);
        d.Animationen = 1;
        d.Baeume = 1;
        d.Jahreszeiten = 1;
        d.musik_neustart = 1;
    }
    void TearDown() override { umgebung_.schliesse(); }
    // Points every picture folder at an empty folder, so each load asks for its file by name.
    void nur_leere_ordner() {
        const std::string ordner = hole_aktuellen_ordner();
        // Entries are addressed with a stride of three, and just the first entry of each chosen
        // kind is replaced; the two after it keep their value. The path is the process's current
        // folder, not `leer_` directly.
        for (int art : {PFAD_DATEN, PFAD_BILDER, PFAD_LANDSCHAFT, PFAD_OBJEKTE}) spiel_daten->pfade[3 * art] = ordner;
    }
    // Whether a box asked for the file whose game path ends in `endung`
    // ("\\summer\\tilesg.rwm"): the box names it by its real path, which
    // may run over two lines, and may end a line (how the lines break
    // depends on the folder the data set lies in).
    bool gefragt(std::string endung) const {
        // The parameter is taken by value because it is rewritten here: the tests pass game paths
        // with backslashes, while the box shows the real path with forward slashes.
        std::replace(endung.begin(), endung.end(), '\\', '/');
        const auto nennt = [&endung](const std::string& t) {
            // Every occurrence is tried, since an early one may run on into a longer name while a
            // later one ends properly. A hit counts when the text ends there or a blank or line
            // break follows. The leading separator in the searched name pins the start of the file
            // name in the same way.
            for (size_t p = t.find(endung); p != std::string::npos; p = t.find(endung, p + 1)) {
                const size_t danach = p + endung.size();
                if (danach == t.size() || t[danach] == ' ' || t[danach] == '\n') return true;
            }
            return false;
        };
        for (std::string t : backend_.texte) {
            // The text is tried as it stands before any lines are joined. Joining would turn
            // "lk1.rwm\n next" into "lk1.rwmnext", and the check for the end of the name would
            // then miss it.
            if (nennt(t)) return true;
            // Removes each line break together with the blank after it, so that a path split over
            // two lines becomes whole. `t` is a copy, so the recorded text stays intact, and the
            // loop ends because each pass shortens the string by two.
            for (size_t umbruch; (umbruch = t.find("\n ")) != std::string::npos;) t.erase(umbruch, 2);
            if (nennt(t)) return true;
        }
        return false;
    }

    // Declared before `umgebung_` and therefore destroyed after it, so the pointer handed to the
    // platform stays valid as long as the environment exists.
    BOX_PROTOKOLL backend_;
    SPIEL_UMGEBUNG umgebung_;
    fs::path leer_;
};

// The holder's name is added to each message because a failure is reported at the line in this
// helper, not at the call. EXPECT is used so that one wrong holder does not hide the others.
void erwarte_groesse(const PIXEL_BLOCK& b, int breite, int hoehe, const char* name) {
    EXPECT_TRUE(b.geladen()) << name;
    EXPECT_EQ(b.breite, breite) << name;
    EXPECT_EQ(b.hoehe(), hoehe) << name;
}

void erwarte_groesse(const PUFFER_BILD& b, int breite, int hoehe, const char* name) {
    EXPECT_TRUE(b.geladen()) << name;
    EXPECT_EQ(b.breite, breite) << name;
    EXPECT_EQ(b.hoehe(), hoehe) << name;
}

TEST_F(KartengrafikTest, LaedtJedenHalterJeBildschirmgroesseUndGibtIhnFrei) {
    struct Fall {
        int hoehe, puffer_breite, puffer_hoehe;
    };
    // The layer height is two less than the screen height in each row: 480 gives 478, 600 gives
    // 598 and 768 gives 766.
    const Fall faelle[] = {{480, 476, 478}, {600, 636, 598}, {768, 860, 766}};
    for (const Fall& f : faelle) {
        SPIEL_DATEN& d = *spiel_daten;
        // The height has to be set before the load, which derives the sizes of the layer buffers
        // from it.
        d.bildschirm_hoehe = f.hoehe;
        d.jahreszeit = 2;
        stamm_daten->lade_kartengrafik();
        // The streamed part is evaluated only when the assertion fails, so `front()` is never
        // called on an empty list.
        ASSERT_TRUE(backend_.texte.empty()) << backend_.texte.front();

        EXPECT_TRUE(d.kacheln.geladen());
        EXPECT_EQ(d.kacheln.breite, 960);
        EXPECT_EQ(d.kacheln.hoehe(), 640);
        erwarte_groesse(d.schilder, 192, 75, "schilder");
        erwarte_groesse(d.firmenschilder[0], 1184, 32, "firmenschilder[0]");
        for (PUFFER_BILD* b : {&d.gelaende_puffer, &d.objekt_puffer_a, &d.objekt_puffer_b, &d.bild_puffer})
            erwarte_groesse(*b, f.puffer_breite, f.puffer_hoehe, "Ebene");
        erwarte_groesse(d.zeilen_puffer, f.puffer_breite, 17, "zeilen_puffer");
        // The tree sheet has twelve rows of 72, 864 in all, because SetUp leaves both `Baeume` and
        // `Jahreszeiten` at 1. With either switched off it is a single row of 72.
        erwarte_groesse(d.baum_blatt, 33 * 44, 12 * 72, "baum_blatt");
        erwarte_groesse(d.hang_blatt, 9 * 64, 40, "hang_blatt");
        erwarte_groesse(d.strassen_blatt, 21 * 64, 6 * 40, "strassen_blatt");
        erwarte_groesse(d.masken_blatt, 15 * 64, 40, "masken_blatt");
        erwarte_groesse(d.bruecken_blatt, 12 * 64, 5 * 64, "bruecken_blatt");
        erwarte_groesse(d.ueber_blatt, 15 * 64, 5 * 40, "ueber_blatt");
        // This load fills the sheets of company 0 alone. Company k has its vehicle sheets at 4 + k
        // and 16 + k, so slots such as 5 or 17 stay empty until the rivals' sheets are loaded.
        for (int s : {0, 4, 16, 20}) EXPECT_TRUE(d.fahrzeug_blaetter[s].geladen()) << "Fahrzeuge " << s;
        for (int s = 0; s < 24; ++s) {
            if (s != 0 && s != 4 && s != 16 && s != 20) {
                EXPECT_FALSE(d.fahrzeug_blaetter[s].geladen()) << s;
            }
        }
        for (int t = 0; t < 87; ++t) {
            // Empty slots are 6 to 9, 21 to 26, 32 and 33. Types 6 to 9 are the rail terminals and
            // 21 to 26 the shops, whose sheets are kept per company in `bahnhof_blaetter` and
            // `laden_blaetter`.
            const bool erwartet = t <= 5 || (t >= 10 && t <= 20) || (t >= 27 && t <= 31) || t >= 34;
            EXPECT_EQ(d.gebaeude_blaetter[t].geladen(), erwartet) << "Gebaeude " << t;
        }
        // Four station sheets and six shop sheets make up one company's block, so company k starts
        // at 4 * k and 6 * k. Only the first block is filled here.
        for (int s = 0; s < 16; ++s) EXPECT_EQ(d.bahnhof_blaetter[s].geladen(), s < 4) << "Bahnhof " << s;
        for (int s = 0; s < 24; ++s) EXPECT_EQ(d.laden_blaetter[s].geladen(), s < 6) << "Laden " << s;
        for (int s = 0; s < 12; ++s) EXPECT_EQ(d.animationen_blatt[s].geladen(), s != 7) << "Animation " << s;

        // Releasing inside the loop makes the next screen size start from empty holders, so each
        // round proves its own load and not what an earlier one left behind.
        stamm_daten->gib_kartengrafik_frei();
        EXPECT_FALSE(d.kacheln.geladen());
        EXPECT_FALSE(d.schilder.geladen());
        EXPECT_FALSE(d.gelaende_puffer.geladen());
        EXPECT_FALSE(d.zeilen_puffer.geladen());
        EXPECT_FALSE(d.baum_blatt.geladen());
        EXPECT_FALSE(d.ueber_blatt.geladen());
        for (const PIXEL_BLOCK& b : d.gebaeude_blaetter) EXPECT_FALSE(b.geladen());
        for (const PIXEL_BLOCK& b : d.fahrzeug_blaetter) EXPECT_FALSE(b.geladen());
        for (const PUFFER_BILD& b : d.animationen_blatt) EXPECT_FALSE(b.geladen());
        for (const PUFFER_BILD& b : d.firmenschilder) EXPECT_FALSE(b.geladen());
    }
}

TEST_F(KartengrafikTest, AndereBildschirmhoeheBehaeltDiePuffergroesse) {
    // 700 matches none of the three known heights, so the load leaves `puffer_breite` and
    // `puffer_hoehe` at the values they already had and builds the layers from those.
    spiel_daten->bildschirm_hoehe = 700;
    stamm_daten->lade_kartengrafik();
    EXPECT_EQ(spiel_daten->puffer_breite, 620);
    EXPECT_EQ(spiel_daten->puffer_hoehe, 438);
    EXPECT_EQ(spiel_daten->gelaende_puffer.breite, 620);
}

TEST_F(KartengrafikTest, BaumblattNachSchalterUndJahreszeiten) {
    struct Fall {
        int baeume, jahreszeiten, hoehe, neu_zeichnen;
    };
    const Fall faelle[] = {{1, 1, 864, 1}, {1, 0, 72, 1}, {0, 1, 72, 0}, {0, 0, 72, 0}};
    for (const Fall& f : faelle) {
        spiel_daten->Baeume = f.baeume;
        spiel_daten->Jahreszeiten = f.jahreszeiten;
        // Cleared before each load so that a 1 afterwards can only come from `lade_baeume`. The
        // flag is expected whenever `Baeume` is on, whatever `Jahreszeiten` says.
        spiel_daten->objekte_geaendert = 0;
        stamm_daten->lade_baeume();
        EXPECT_EQ(spiel_daten->baum_blatt.hoehe(), f.hoehe) << f.baeume << f.jahreszeiten;
        EXPECT_EQ(spiel_daten->objekte_geaendert, f.neu_zeichnen) << f.baeume << f.jahreszeiten;
    }
    EXPECT_TRUE(backend_.texte.empty());
}

TEST_F(KartengrafikTest, DateinamenNachJahreszeitDrehungFarbeUndAnimation) {
    nur_leere_ordner();
    SPIEL_DATEN& d = *spiel_daten;
    // These values reappear in the names below: season 2 picks the folder "summer", rotation 2
    // gives the prefix "g2_" or "v2_", and colour 1 ends "prosgn_1". In "v2_01" the digits after
    // the underscore are shop 0 and colour 1. With `Baeume` off, "stumpf" takes the place of the
    // tree sheet.
    d.jahreszeit = 2;
    d.rotation = 2;
    d.firmenfarbe[0] = 1;
    d.Baeume = 0;
    stamm_daten->lade_kartengrafik();
    // Every file asks with the missing-file box, naming the path it looked for.
    ASSERT_FALSE(backend_.texte.empty());
    EXPECT_NE(backend_.texte.front().find("Folgende Grafikdatei konnte nicht gefunden werden"), std::string::npos);
    for (const char* name :
         {"\\summer\\tilesg.rwm", "\\summer\\g2_15.rwm", "\\summer\\v2_01.rwm", "\\summer\\stumpf.rwm",
          "\\prosgn_1.rwm", "\\lk1.rwm", "\\sf.rwm", "\\summer\\g2_181.rwm", "\\summer\\g2_231.rwm",
          "\\summer\\g2_27.rwm", "\\summer\\g2_86.rwm", "\\ani_3.rwm", "\\summer\\g2_6.rwm"})
        EXPECT_TRUE(gefragt(name)) << name;
    EXPECT_FALSE(gefragt("\\summer\\g2_6a.rwm")) << "the animated variant is for rotation 0 only";
    EXPECT_FALSE(gefragt("\\ani_8.rwm"));

    // Names from the first pass must go, or the checks for files not asked for would find old
    // boxes: "ani_3" was asked for above and must be absent now.
    backend_.texte.clear();
    d.rotation = 0;
    d.jahreszeit = 1;
    d.Animationen = 0;
    d.Baeume = 1;
    // Switching `Jahreszeiten` off changes which tree file is chosen, yet the folder still follows
    // `jahreszeit`, here 1 for "spring".
    d.Jahreszeiten = 0;
    stamm_daten->lade_kartengrafik();
    EXPECT_TRUE(gefragt("\\spring\\g0_6.rwm"));
    EXPECT_TRUE(gefragt("\\spring\\trees6.rwm"));
    EXPECT_FALSE(gefragt("\\spring\\g0_6a.rwm"));
    EXPECT_FALSE(gefragt("\\ani_3.rwm")) << "no animation sheet while animations are off";

    backend_.texte.clear();
    d.Animationen = 1;
    // The seasonal load asks for the rivals' sheets and the animation sheets too, which is why
    // both can be checked after this call alone.
    stamm_daten->lade_jahreszeit_grafik();
    EXPECT_TRUE(gefragt("\\spring\\g0_6a.rwm"));
    EXPECT_TRUE(gefragt("\\spring\\v0_32.rwm")) << "a rival's jeweller carries its colour";
    EXPECT_FALSE(gefragt("\\spring\\v0_22.rwm")) << "a rival has no furniture store";
    // File number n belongs to slot n - 1 of `animationen_blatt`, so the missing "ani_8" is the
    // slot 7 that stays empty after a full load.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(gefragt("\\ani_" + std::to_string(n) + ".rwm"), n != 8) << n;
}

TEST_F(KartengrafikTest, EinLadenLiestNurBlaetterNeuDieSichGeaendertHaben) {
    // A load keeps every sheet whose file stays the same and reads those
    // anew whose season, view or company colour changed. A first pixel
    // changed by hand shows which were kept.
    SPIEL_DATEN& d = *spiel_daten;
    // The pixel is fetched through a function on every use and not stored as a pointer, because a
    // load may replace the memory behind a sheet.
    struct BLATT {
        const char* name;
        uint8_t* (*pixel)(SPIEL_DATEN&);
    };
    const BLATT blaetter[] = {
        {"tiles", [](SPIEL_DATEN& s) { return s.kacheln.pixel; }},
        {"house", [](SPIEL_DATEN& s) { return s.gebaeude_blaetter[34].pixel; }},
        {"player's trucks", [](SPIEL_DATEN& s) { return s.fahrzeug_blaetter[0].pixel; }},
        {"trees", [](SPIEL_DATEN& s) { return s.baum_blatt.pixel; }},
    };
    struct Fall {
        const char* was;
        void (*aendere)(SPIEL_DATEN&);
        // The order must match `blaetter`: tiles, house, trucks, trees. A colour change, for
        // example, costs the trucks alone their mark.
        bool behalten[4];  // per sheet above
    };
    const Fall faelle[] = {
        {"the same season, view and colours", [](SPIEL_DATEN&) {}, {true, true, true, true}},
        {"another colour", [](SPIEL_DATEN& s) { s.firmenfarbe[0] = 2; }, {true, true, false, true}},
        {"another view rotation", [](SPIEL_DATEN& s) { s.rotation = 1; }, {true, false, true, true}},
        {"another season", [](SPIEL_DATEN& s) { s.jahreszeit = 3; }, {false, false, true, false}},
    };
    for (const Fall& f : faelle) {
        d.jahreszeit = 1;
        d.rotation = 0;
        d.firmenfarbe[0] = 0;
        // Without this release, sheets kept from the previous case would still carry their mark,
        // and the second flip would restore the original pixel.
        stamm_daten->gib_kartengrafik_frei();
        stamm_daten->lade_kartengrafik();
        uint8_t markiert[4];
        for (size_t i = 0; i < 4; ++i) {
            uint8_t* p = blaetter[i].pixel(d);
            ASSERT_NE(p, nullptr) << blaetter[i].name;
            // Flips bits in the loaded sheet and remembers the result. A non-zero mask always
            // changes the value, 0x00 becoming 0x5A for example, so reading the same file again
            // cannot bring the marked value back.
            markiert[i] = *p ^= 0x5A;
        }
        f.aendere(d);
        lade_bilder_nach_level();
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(*blaetter[i].pixel(d) == markiert[i], f.behalten[i]) << f.was << ": " << blaetter[i].name;
    }
    // The wait cursor shows once over a load that reads, and not at all over
    // one that has every sheet at hand.
    const auto zeiger_beim_laden = [] {
        const MELDUNGEN_PROTOKOLL protokoll;
        lade_bilder_nach_level();
        return protokoll.zeilen;
    };
    // The result is dropped on purpose: this call brings every sheet up to date, so that the next
    // one has nothing left to read.
    zeiger_beim_laden();
    EXPECT_EQ(zeiger_beim_laden(), std::vector<std::string>{});
    // Season 2 has not been loaded in this test, so its sheets must come from files. Going back to
    // season 1 would not do, since the last case loaded it before moving to 3 and its sheets may
    // have been laid aside.
    d.jahreszeit = 2;
    EXPECT_EQ(zeiger_beim_laden(), (std::vector<std::string>{"wartezeiger an", "wartezeiger aus"}));
    EXPECT_TRUE(backend_.texte.empty());
}

// What each holder of the map graphics holds: its file and a sum over its
// size, pixels and shrunk copies, holder by holder.
std::vector<std::pair<std::string, uint64_t>> abbild() {
    const SPIEL_DATEN& d = *spiel_daten;
    std::vector<std::pair<std::string, uint64_t>> stand;
    // FNV-1a over a byte range. The running value is passed in and handed back, so several ranges
    // can be chained into one sum.
    auto summe = [](uint64_t h, const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
        return h;
    };
    auto nimm = [&](const std::string& name, const std::string& quelle, const QUELL_FLAECHE& q) {
        uint64_t h = 0xcbf29ce484222325ull;
        // The size goes in first, so the same bytes arranged as 2 by 8 and as 4 by 4 give
        // different sums. An empty holder still yields an entry, made from its size alone.
        const int32_t werte[2] = {q.breite, q.hoehe};
        h = summe(h, reinterpret_cast<const uint8_t*>(werte), sizeof werte);
        if (q.pixel != nullptr) h = summe(h, q.pixel, static_cast<size_t>(q.breite) * static_cast<size_t>(q.hoehe));
        // The shrunk copies round up, so a height of 75 has 38 rows at half size and 19 at a
        // quarter. Rounding down would leave the last row or column out of the sum.
        if (q.halb != nullptr) h = summe(h, q.halb, static_cast<size_t>((q.breite + 1) / 2) * ((q.hoehe + 1) / 2));
        if (q.viertel != nullptr)
            h = summe(h, q.viertel, static_cast<size_t>((q.breite + 3) / 4) * ((q.hoehe + 3) / 4));
        // The source name is part of the entry, so two files with identical pixels still count as
        // different.
        stand.emplace_back(name + " " + quelle, h);
    };
    // The order of the calls is fixed, since two snapshots are compared entry by entry. The layer
    // buffers are not listed, so their contents do not affect a comparison; a new sheet holder has
    // to be added here to be covered.
    nimm("kacheln", d.kacheln.pixel_quelle, quelle_von(d.kacheln));
    nimm("schilder", d.schilder.quelle, quelle_von(d.schilder));
    for (const PIXEL_BLOCK* b :
         {&d.baum_blatt, &d.hang_blatt, &d.strassen_blatt, &d.masken_blatt, &d.bruecken_blatt, &d.ueber_blatt})
        nimm("blatt", b->quelle, quelle_von(*b));
    for (int i = 0; i < 4; ++i)
        nimm("firmenschild " + std::to_string(i), d.firmenschilder[i].quelle, quelle_von(d.firmenschilder[i]));
    for (int i = 0; i < 12; ++i)
        nimm("animation " + std::to_string(i), d.animationen_blatt[i].quelle, quelle_von(d.animationen_blatt[i]));
    for (int i = 0; i < 24; ++i)
        nimm("fahrzeug " + std::to_string(i), d.fahrzeug_blaetter[i].quelle, quelle_von(d.fahrzeug_blaetter[i]));
    for (int i = 0; i < 16; ++i)
        nimm("bahnhof " + std::to_string(i), d.bahnhof_blaetter[i].quelle, quelle_von(d.bahnhof_blaetter[i]));
    for (int i = 0; i < 24; ++i)
        nimm("laden " + std::to_string(i), d.laden_blaetter[i].quelle, quelle_von(d.laden_blaetter[i]));
    for (int i = 0; i < 87; ++i)
        nimm("gebaeude " + std::to_string(i), d.gebaeude_blaetter[i].quelle, quelle_von(d.gebaeude_blaetter[i]));
    return stand;
}

TEST_F(KartengrafikTest, WechselDerJahreszeitUndFarbenZeigtDieBilderEinesFrischenLesens) {
    // A game whose loads go from season to season and colour to colour
    // shows after each load what the map graphics read afresh for that
    // season and those colours show, holder by holder; every season's
    // sheets it has seen it keeps (what it keeps does not grow when it goes
    // round again) and reads no file for them again; the game's end frees them.
    SPIEL_DATEN& d = *spiel_daten;
    // The data set behind a folder of our own, which can be taken away.
    const fs::path daten = leer_ / "daten";
    fs::create_directories(daten);
    // The link target is made absolute because a relative one would be resolved from the folder
    // holding the link, not from the current folder.
    fs::create_directory_symlink(fs::absolute(hole_datenordner()) / "korvat", daten / "korvat");
    setze_datenordner(daten);
    struct STAND {
        int32_t jahreszeit, farbe;
    };
    auto setze = [&d](STAND s) {
        d.jahreszeit = s.jahreszeit;
        // The four companies get four different colours, shifted by `farbe`: a value of 2 gives 2,
        // 3, 0, 1.
        for (int k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>((s.farbe + k) % 4);
    };
    const STAND staende[3] = {{1, 0}, {2, 2}, {3, 1}};
    std::vector<std::pair<std::string, uint64_t>> frisch[3];
    for (int i = 0; i < 3; ++i) {
        setze(staende[i]);
        // Each reference is taken after a release, so it shows what the files hold and nothing
        // carried over from the state before.
        stamm_daten->gib_kartengrafik_frei();
        stamm_daten->lade_kartengrafik();
        lade_bilder_nach_level();
        frisch[i] = abbild();
    }
    // If the states looked alike, the comparisons below would pass even for a load that changed
    // nothing.
    ASSERT_NE(frisch[0], frisch[1]);
    ASSERT_NE(frisch[1], frisch[2]);

    setze(staende[0]);
    stamm_daten->gib_kartengrafik_frei();
    stamm_daten->lade_kartengrafik();
    lade_bilder_nach_level();
    // Starting from state 0, this order makes every possible change between two of the three
    // states at least once: 0 to 1, 1 to 2, 2 to 0, 1 to 0, 0 to 2 and 2 to 1.
    const int folge[] = {1, 2, 0, 1, 0, 2, 1};
    for (int i : folge) {
        setze(staende[i]);
        lade_bilder_nach_level();
        EXPECT_EQ(abbild(), frisch[i]) << "season " << staende[i].jahreszeit;
    }
    const size_t gehalten = stamm_daten->abgelegte_bytes();
    EXPECT_GT(gehalten, 0u);
    // Removes the link itself and leaves the data set it points to untouched. From here on a sheet
    // that had to be read would be missing and would raise a box, which the check on `texte` below
    // catches.
    fs::remove(daten / "korvat");
    for (int i : folge) {
        setze(staende[i]);
        lade_bilder_nach_level();
        EXPECT_EQ(abbild(), frisch[i]) << "season " << staende[i].jahreszeit << " without the files";
    }
    // Both rounds end on state 1, so the same sheets are in use at both measurements and the two
    // amounts can be compared directly.
    EXPECT_EQ(stamm_daten->abgelegte_bytes(), gehalten);
    EXPECT_TRUE(backend_.texte.empty()) << backend_.texte.front();
    stamm_daten->gib_kartengrafik_frei();
    EXPECT_EQ(stamm_daten->abgelegte_bytes(), 0u);
}

TEST_F(KartengrafikTest, EinFehlendesKachelblattLaesstDasBlattWieEsWar) {
    // The sheet the load cannot read leaves the tile sheet with its pixels
    // and its shrunk copies, and nothing laid down.
    stamm_daten->lade_kartengrafik();
    const std::vector<std::pair<std::string, uint64_t>> vorher = abbild();
    // Makes sure there is a quarter-size copy to lose; otherwise the check after the failed load
    // would prove nothing.
    ASSERT_NE(quelle_von(spiel_daten->kacheln).viertel, nullptr);
    // Keeps what the failed load prints out of the test log. Both captures have to be ended by
    // fetching their text, even though it is not used.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    stamm_daten->lade_kachelpixel("D:\\korvat\\winter\\tilesg.rwm");
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(gefragt("\\winter\\tilesg.rwm"));
    EXPECT_EQ(abbild(), vorher);
    EXPECT_NE(quelle_von(spiel_daten->kacheln).viertel, nullptr);
    // The old sheet may be laid aside only once its successor has been read, so a failed read must
    // leave the store empty.
    EXPECT_EQ(stamm_daten->abgelegte_bytes(), 0u);
}

TEST_F(KartengrafikTest, NurTeilnehmendeGegnerBekommenIhreBlaetter) {
    SPIEL_DATEN& d = *spiel_daten;
    d.bildschirm_hoehe = 600;
    stamm_daten->lade_kartengrafik();
    // `gegner` counts from 0 while the sheets count the player as company 0, so entry 1 is company
    // 2. The state is changed before the seasonal load, which is the step that fills the rivals'
    // slots.
    d.gegner[1]->zustand = 0;  // company 2 has left
    stamm_daten->lade_jahreszeit_grafik();
    ASSERT_TRUE(backend_.texte.empty()) << backend_.texte.front();
    EXPECT_TRUE(d.fahrzeug_blaetter[5].geladen());
    EXPECT_FALSE(d.fahrzeug_blaetter[6].geladen());
    EXPECT_TRUE(d.fahrzeug_blaetter[7].geladen());
    EXPECT_TRUE(d.fahrzeug_blaetter[17].geladen());
    EXPECT_FALSE(d.fahrzeug_blaetter[18].geladen());
    EXPECT_TRUE(d.firmenschilder[1].geladen());
    EXPECT_FALSE(d.firmenschilder[2].geladen());
    EXPECT_TRUE(d.firmenschilder[3].geladen());
    for (int k = 1; k <= 3; ++k) {
        const bool dabei = k != 2;
        // Shop i is building type 21 + i, so a rival taking part gets sheets for types 21, 22 and
        // 24, and none for 23, 25 and 26.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.laden_blaetter[6 * k + i].geladen(), dabei && (i == 0 || i == 1 || i == 3)) << k << " " << i;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.bahnhof_blaetter[4 * k + i].geladen(), dabei) << k << " " << i;
    }
    EXPECT_FALSE(d.fahrzeug_blaetter[8].geladen()) << "no rival has trucks";
}

}  // namespace
