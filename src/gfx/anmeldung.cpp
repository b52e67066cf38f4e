// Whether a question before registration ends the program.
#include "gfx/anmeldung.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool verlangt_ = false;
}  // namespace

void verlange_anmeldung(bool verlangt) { verlangt_ = verlangt; }

void frage_vor_anmeldung(const char* frage) {
    if (!verlangt_) return;
    std::fprintf(stderr, "montanor: '%s' asked before its answer was registered\n", frage);
    std::abort();
}
