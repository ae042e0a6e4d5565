// The code pages of a library that outlives its closing, and the pages an
// object reads only while it is loaded, go back to the kernel, and the
// objects still run from them afterwards.
#include "runtime/io/LibraryPages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using rt::LibraryPages;

// Resident kB of the mappings of `file` with exactly these permissions.
long residentKb(const std::string& file, const std::string& perms) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool counting = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            counting = second == perms && line.find(file) != std::string::npos;
        } else if (counting && first == "Rss:") {
            kb += std::stol(second);
        }
    }
    return kb;
}

TEST(LibraryPagesTest, AnObjectThatCannotBeUnloadedGivesBackItsCodeAndStillRuns) {
    // libcrypto is marked never to unload: opened and closed here, it is what
    // a closed libcurl leaves behind.
    constexpr const char* LIB = "libcrypto.so.3";
    if (void* already = dlopen(LIB, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(already);
        GTEST_SKIP() << LIB << " is part of this program";
    }
    const auto before = LibraryPages::loaded();
    void* handle = dlopen(LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle) << dlerror();
    using Version = const char* (*)(int);
    auto version = reinterpret_cast<Version>(dlsym(handle, "OpenSSL_version"));
    ASSERT_TRUE(version);
    const std::string text = version(0);
    dlclose(handle);
    ASSERT_GT(residentKb(LIB, "r-xp"), 0);

    EXPECT_GT(LibraryPages::releaseLeftSince(before), 0u);
    EXPECT_EQ(residentKb(LIB, "r-xp"), 0);
    EXPECT_EQ(version(0), text);

    // What was mapped at the snapshot is never advised.
    EXPECT_EQ(LibraryPages::releaseLeftSince(LibraryPages::loaded()), 0u);
}

TEST(LibraryPagesTest, AnObjectsRelocationsAndInitialisersGoOnceItIsLoaded) {
    // This program: its relocations are applied and its tests registered.
    void* self = dlopen(nullptr, RTLD_NOW);
    ASSERT_TRUE(self);
    EXPECT_GT(LibraryPages::releaseLoadOnly(self), 0u);
    // What it registered, its code and its constants all still read back.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_STREQ(test->test_suite_name(), "LibraryPagesTest");
    EXPECT_EQ(std::string(test->name()), "AnObjectsRelocationsAndInitialisersGoOnceItIsLoaded");
    dlclose(self);

    EXPECT_EQ(LibraryPages::releaseLoadOnly(nullptr), 0u);
}

TEST(LibraryPagesTest, AnObjectGivesBackAllItsCodeAndRunsFromWhatFaultsBack) {
    constexpr const char* LIB = "libcrypto.so.3";
    void* handle = dlopen(LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle) << dlerror();
    using Version = const char* (*)(int);
    auto version = reinterpret_cast<Version>(dlsym(handle, "OpenSSL_version"));
    ASSERT_TRUE(version);
    const std::string text = version(0);
    ASSERT_GT(residentKb(LIB, "r-xp"), 0);

    EXPECT_GT(LibraryPages::releaseReadOnly(handle), 0u);
    EXPECT_EQ(residentKb(LIB, "r-xp"), 0);
    EXPECT_EQ(version(0), text);
    dlclose(handle);

    EXPECT_EQ(LibraryPages::releaseReadOnly(nullptr), 0u);
}

}  // namespace
