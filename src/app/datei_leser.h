// The game's checked byte reader lives with the file formats, below every
// subsystem, so that the platform and the data builder share it.
#pragma once
#include "platform/format/datei_leser.h"
