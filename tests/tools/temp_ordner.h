// A fresh folder per test below the system's temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class TEMP_ORDNER {
public:
    TEMP_ORDNER() {
        // gtest returns null here outside a running test, so create the object inside one. Process
        // id, suite and test name keep parallel runs apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad_ = std::filesystem::temp_directory_path() /
                ("montanor_tools_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
    }
    ~TEMP_ORDNER() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignoriert;
        std::filesystem::remove_all(pfad_, ignoriert);
    }
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};
