#include "engine/util/GetBoolFromByteArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/value/ByteArray.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// A mask of width x height bits with the given (column, row) cells set.
rt::Value makeMask(int width, int height, const Cells& set) {
    auto bytes = std::make_shared<rt::ByteArray>();
    bytes->setLength((width * height + 7) / 8);
    for (auto [col, row] : set) {
        const int n = row * width + col;
        bytes->data()[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
    }
    return rt::Value::array({width, height, rt::Value(bytes)});
}

// The 16 smooth results of the cell at column 2, row 2 (pixels 8..11).
std::vector<int> smoothCell(const rt::Value& mask) {
    std::vector<int> out;
    for (int k = 0; k < 16; ++k)
        out.push_back(GetBoolFromByteArray::decodeByteArraySmooth(mask, 8 + k % 4, 8 + k / 4));
    return out;
}

TEST(GetBoolFromByteArrayTest, CoordinatesReadTheColumnToTheirLeftWithinClampedEnds) {
    const int width = 6;
    // Which input x reads column c, checked by setting one column at a time.
    struct Case {
        double x;
        int column;
    };
    const Case cases[] = {{0, 1}, {1, 0},   {2, 1},  {3, 2},   {5, 4},
                          {6, 4}, {100, 4}, {-7, 1}, {2.9, 1}, {-0.5, 1}};
    for (const Case& c : cases) {
        for (int col = 0; col < width; ++col) {
            const rt::Value mask = makeMask(width, 3, {{col, 1}});
            EXPECT_EQ(GetBoolFromByteArray::decodeByteArray(mask, c.x, 2), col == c.column)
                << "x " << c.x << " column " << col;
        }
    }
    // Rows follow the same rule; the last column and row are never read.
    const rt::Value lastRow = makeMask(4, 4, {{0, 3}, {1, 3}, {2, 3}, {3, 3}});
    for (double y : {0.0, 1.0, 3.0, 4.0, 9.0})
        EXPECT_FALSE(GetBoolFromByteArray::decodeByteArray(lastRow, 1, y));
    const rt::Value row2 = makeMask(4, 4, {{0, 2}});
    for (double y : {3.0, 4.0, 50.0}) EXPECT_TRUE(GetBoolFromByteArray::decodeByteArray(row2, 1, y)) << y;
    for (double y : {0.0, 2.0, -1.0}) EXPECT_FALSE(GetBoolFromByteArray::decodeByteArray(row2, 1, y)) << y;
}

TEST(GetBoolFromByteArrayTest, MalformedMasksReadAsClear) {
    auto full = std::make_shared<rt::ByteArray>(std::string(4, '\xff'));
    const rt::Value masks[] = {
        rt::Value(),
        rt::Value::array(),
        rt::Value::array({4, 4}),
        rt::Value::array({4, 4, "not bytes"}),
        rt::Value::array({0, 4, rt::Value(full)}),
        rt::Value::array({-3, -3, rt::Value(full)}),
        // Far more bits than bytes: reads past the buffer are clear.
        rt::Value::array({100000, 100000, rt::Value(full)}),
        rt::Value::array({std::numeric_limits<double>::quiet_NaN(), 4, rt::Value(full)}),
    };
    for (const rt::Value& mask : masks) {
        for (double x : {0.0, 3.0, 99999.0, -1e12, 1e300}) {
            EXPECT_FALSE(GetBoolFromByteArray::decodeByteArray(mask, x, 99999));
            EXPECT_FALSE(GetBoolFromByteArray::decodeByteArraySmooth(mask, x, 4e5));
        }
    }
    // Bytes for the first rows only: the rows beyond them are clear.
    const rt::Value shortMask = rt::Value::array({4, 4, rt::Value(std::make_shared<rt::ByteArray>("\xff"))});
    EXPECT_TRUE(GetBoolFromByteArray::decodeByteArray(shortMask, 1, 2));
    EXPECT_FALSE(GetBoolFromByteArray::decodeByteArray(shortMask, 1, 3));
}

TEST(GetBoolFromByteArrayTest, SmoothLookupOpensOnlyTowardsSetNeighbours) {
    // decodeByteArray reads one column and row to the left and above, so the
    // cell asked for at index 2 is bit (1, 1), and its neighbours are the
    // bits around (1, 1).
    struct Case {
        const char* name;
        Cells set;
        std::vector<int> expected;  // k = 0..15, row after row
    };
    const Case cases[] = {
        {"alone", {{1, 1}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"north", {{1, 1}, {1, 0}}, {1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"west", {{1, 1}, {0, 1}}, {1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0}},
        {"north-east", {{1, 1}, {2, 0}}, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"south and east", {{1, 1}, {1, 2}, {2, 1}}, {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"all",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         std::vector<int>(16, 1)},
        {"neighbours without the cell",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         std::vector<int>(16, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(smoothCell(makeMask(5, 5, c.set)), c.expected) << c.name;
}

}  // namespace
