// A plain text window for looking at the cell under the mouse while the
// game is being worked on. Nothing in the game opens it.
#pragma once
#include "platform/fenster.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class DEBUG_FENSTER : public CWnd {
public:
    // Writes a row of 25 X at (x, y), then the text over it, so that what a
    // shorter line leaves of the earlier one stays readable as X.
    void schreibe_text(int32_t x, int32_t y, const char* text);
    // What stands at a place; the platform has no system font, so the
    // window keeps its lines as text.
    std::string text_bei(int32_t x, int32_t y) const;

protected:
    void OnPaint() override;

private:
    std::map<std::pair<int32_t, int32_t>, std::string> zeilen_;
};
