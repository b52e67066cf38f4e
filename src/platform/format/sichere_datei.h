// Whole files in one piece: written beside the target and renamed over it
// only when every byte is on disk, so a failed write never destroys the
// file it replaces; and read whole, regular files only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// False with the reason in `fehler` (when given) when the target is a
// folder, or the file beside it cannot be written or renamed; the target is
// then as it was, and nothing is left beside it.
bool schreibe_datei_sicher(const std::filesystem::path& ziel, const void* daten, size_t laenge,
                           std::string* fehler = nullptr);
inline bool schreibe_datei_sicher(const std::filesystem::path& ziel, const std::vector<uint8_t>& daten,
                                  std::string* fehler = nullptr) {
    return schreibe_datei_sicher(ziel, daten.data(), daten.size(), fehler);
}

// Reads a regular file whole (a folder or a pipe is refused, never waited
// on); false with the reason when it cannot.
bool lies_datei_ganz(const std::filesystem::path& pfad, std::vector<uint8_t>& aus, std::string* fehler = nullptr);
