// The process ends by exit() while the autosave's worker is writing, as it
// does when the display goes away in the middle of a January: the end waits
// for the write, and nothing the worker uses is taken down under it.
#include "levels/level_fixture.h"
#include "platform/format/sichere_datei.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

// Set by the worker once it has begun the autosave, and by the end of the
// process once exit() has begun.
std::atomic<bool> schreibt{false};
std::atomic<bool> ende_begonnen{false};

void ende_beginnt() { ende_begonnen = true; }

}  // namespace

class ProzessEndeImAutosave : public LevelFixture {};

// The worker is held inside the autosave until exit() has begun, and then
// lets the end run on ahead of it for a fifth of a second: an end that did
// not wait for it would be through the statics the write uses by the time
// the worker reaches them, and the sanitizers would report it. Run in a
// child process; the game has made a save before, as a session has, so the
// statics of a write are all there when the end comes.
TEST_F(ProzessEndeImAutosave, DasEndeWartetAufDenAutosave) {
    fuelle_spielstand();
    const BYTES erwartet = spielstand();
    EXPECT_EXIT(
        {
            DATEI_IM_HINTERGRUND::setze_vorlauf([] {
                schreibt = true;
                while (!ende_begonnen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            });
            panel().speichere_autosave();
            while (!schreibt) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::atexit(ende_beginnt);
            std::exit(1);
        },
        testing::ExitedWithCode(1), "^$");
    // The autosave is whole in its slot, and nothing is left beside it.
    EXPECT_EQ(lies_datei(pfad("autosave.lvl")), erwartet);
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner_.pfad()))
        EXPECT_EQ(eintrag.path().filename().string().find(".tmp"), std::string::npos) << eintrag.path();
}
