// The chat strip over the world: two chat lines from the server stand at
// the bottom of the display, and a horn message scrolls in the horn line
// above them.
#include <gtest/gtest.h>

#include <string>

#include "game/data/player/ChatData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/text/TextField.h"

namespace {

class MarqueeRoadTest : public tovan::test::LoginRoad {
protected:
    void pushChat(int channel, const std::string& json) {
        devserver::Scenario::Frame frame;
        frame.id = 100;
        frame.type = static_cast<uint16_t>(channel);
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
};

TEST_F(MarqueeRoadTest, TwoChatLinesAndAHornStandAtTheBottom) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    const auto& marquee = MarqueeFrame::instance();
    ASSERT_TRUE(marquee && marquee->skin()) << logged();

    pushChat(3, R"([3,"白衣客","今晚月色真好<b>！</b>",1,0,501,1])");
    pushChat(1, R"([1,"青竹","明日一同去洛阳？",2,3,502,2])");
    pushChat(6, R"([6,"卖酒郎","好酒好酒#05 快来尝尝",1,2,503,1])");
    road.runFor(3000);
    ASSERT_GE(ChatData::marqueeData.size(), 3u);
    const auto& lower = marquee->tile(1)->txt();
    ASSERT_TRUE(lower);
    EXPECT_NE(lower->text().find("好酒好酒"), std::string::npos);
    EXPECT_NE(marquee->tile(0)->txt()->text().find("明日一同去洛阳"), std::string::npos);
    ASSERT_FALSE(marquee->horn()->isEnd());
    EXPECT_TRUE(road.matches("marquee-lines-and-horn"));
}

}  // namespace
