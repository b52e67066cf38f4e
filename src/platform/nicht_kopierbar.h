// A base for objects that own what they hold or are known by their address:
// copying or assigning one is refused when the program is built.
#pragma once

class NICHT_KOPIERBAR {
protected:
    NICHT_KOPIERBAR() = default;
    ~NICHT_KOPIERBAR() = default;

public:
    NICHT_KOPIERBAR(const NICHT_KOPIERBAR&) = delete;
    NICHT_KOPIERBAR& operator=(const NICHT_KOPIERBAR&) = delete;
};
