// The tool codes: what a click on the map does. The panel sets the tool,
// the map view reads it, and the construction previews ask which is on.
#pragma once
#include <cstdint>

constexpr int32_t WERKZEUG_HEBEN_SENKEN = 0;
constexpr int32_t WERKZEUG_ABREISSEN = 1;
constexpr int32_t WERKZEUG_SCHIENE = 3;
constexpr int32_t WERKZEUG_GEBAEUDE = 11;
constexpr int32_t WERKZEUG_STRASSE = 12;
constexpr int32_t WERKZEUG_STADT = 18;
constexpr int32_t WERKZEUG_INFO = 20;
constexpr int32_t WERKZEUG_BAHNSTEIG = 28;
constexpr int32_t WERKZEUG_ZOOM = 85;
constexpr int32_t WERKZEUG_ZEIGER = 99;
