#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tovan::test {

// Committed fixtures live in tests/fixtures; most fixtures are made by code
// instead, and only what cannot be (an MP3, say) is committed.
inline std::filesystem::path fixturePath(const std::string& relative) {
    return std::filesystem::path(TOVAN_SOURCE_DIR) / "tests" / "fixtures" / relative;
}

inline std::vector<uint8_t> readFixture(const std::string& relative) {
    std::ifstream in(fixturePath(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tovan::test
