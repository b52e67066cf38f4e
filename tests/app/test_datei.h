// A scratch file for the tests of binary records: named after the running
// test, removed at the end, with byte-wise reading and writing and the
// game's open by handle.
#pragma once
#include "platform/system.h"

#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

class TEST_DATEI {
public:
    using Bytes = std::vector<uint8_t>;

    explicit TEST_DATEI(const std::string& art) : ordner_(art), pfad_((ordner_ / (art + ".bin")).string()) {}
    TEST_DATEI(const TEST_DATEI&) = delete;
    TEST_DATEI& operator=(const TEST_DATEI&) = delete;

    const std::string& pfad() const { return pfad_; }
    void schreibe_bytes(const Bytes& b) const {
        std::ofstream f(pfad_, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    Bytes lies_bytes() const {
        std::ifstream f(pfad_, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    HFILE oeffne(UINT modus) const {
        OFSTRUCT of;
        return OpenFile(pfad_.c_str(), &of, modus);
    }

private:
    TEMP_ORDNER ordner_;
    std::string pfad_;
};
