#include "game/server/pack/NovicePack.h"

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class NovicePackTest : public packtest::PackLinkTest {
protected:
    void push(int type, std::string_view text) {
        server.push({PackConfig::NOVICE, static_cast<uint16_t>(type),
                     std::vector<uint8_t>(text.begin(), text.end())});
    }
};

// The push comes through the link's own registry; a broken one is dropped and
// the frames behind it still arrive.
TEST_F(NovicePackTest, PushesAreDecodedAndAnnouncedByType) {
    Heard step(NovicePack::eventOf(1));
    Heard other(NovicePack::eventOf(7));
    push(NovicePack::GET_STEP, "[12]");
    push(NovicePack::GET_STEP, "[12");
    push(NovicePack::GET_STEP, "");
    push(7, "true");
    ASSERT_TRUE(loop.runUntil([&] { return !other.values.empty(); }));
    ASSERT_EQ(step.values.size(), 1u);
    EXPECT_EQ(step.values[0][0].toInt(), 12);
    EXPECT_TRUE(other.values[0].strictEquals(true));
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
