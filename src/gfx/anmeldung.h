// One registered answer with a default, the way the world asks the folders
// above it: the lower folder asks through `aktuell()`, a higher one
// registers its own at start-up, and until then (or once it has gone) the
// default, a T as it stands with every member harmless, answers.
#pragma once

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

private:
    static inline T vorgabe_{};
    static inline T* aktuell_ = &vorgabe_;
};
