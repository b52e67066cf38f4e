// An object that one owner holds while a global pointer names it for the
// rest of the game: the owner makes it and deletes it, and the global names
// nothing once it has gone.
#pragma once
#include <memory>

// Hands the new object to the owner and lets the global name it; a null
// object (an allocation that failed) leaves both empty.
template <class T>
void besitze_global(std::unique_ptr<T>& eigen, T*& global, std::unique_ptr<T> neu) {
    eigen = std::move(neu);
    global = eigen.get();
}

// Deletes the owner's object. While it goes the global still names it, as
// its destructor and what that calls may ask for it; afterwards a global
// that named it names nothing, and one that names another object keeps it.
template <class T>
void gib_global_frei(std::unique_ptr<T>& eigen, T*& global) {
    if (eigen == nullptr)
        return;
    const bool benannt = global == eigen.get();
    eigen.reset();
    if (benannt)
        global = nullptr;
}
