// A static object that the end of the process leaves as it is.
//
// exit() destroys the statics of every file in an order no file controls,
// and it may come from anywhere: from a library deep inside the event pump
// when the display goes away, while the autosave's worker is still writing
// or the sound thread still mixing. A static whose destructor would free
// what another file's static, or a running thread, still uses is kept in
// one of these instead: it is made on first use as usual, and its
// destructor does nothing, so whatever still reaches it finds it whole
// until the process has gone. The normal end takes such objects down in its
// own order before main returns; what an unplanned end leaves is given back
// by the system with the process.
#pragma once
#include <utility>

template <class T>
class OHNE_ABBAU {
public:
    template <class... A>
    constexpr explicit OHNE_ABBAU(A&&... argumente) : wert_(std::forward<A>(argumente)...) {}
    // The object stays: the member of a union is not destroyed with it.
    ~OHNE_ABBAU() {}
    OHNE_ABBAU(const OHNE_ABBAU&) = delete;
    OHNE_ABBAU& operator=(const OHNE_ABBAU&) = delete;

    constexpr T& operator*() { return wert_; }
    constexpr T* operator->() { return &wert_; }

private:
    union {
        T wert_;
    };
};
