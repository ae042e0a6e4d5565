/*
 * Checks the table of message ids and the map built from it. The table must ascend by id, and the
 * map must hold exactly the rows that have a recvData function.
 */
#include "game/server/PackConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PackConfigTest, TheRegistryHasOneRowPerMessageIdInOrder) {
    const auto rows = PackConfig::entries();
    ASSERT_EQ(rows.size(), 71u);
    std::set<std::string_view> codecs;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // Strictly less, so a repeated id fails as well as a misplaced one.
            EXPECT_LT(rows[i - 1].id, rows[i].id) << rows[i].codec;
        }
        codecs.insert(rows[i].codec);
    }
    // One codec answers to two ids.
    EXPECT_EQ(codecs.size(), 70u);
    for (const auto& row : rows) {
        // These two ids share one codec name, which is why 71 rows give 70 names.
        if (row.id == PackConfig::MAIL || row.id == PackConfig::LETTER) {
            EXPECT_EQ(row.codec, "MailPack");
        }
        EXPECT_NE(row.id, PackConfig::TEAM);
        EXPECT_NE(row.id, PackConfig::WORLD_MAP);
        EXPECT_NE(row.id, PackConfig::TABLE);
    }
}

TEST(PackConfigTest, TheMapHoldsTheRowsWhoseCodecExists) {
    const PackConfig::PackMap map = PackConfig::getAllPackClass();
    size_t withCodec = 0;
    for (const auto& row : PackConfig::entries()) {
        if (!row.recvData) {
            EXPECT_FALSE(map.contains(row.id)) << row.codec;
            continue;
        }
        ++withCodec;
        ASSERT_TRUE(map.contains(row.id)) << row.codec;
        EXPECT_EQ(map.at(row.id), row.recvData) << row.codec;
    }
    // The loop found each such row in the map, so equal sizes rule out extra entries.
    EXPECT_EQ(map.size(), withCodec);
}

}  // namespace
