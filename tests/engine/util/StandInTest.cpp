#include "engine/util/StandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/io/Log.h"

TEST(StandInTest, LogsEachClassOnceByName) {
    StandIn::reset();
    std::vector<std::string> lines;
    rt::setLogSink([&](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    StandIn::reached("SellFrame");
    StandIn::reached("SellFrame");
    StandIn::reached("MergerFrame");
    StandIn::reached("SellFrame");
    rt::setLogSink({});

    EXPECT_EQ(lines, (std::vector<std::string>{"stand-in: SellFrame was reached; it does nothing yet",
                                               "stand-in: MergerFrame was reached; it does nothing yet"}));
    EXPECT_TRUE(StandIn::wasReached("SellFrame"));
    EXPECT_FALSE(StandIn::wasReached("SelectMateFrame"));
    StandIn::reset();
    EXPECT_FALSE(StandIn::wasReached("SellFrame"));
}
