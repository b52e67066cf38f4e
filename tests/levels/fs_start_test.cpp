// The start menu: its six buttons in one column inside the stone frame of
// its picture.
#include "app/programm_fixture.h"
#include "gfx/buttons.h"
#include "palette.h"

#include <algorithm>
#include <vector>

namespace {

class Startmenue : public ProgrammTest {};

// The first column from x on (step dx) in row y whose pixel is the frame's
// gold line; -1 when the picture's edge comes first.
int32_t goldlinie(const PUFFER_BILD& b, int32_t x, int32_t y, int32_t dx) {
    for (; x >= 0 && x < b.breite; x += dx)
        if (b.pixel[y * b.breite + x] == FARBE_PANEL_AKZENT) return x;
    return -1;
}

TEST_F(Startmenue, SechsKnoepfeInEinerSpalteImRahmen) {
    FS_START* menue = haupt().fs_start.get();
    ASSERT_NE(menue, nullptr);
    ASSERT_TRUE(menue->hintergrund.geladen());
    std::vector<int32_t> oben;
    int32_t links = -1;
    for (BUTTONS* k : menue->knoepfe) {
        if (k == nullptr) continue;
        RECT r;
        k->GetWindowRect(&r);
        if (links >= 0) {
            EXPECT_EQ(r.left, links) << "one column";
        }
        links = r.left;
        oben.push_back(r.top);
        // The frame's gold line runs left and right of the button, with its
        // face between: the button lies inside the frame.
        const int32_t mitte = (r.top + r.bottom) / 2;
        const int32_t l = goldlinie(menue->hintergrund, r.left - 1, mitte, -1);
        const int32_t rechts = goldlinie(menue->hintergrund, r.right, mitte, 1);
        EXPECT_GE(l, r.left - 8) << r.top;
        EXPECT_GE(rechts, r.right) << r.top;
        EXPECT_LE(rechts, r.right + 8) << r.top;
    }
    ASSERT_EQ(oben.size(), 6u);
    std::sort(oben.begin(), oben.end());
    for (size_t i = 1; i < oben.size(); ++i) EXPECT_EQ(oben[i] - oben[i - 1], 45) << "45 pixels apart";
}

}  // namespace
