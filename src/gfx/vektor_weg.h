// The widest vector registers the picture loops may use: what the processor
// offers, capped by the environment variable MONTANOR_VEKTOR (einfach, sse2,
// avx2, avx512), which is read once, the first time a loop asks.
#pragma once
#include <cstdint>

// The ways in the order of their width; a way includes every narrower one.
// AVX512 stands for 64-byte registers with byte masks (F, BW and VL).
enum class VEKTOR_WEG : uint8_t { EINFACH = 0, SSE2 = 1, AVX2 = 2, AVX512 = 3 };
constexpr int VEKTOR_WEGE = 4;

// The way the loops take now: the widest the processor has, no wider than
// the cap.
VEKTOR_WEG vektor_weg();
// Whether the loops may take way `w`: the processor has it and the cap allows it.
bool vektor_weg_erlaubt(VEKTOR_WEG w);
// Whether the processor has way `w`, whatever the cap.
bool prozessor_hat(VEKTOR_WEG w);
// The 64-byte byte permutes (AVX-512 VBMI), allowed only with way AVX512.
bool vektor_permute_erlaubt();
bool prozessor_hat_permute();

// The name the environment variable takes for `w` ("einfach", "sse2", "avx2", "avx512").
const char* vektor_weg_name(VEKTOR_WEG w);
// Reads a name as the environment variable does; false for an unknown one.
bool lies_vektor_weg(const char* name, VEKTOR_WEG& w);

// Caps the way while it lives, for tests and benchmarks that run a loop
// once per way; the cap before it comes back at its end. A cap wider than
// the processor allows only what the processor has. Not for use while
// another thread draws.
class VEKTOR_WEG_GRENZE {
public:
    explicit VEKTOR_WEG_GRENZE(VEKTOR_WEG w);
    ~VEKTOR_WEG_GRENZE();
    VEKTOR_WEG_GRENZE(const VEKTOR_WEG_GRENZE&) = delete;
    VEKTOR_WEG_GRENZE& operator=(const VEKTOR_WEG_GRENZE&) = delete;

private:
    VEKTOR_WEG vorher_;
};
