// The road from a fresh install to the login screen against the demo world:
// the splash, the update that brings the demo art, the join of the asset
// archive under the big loading screen, and the login screens' start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/io/FileSystem.h"
#include "support/road/Road.h"

namespace {

using tovan::test::Road;

// A clean start says only these things: the helper's push registration and
// the loader's note that this fresh storage has no start background yet.
bool expectedNote(const std::string& line) {
    return line.starts_with("[helper] push request") || line.starts_with("[loader] no background ui/bg.png");
}

TEST(StartUpRoadTest, AFreshInstallUpdatesJoinsItsArchiveUnderTheLoadingScreenAndReachesTheLogin) {
    Road road;
    road.start();

    ASSERT_TRUE(road.runUntil([] { return BigProgress::isShow(); }, 10000))
        << "the loading screen never showed";
    // The background is a GPU texture set read from storage: it is up one
    // frame after the screen. The demo archive is small, so the join is
    // over a few frames later.
    ASSERT_TRUE(road.snapshot());
    EXPECT_TRUE(road.matches("startup-loading"));

    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 20000));
    EXPECT_TRUE(rt::fs::exists(road.storage() / "asset.qvf"));
    road.runFor(500);
    EXPECT_TRUE(road.matches("startup-login"));

    std::vector<std::string> unexpected;
    std::copy_if(road.log().begin(), road.log().end(), std::back_inserter(unexpected),
                 [](const std::string& line) { return !expectedNote(line); });
    EXPECT_TRUE(unexpected.empty()) << "logged:\n"
                                    << [&] {
                                           std::string all;
                                           for (const auto& line : unexpected) all += line + "\n";
                                           return all;
                                       }();
}

}  // namespace
