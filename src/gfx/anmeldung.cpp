// Whether a question with no answer registered ends the program.
#include "gfx/anmeldung.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool verlangt_ = false;
}  // namespace

void verlange_anmeldung(bool verlangt) { verlangt_ = verlangt; }

void frage_ohne_anmeldung(const char* frage) {
    if (!verlangt_) return;
    std::fprintf(stderr, "montanor: '%s' asked with no answer registered\n", frage);
    std::abort();
}
