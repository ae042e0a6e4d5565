#pragma once

// Compares rendered images with reference PNGs in tests/fixtures/render.
//
//     EXPECT_TRUE(tovan::test::matchesSnapshot(renderer.snapshot(), "shapes"));
//
// Two pixels match when every premultiplied channel differs by at most
// `channel`; an image matches when at most `pixels` of its pixels (a
// fraction) do not, which absorbs antialiasing that moves between library
// versions. On a mismatch the actual image and a diff (differing pixels red
// over a faded reference) are written to snapshots/ beside the test
// executable and their paths printed. With TOVAN_UPDATE_SNAPSHOTS=1 the
// references are rewritten from the actual images instead (look at them
// before committing).
//
// Header-only, so only the test programs that include it link the PNG codec.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/zip/Image.h"
#include "runtime/zip/Png.h"

namespace tovan::test {

struct SnapshotTolerance {
    int channel = 24;
    double pixels = 0.004;
};

namespace snapshot_detail {

inline std::filesystem::path referencePath(const std::string& name) {
    return std::filesystem::path(TOVAN_SOURCE_DIR) / "tests" / "fixtures" / "render" / (name + ".png");
}

// Beside the running test program, which is inside the build folder.
inline std::filesystem::path outputFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path folder = (ec ? std::filesystem::current_path() : exe.parent_path()) / "snapshots";
    std::filesystem::create_directories(folder, ec);
    return folder;
}

inline bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

inline std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int premultiplied(const uint8_t* p, int channel) {
    return (p[channel] * p[3] + 127) / 255;
}

inline bool pixelsMatch(const uint8_t* a, const uint8_t* b, int tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(premultiplied(a, c) - premultiplied(b, c)) > tolerance) return false;
    }
    return std::abs(a[3] - b[3]) <= tolerance;
}

// Differing pixels in red, the rest the reference faded to a quarter.
inline rt::Image diffImage(const rt::Image& actual, const rt::Image& reference, int tolerance,
                           long& differing) {
    rt::Image diff;
    diff.width = actual.width;
    diff.height = actual.height;
    diff.bgra.assign(actual.bgra.size(), 0);
    differing = 0;
    for (size_t i = 0; i + 3 < actual.bgra.size(); i += 4) {
        const uint8_t* a = actual.bgra.data() + i;
        const uint8_t* r = reference.bgra.data() + i;
        uint8_t* d = diff.bgra.data() + i;
        if (pixelsMatch(a, r, tolerance)) {
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(255 - (255 - premultiplied(r, c)) / 4);
            d[3] = 255;
        } else {
            ++differing;
            d[0] = 0, d[1] = 0, d[2] = 255, d[3] = 255;
        }
    }
    return diff;
}

}  // namespace snapshot_detail

inline ::testing::AssertionResult matchesSnapshot(const rt::Image& actual, const std::string& name,
                                                  SnapshotTolerance tolerance = {}) {
    namespace d = snapshot_detail;
    const auto reference = d::referencePath(name);
    if (actual.width <= 0 || actual.height <= 0)
        return ::testing::AssertionFailure() << "snapshot \"" << name << "\": the image is empty";
    const char* update = std::getenv("TOVAN_UPDATE_SNAPSHOTS");
    if (update && std::string(update) == "1") {
        std::error_code ec;
        std::filesystem::create_directories(reference.parent_path(), ec);
        if (!d::writeFile(reference, rt::Png::encode(actual)))
            return ::testing::AssertionFailure() << "cannot write " << reference;
        std::cout << "[snapshot] rewrote " << reference.string() << "\n";
        return ::testing::AssertionSuccess();
    }

    const auto folder = d::outputFolder();
    const auto actualPath = folder / (name + ".actual.png");
    // A name may hold a folder ("bag/bag-tidied"): the pictures of a failure must land.
    std::error_code made;
    std::filesystem::create_directories(actualPath.parent_path(), made);
    auto expected = rt::Png::decode(d::readFile(reference));
    if (!expected) {
        d::writeFile(actualPath, rt::Png::encode(actual));
        return ::testing::AssertionFailure()
               << "snapshot \"" << name << "\": no reference at " << reference << "; actual image written to "
               << actualPath << " (TOVAN_UPDATE_SNAPSHOTS=1 makes it the reference)";
    }
    const rt::Image& ref = expected.value();
    if (ref.width != actual.width || ref.height != actual.height) {
        d::writeFile(actualPath, rt::Png::encode(actual));
        return ::testing::AssertionFailure() << "snapshot \"" << name << "\": size " << actual.width << "x"
                                             << actual.height << ", reference " << ref.width << "x"
                                             << ref.height << "; actual image written to " << actualPath;
    }
    long differing = 0;
    rt::Image diff = d::diffImage(actual, ref, tolerance.channel, differing);
    const long allowed = static_cast<long>(tolerance.pixels * actual.width * actual.height);
    if (differing <= allowed) return ::testing::AssertionSuccess();
    const auto diffPath = folder / (name + ".diff.png");
    d::writeFile(actualPath, rt::Png::encode(actual));
    d::writeFile(diffPath, rt::Png::encode(diff));
    return ::testing::AssertionFailure()
           << "snapshot \"" << name << "\": " << differing << " pixels differ (" << allowed
           << " allowed); actual " << actualPath << ", diff " << diffPath;
}

}  // namespace tovan::test
