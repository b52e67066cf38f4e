// The contact sheet: one picture that shows a small landscape put together from
// the map sheets of the data set (so seams and joins can be judged by eye) and
// one example of every picture kind the set holds.
#pragma once

#include "rwm_schreiber.h"

#include <filesystem>

// Reads the sheets below `datenordner` (a built data set) and lays them out.
// Throws std::runtime_error when a sheet the landscape needs cannot be read.
RWM_BILD baue_kontaktbogen(const std::filesystem::path& datenordner);
