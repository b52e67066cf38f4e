// The hand-drawn glyphs of the two bitmap fonts, as text art.
//
// Each glyph is a block: a line "= CODE" (a comment may follow), optionally "@ROW"
// for the cell row of the first art line, then art lines with '#' for ink and '.' for
// background, column 0 at the left of the cell. Lines left out are background.
// Font 1 art starts at cell row 2 unless told otherwise: capitals and ascenders fill
// rows 2..12 (baseline 12), the x-height rows 5..12, descenders rows 13..15, and the
// dots of the capital umlauts rows 0..1. Font 2 art starts at row 1: capitals rows 1..6.
#pragma once

extern const char* const GLYPHEN_SCHRIFT_1;
extern const char* const GLYPHEN_SCHRIFT_2;
