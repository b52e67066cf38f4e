// One registered answer with a default, the way the world asks the folders
// above it: the lower folder asks through `aktuell()`, a higher one
// registers its own at start-up, and until then (or once it has gone) the
// default, a T as it stands with every member harmless, answers.
#pragma once

// Whether a question the default would answer ends the program. The test,
// benchmark and fuzz programs require the answers from their first moment
// on (their shared start code turns this on before any other object of
// theirs is made) to their last: there a question the defaults answered
// would play, silently, by the rules of a world without screens, vehicles
// or game state, whether nothing was registered yet or the answer was
// taken off again. A test of the defaults themselves turns it off while it
// asks them. The game registers its answers first thing and the data
// builder lives with the defaults, so for them it stays off.
void verlange_anmeldung(bool verlangt);
// A default was asked `frage` with no answer registered: where answers are
// required, the program ends here, naming the question.
void frage_ohne_anmeldung(const char* frage);

template <class T>
class ANMELDUNG {
public:
    static T& aktuell() { return *aktuell_; }
    // Registers `neu` (nullptr: the default) and returns the one before
    // (nullptr for the default).
    static T* setze(T* neu) {
        T* vorher = aktuell_ == &vorgabe_ ? nullptr : aktuell_;
        aktuell_ = neu != nullptr ? neu : &vorgabe_;
        return vorher;
    }
    // A registered one that goes leaves the default behind.
    static void vergiss(const T* weg) {
        if (aktuell_ == weg) aktuell_ = &vorgabe_;
    }
    // The default's `antwort` to `frage`, as `wer` gives it: every question
    // the default itself is asked is told.
    template <class A>
    static A antwort(const T* wer, const char* frage, A antwort) {
        if (wer == &vorgabe_) frage_ohne_anmeldung(frage);
        return antwort;
    }

private:
    static inline T vorgabe_{};
    static inline T* aktuell_ = &vorgabe_;
};
