// Overlays of the marked cells: which node each mark and tool makes, where,
// the outline points at zoom 2, and a view full of marks within the pools.
#include "schichten_fixture.h"

#include <vector>

namespace {

// Marks cells of an emptied map, has the view build its overlay list, and compares the result with
// expected nodes, outline points and pool limits. The fixture centres the view on one cell at zoom
// 1, and each test then sets the tool and the mark bits before it calls erzeuge_einblendungen,
// which reads both. The nodes are reached through the view's linked list, while outline points lie
// in a separate array of the view.
constexpr int32_t MX = 120, MY = 120;

class Einblendungen : public SchichtenFixture {
protected:
    void SetUp() override {
        SchichtenFixture::SetUp();
        landschaft->loesche_karte();
        feld().zoom = 1;
        feld().setze_ursprung_auf(MX, MY);
        feld().setze_scrollbereiche();
    }
    // Copies the nodes in list order so they can be indexed; the copied naechster pointers still
    // lead into the view's own list, so only the values are compared.
    std::vector<EINBLENDUNG> knoten() const {
        std::vector<EINBLENDUNG> v;
        for (const EINBLENDUNG* e = spiel_feld->einblendungen; e != nullptr; e = e->naechster) v.push_back(*e);
        return v;
    }
};

TEST_F(Einblendungen, KnotenJeMarkeUndWerkzeug) {
    int32_t px = 0, py = 0;
    ASSERT_EQ(feld().zelle_nach_bild(MX, MY, px, py), 1);
    // Slope 2 comes back as form 2 in the outline nodes expected below, whose wert is the mark
    // less one: mark 3 gives wert 2.
    f(MX, MY).setze(feld_bits::teile_diff, 2);
    d().ausrichtung = 3;
    d().rotation = 0;
    struct Fall {
        int32_t werkzeug;
        uint32_t marke;
        uint32_t richtung;
        std::vector<EINBLENDUNG> erwartet;  // x, y relative to (px, py - 1); wert, form, art
    };
    const Fall faelle[] = {
        {WERKZEUG_STRASSE, 1, 0, {{0, 0, 0, 2, 0, nullptr}}},
        {WERKZEUG_STRASSE, 2, 0, {{0, 0, 1, 2, 0, nullptr}}},
        {WERKZEUG_STRASSE, 3, 0, {{0, 0, 2, 2, 0, nullptr}}},
        {WERKZEUG_HEBEN_SENKEN, 1, 0, {{28, 0, 0, 0, 2, nullptr}}},
        {WERKZEUG_HEBEN_SENKEN, 3, 0, {{0, 0, 2, 2, 3, nullptr}}},
        {WERKZEUG_GEBAEUDE, 1, 1, {{0, 0, 3, 0, 1, nullptr}, {0, 0, 0, 2, 0, nullptr}}},
        {WERKZEUG_GEBAEUDE, 1, 0, {{0, 0, 0, 2, 0, nullptr}}},
    };
    for (const Fall& fall : faelle) {
        feld().werkzeug = fall.werkzeug;
        // The cell keeps its bits between cases, so both fields are written each time: a direction
        // of 1 left from the sixth case would give the seventh a second node.
        f(MX, MY).setze(feld_bits::cursor, fall.marke);
        f(MX, MY).setze(feld_bits::cursorricht, fall.richtung);
        feld().erzeuge_einblendungen();
        const std::vector<EINBLENDUNG> ist = knoten();
        // Stops here on a wrong count, as the loop below indexes erwartet by the size of ist. It
        // also shows that each build replaces the previous list, since nothing clears it between
        // cases.
        ASSERT_EQ(ist.size(), fall.erwartet.size()) << fall.werkzeug << " " << fall.marke;
        for (size_t i = 0; i < ist.size(); ++i) {
            const EINBLENDUNG& e = fall.erwartet[i];
            EXPECT_EQ(ist[i].x, px + e.x) << fall.werkzeug << " " << fall.marke;
            EXPECT_EQ(ist[i].y, py - 1 + e.y) << fall.werkzeug << " " << fall.marke;
            EXPECT_EQ(ist[i].wert, e.wert) << fall.werkzeug << " " << fall.marke;
            EXPECT_EQ(ist[i].form, e.form) << fall.werkzeug << " " << fall.marke;
            EXPECT_EQ(ist[i].art, e.art) << fall.werkzeug << " " << fall.marke;
        }
    }

    // Marks on the map's last rows are never shown.
    landschaft->loesche_karte();
    f(254, 254).setze(feld_bits::cursor, 1);
    f(10, 255).setze(feld_bits::cursor, 1);
    feld().erzeuge_einblendungen();
    EXPECT_EQ(feld().einblendungen, nullptr);
}

TEST_F(Einblendungen, UmrissBeiZoomZwei) {
    // SetUp placed the view for zoom 1, so origin and scroll ranges are set again after the zoom
    // changes.
    feld().zoom = 2;
    feld().setze_ursprung_auf(MX, MY);
    feld().setze_scrollbereiche();
    feld().werkzeug = WERKZEUG_STRASSE;
    f(MX, MY).setze(feld_bits::cursor, 1);
    feld().erzeuge_einblendungen();
    ASSERT_NE(feld().einblendungen, nullptr);
    const int32_t x = feld().einblendungen->x, y = feld().einblendungen->y;
    // Offsets from the node's position, closed by repeating the first corner: a node at (100, 50)
    // has its right corner at (131, 58).
    const POINT_PAAR erwartet[5] = {{16, 1}, {31, 8}, {16, 16}, {1, 8}, {16, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(feld().einblendungs_punkte[0][i].x, x + erwartet[i].x) << i;
        EXPECT_EQ(feld().einblendungs_punkte[0][i].y, y + erwartet[i].y) << i;
    }
}

// Every visible cell marked, at zoom 4 on the largest screen: the nodes and
// the outline pools take what they can hold and nothing is written beyond.
TEST_F(Einblendungen, VolleAnsichtBleibtInDenVorraeten) {
    feld().zoom = 4;
    feld().setze_ursprung_auf(MX, MY);
    feld().setze_scrollbereiche();
    for (int32_t werkzeug : {WERKZEUG_STRASSE, WERKZEUG_GEBAEUDE, WERKZEUG_HEBEN_SENKEN}) {
        feld().werkzeug = werkzeug;
        for (FELD& z : d().karte) {
            z.setze(feld_bits::cursor, werkzeug == WERKZEUG_HEBEN_SENKEN ? 2 : 1);
            // With a direction the building tool makes two nodes per cell, as in the table above,
            // so it uses up the pool sooner.
            z.setze(feld_bits::cursorricht, 1);
        }
        feld().erzeuge_einblendungen();
        EXPECT_EQ(feld().einblendungs_anzahl, SPIEL_FELD::EINBLENDUNGS_KNOTEN) << werkzeug;
        int32_t n = 0;
        // Walks the chain as well, so that the counter and the nodes actually linked must agree.
        for (const EINBLENDUNG* e = feld().einblendungen; e != nullptr; e = e->naechster) ++n;
        EXPECT_EQ(n, SPIEL_FELD::EINBLENDUNGS_KNOTEN) << werkzeug;
        feld().loesche_einblendungen();
        EXPECT_EQ(feld().einblendungen, nullptr);
    }
}

}  // namespace
