// What the processor offers, asked once, and the cap on it.
#include "platform/vektor_weg.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Settles which vector path code may take: the narrower of what the processor offers and a cap
// first read from MONTANOR_VEKTOR. Both are set up on first use; the processor's answer then stays
// fixed, while the cap is one atomic for all threads, which VEKTOR_WEG_GRENZE replaces for its
// lifetime.
struct PROZESSOR {
    VEKTOR_WEG breiteste = VEKTOR_WEG::EINFACH;
    bool permute = false;
};

PROZESSOR frage_prozessor() {
    PROZESSOR p;
#if defined(__x86_64__) && defined(__GNUC__)
    // The runtime's answers include whether the system saves the wide
    // registers, so a way it names can be taken.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2"))
        p.breiteste = VEKTOR_WEG::SSE2;
    // Each step needs the one before it, so the widest way implies all narrower ones and
    // prozessor_hat can answer with a single comparison.
    if (p.breiteste == VEKTOR_WEG::SSE2 && __builtin_cpu_supports("avx2"))
        p.breiteste = VEKTOR_WEG::AVX2;
    if (p.breiteste == VEKTOR_WEG::AVX2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl"))
        p.breiteste = VEKTOR_WEG::AVX512;
    p.permute = p.breiteste == VEKTOR_WEG::AVX512 && __builtin_cpu_supports("avx512vbmi");
#endif
    return p;
}

const PROZESSOR& prozessor() {
    static const PROZESSOR p = frage_prozessor();
    return p;
}

// Indexed by the enum's value, so the order here must be that of VEKTOR_WEG.
constexpr const char* NAMEN[VEKTOR_WEGE] = {"einfach", "sse2", "avx2", "avx512"};

VEKTOR_WEG grenze_der_umgebung() {
    const char* wert = std::getenv("MONTANOR_VEKTOR");
    VEKTOR_WEG w = VEKTOR_WEG::AVX512;
    if (wert == nullptr || *wert == '\0')
        return w;
    if (!lies_vektor_weg(wert, w)) {
        std::fprintf(stderr, "MONTANOR_VEKTOR=%.40s: unknown, expected einfach, sse2, avx2 or avx512; no cap\n", wert);
        return VEKTOR_WEG::AVX512;
    }
    return w;
}

std::atomic<uint8_t>& grenze() {
    static std::atomic<uint8_t> g{static_cast<uint8_t>(grenze_der_umgebung())};
    return g;
}

}  // namespace

bool prozessor_hat(VEKTOR_WEG w) {
    return w <= prozessor().breiteste;
}
bool prozessor_hat_permute() {
    return prozessor().permute;
}

VEKTOR_WEG vektor_weg() {
    const auto g = static_cast<VEKTOR_WEG>(grenze().load(std::memory_order_relaxed));
    const VEKTOR_WEG p = prozessor().breiteste;
    // A cap can only narrow: avx512 on a processor that stops at AVX2 still gives AVX2.
    return g < p ? g : p;
}

bool vektor_weg_erlaubt(VEKTOR_WEG w) {
    return w <= vektor_weg();
}
bool vektor_permute_erlaubt() {
    // A cap of avx2 turns the permute off too, even where the processor has it.
    return prozessor().permute && vektor_weg() == VEKTOR_WEG::AVX512;
}

const char* vektor_weg_name(VEKTOR_WEG w) {
    const auto i = static_cast<unsigned>(w);
    return i < VEKTOR_WEGE ? NAMEN[i] : "?";
}

// Matches the exact lower-case name; w stays untouched on failure.
bool lies_vektor_weg(const char* name, VEKTOR_WEG& w) {
    if (name == nullptr)
        return false;
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        if (std::strcmp(name, NAMEN[i]) == 0) {
            w = static_cast<VEKTOR_WEG>(i);
            return true;
        }
    }
    return false;
}

// Replaces the cap, even with a wider one, and keeps the old; nested objects must end in reverse
// order to restore it.
VEKTOR_WEG_GRENZE::VEKTOR_WEG_GRENZE(VEKTOR_WEG w)
    : vorher_(static_cast<VEKTOR_WEG>(grenze().exchange(static_cast<uint8_t>(w)))) {}
VEKTOR_WEG_GRENZE::~VEKTOR_WEG_GRENZE() {
    grenze().store(static_cast<uint8_t>(vorher_));
}
