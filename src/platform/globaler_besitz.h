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

// Deletes the owner's object while the global still names it; the object's
// destructor, and what that calls, may ask the global for it, which names
// nothing afterwards. Whoever deletes such an object through its global
// empties the global (the test environment takes down every global so):
// when the global no longer names the owner's object, that object has gone
// already, and the owner only forgets it.
template <class T>
void gib_global_frei(std::unique_ptr<T>& eigen, T*& global) {
    if (eigen == nullptr)
        return;
    if (global != eigen.get()) {
        static_cast<void>(eigen.release());
        return;
    }
    eigen.reset();
    global = nullptr;
}
