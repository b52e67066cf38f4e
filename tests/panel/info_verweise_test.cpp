// What points into the building table and the vehicle list lets go of a
// building or vehicle that is deleted: the panel's info page, the train a
// shop reads during its sale, the rivals' planning entries.
#include "app/gegner.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "landscape/landschaft_fixture.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

namespace {

class InfoVerweise : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
        umgebung_.oeffne_panel();
        spiel_feld->werkzeug = WERKZEUG_INFO;
    }
    // A toy shop on town ground, shown on the info page as a click shows it.
    LADEN& gezeigter_laden() {
        const int32_t i = baue(GEBAEUDETYP_SPIELWARENLADEN, 100, 100);
        auto* l = static_cast<LADEN*>(gebaeude_tabelle->eintraege[i].get());
        l->kundenstock = 100;
        haupt_dialog->info_gebaeude = l;
        d().info_anzeige = 24;
        return *l;
    }
};

TEST_F(InfoVerweise, EineGeleerteGebaeudetabelleLaesstDieInfoseiteLos) {
    gezeigter_laden();
    // As a load or a new world empties the table.
    gebaeude_tabelle->loesche_alle();
    EXPECT_EQ(haupt_dialog->info_gebaeude, nullptr);
    EXPECT_EQ(d().info_anzeige, 0);
    // The shop built anew on the same spot sells on delivery: its pass
    // must not read the shop that is gone (the sanitizer build stops here
    // if it does).
    LADEN& neu = gezeigter_laden();
    haupt_dialog->info_gebaeude = nullptr;
    d().info_anzeige = 24;
    EXPECT_EQ(neu.lagere_ware_ein(8, 1, 1), 1);
}

TEST_F(InfoVerweise, EinAbgerissenesGebaeudeSchliesstNurSeineSeite) {
    LADEN& l = gezeigter_laden();
    const int32_t i = baue(GEBAEUDETYP_SPIELWARENLADEN, 110, 100);
    // Another building goes: the page stays.
    gebaeude_tabelle->eintraege[i].reset();
    EXPECT_EQ(haupt_dialog->info_gebaeude, &l);
    EXPECT_EQ(d().info_anzeige, 24);
    // The shown one goes: the page closes.
    gebaeude_tabelle->loesche_alle();
    EXPECT_EQ(haupt_dialog->info_gebaeude, nullptr);
    EXPECT_EQ(d().info_anzeige, 0);
}

TEST_F(InfoVerweise, GeloeschteFahrzeugeLassenPanelZugUndGegnerLos) {
    auto* lkw = new LKW();
    haupt_dialog->info_fahrzeug = lkw;
    d().info_anzeige = 20;
    entladender_zug = lkw;
    std::unique_ptr<GEGNER> vorher = std::move(d().gegner[0]);
    d().gegner[0] = std::make_unique<GEGNER>(0, 0);
    GEGNER& gegner = *d().gegner[0];
    GEGNER_EINTRAG* e = gegner.eintraege_2.haenge_an();
    e->eintrag_fahrzeug = lkw;
    // As a load empties the vehicle list.
    loesche_alle_fahrzeuge();
    EXPECT_EQ(haupt_dialog->info_fahrzeug, nullptr);
    EXPECT_EQ(d().info_anzeige, 0);
    EXPECT_EQ(entladender_zug, nullptr);
    EXPECT_EQ(e->eintrag_fahrzeug, nullptr);
    d().gegner[0] = std::move(vorher);
}

}  // namespace
