// The tests' scratch folder under every TMPDIR a user's shell may hand
// over: unset, empty, relative (also beginning with a dash, with a space
// and umlauts, not made yet) or absolute. Each gives a fresh absolute
// folder that stays where it is while a scratch folder is the current
// folder, and a scratch folder made inside another lands beside it.
#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// TMPDIR set (or unset) for a test's span, and put back as it was.
class TMPDIR_GESETZT {
public:
    explicit TMPDIR_GESETZT(const std::optional<std::string>& wert) {
        if (const char* alt = std::getenv("TMPDIR")) alt_ = alt;
        if (wert) ::setenv("TMPDIR", wert->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    ~TMPDIR_GESETZT() {
        if (alt_) ::setenv("TMPDIR", alt_->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    TMPDIR_GESETZT(const TMPDIR_GESETZT&) = delete;
    TMPDIR_GESETZT& operator=(const TMPDIR_GESETZT&) = delete;

private:
    std::optional<std::string> alt_;
};

bool gleicher_ordner(const fs::path& a, const fs::path& b) {
    std::error_code f;
    return fs::equivalent(a, b, f);
}

TEST(TempOrdner, JedesTmpdirGibtEinenFestenAbsolutenOrdner) {
    // The folders the TMPDIRs below name lie in a scratch folder of the
    // TMPDIR the test was started with; the relative ones are named from the
    // folder the program started in.
    const TEMP_ORDNER wirt("tmpdir_wirt");
    const fs::path relativ_zu_wirt = fs::relative(wirt.pfad(), start_ordner());
    ASSERT_FALSE(relativ_zu_wirt.empty());
    fs::create_directories(wirt / "-rel \xC3\xBC x");
    const fs::path lang = wirt / "ein langer Ordner mit \xC3\xA4\xC3\xB6\xC3\xBC und Leerzeichen darin";
    struct Fall {
        const char* was;
        std::optional<std::string> tmpdir;
        fs::path basis;  // where the scratch folders must land
    };
    const Fall faelle[] = {
        {"unset", std::nullopt, "/tmp"},
        {"empty", "", "/tmp"},
        {"relative, beginning with a dash", (relativ_zu_wirt / "-rel \xC3\xBC x").string(), wirt / "-rel \xC3\xBC x"},
        {"relative, not made yet", (relativ_zu_wirt / "neu" / "rel").string(), wirt / "neu" / "rel"},
        {"absolute, long", lang.string(), lang},
    };
    const fs::path vorher = fs::current_path();
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        const TMPDIR_GESETZT gesetzt(c.tmpdir);
        fs::path aussen_pfad;
        try {
            const TEMP_ORDNER aussen("aussen", true);
            aussen_pfad = aussen.pfad();
            EXPECT_TRUE(aussen_pfad.is_absolute()) << aussen_pfad;
            EXPECT_TRUE(gleicher_ordner(aussen_pfad.parent_path(), c.basis)) << aussen_pfad;
            EXPECT_TRUE(gleicher_ordner(fs::current_path(), aussen_pfad)) << fs::current_path();
            {
                // Made while the first is the current folder: beside it, not in it.
                const TEMP_ORDNER innen("innen", true);
                EXPECT_TRUE(innen.pfad().is_absolute()) << innen.pfad();
                EXPECT_TRUE(gleicher_ordner(innen.pfad().parent_path(), c.basis)) << innen.pfad();
                EXPECT_TRUE(gleicher_ordner(fs::current_path(), innen.pfad())) << fs::current_path();
                EXPECT_TRUE(fs::is_directory(aussen_pfad));
            }
            EXPECT_TRUE(gleicher_ordner(fs::current_path(), aussen_pfad)) << fs::current_path();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_FALSE(fs::exists(aussen_pfad)) << aussen_pfad;
        EXPECT_TRUE(gleicher_ordner(fs::current_path(), vorher)) << fs::current_path();
    }
}

}  // namespace
