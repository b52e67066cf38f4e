// The widest vector registers the picture loops and the level loader may
// use: what the processor offers, capped by the environment variable
// MONTANOR_VEKTOR (einfach, sse2, avx2, avx512), which is read once, the
// first time a loop asks; and how the build compiles the code of a way.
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

#if defined(__x86_64__) && defined(__GNUC__)
// The code of a way is built in a region of its file, from one of the
// VEKTOR_CODE_* lines to VEKTOR_CODE_ENDE: every function declared there,
// lambdas and templates included, may take that way's registers, and is
// called only where vektor_weg_erlaubt (or vektor_permute_erlaubt) says
// so. A region, and not a switch for the whole file, so that the headers
// included above it stay in the base registers: a copy of an inline
// function built there for AVX2 is one the linker may pick for the whole
// program. The feature lists are those frage_prozessor asks for.
#if defined(__clang__)
#define VEKTOR_CODE_FUER(merkmale) \
    _Pragma(VEKTOR_CODE_TEXT(clang attribute push(__attribute__((target(merkmale))), apply_to = function)))
#define VEKTOR_CODE_ENDE _Pragma("clang attribute pop")
#else
#define VEKTOR_CODE_FUER(merkmale) _Pragma("GCC push_options") _Pragma(VEKTOR_CODE_TEXT(GCC target(merkmale)))
#define VEKTOR_CODE_ENDE _Pragma("GCC pop_options")
#endif
#define VEKTOR_CODE_TEXT(x) #x
#define VEKTOR_CODE_AVX2 VEKTOR_CODE_FUER("avx2")
#define VEKTOR_CODE_AVX512 VEKTOR_CODE_FUER("avx2,avx512f,avx512bw,avx512vl")
#define VEKTOR_CODE_AVX512_PERMUTE VEKTOR_CODE_FUER("avx2,avx512f,avx512bw,avx512vl,avx512vbmi")
#endif
