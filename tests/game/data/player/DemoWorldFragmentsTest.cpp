// The demo world's skills, home and social fragments against the client's own
// readers: every frame they push or answer decodes, and every record and
// table row in them is taken, so the demo shows the screens with nothing
// dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Scenario.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/MailData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/AcuTable.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/FriendPointTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/data/table/LearnTable.h"
#include "game/data/table/MainBuildingTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/MineTable.h"
#include "game/data/table/RealmTable.h"
#include "game/data/table/SellerTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/ByTable.h"
#include "game/data/table/skill/MagicTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"

namespace {

using Frame = devserver::Scenario::Frame;

// The versioned tables the fragments serve, by message id and type.
const std::map<std::pair<int, int>, void (*)(const rt::Value&)>& tableReaders() {
    static const std::map<std::pair<int, int>, void (*)(const rt::Value&)> readers = {
        {{1002, 100}, &AcuTable::onTable},         {{1037, 100}, &RealmTable::onTable},
        {{1028, 100}, &LearnTable::onTable},       {{1038, 100}, &MakeDrugTable::onTable},
        {{1043, 100}, &SellerTable::onTable},      {{1027, 100}, &HotelRoleTable::onTable},
        {{1027, 101}, &HotelFoodTable::onTable},   {{1025, 1000}, &HerbalGardenTable::onTable},
        {{1025, 1001}, &FarmerTable::onTable},     {{1023, 1}, &MineTable::onTable},
        {{1023, 10}, &MainBuildingTable::onTable}, {{1015, 10000}, &FriendPointTable::onTable},
    };
    return readers;
}

class DemoWorldFragmentsTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack" || tag == "table") logged.emplace_back(message);
        });
        DataManager::init(FeatureModels::models());
        // The pushed skill tables listen from the table manager's start.
        SkillTable::init();
        StyleTable::init();
        ByTable::init();
        MagicTable::init();
    }
    void TearDown() override {
        for (auto* clear : {+[] { SkillTable::data.clear(); }, +[] { StyleTable::data.clear(); },
                            +[] { ByTable::data.clear(); }, +[] { MagicTable::data.clear(); }})
            clear();
        TableManager::reset();
        DataManager::init(FeatureModels::models());
        ChatTest::TearDown();
    }

    // Hands a frame to the codec the client registers for its id, or, for a
    // table reply, its rows to the table's reader.
    void deliver(const Frame& frame) {
        auto table = tableReaders().find({frame.id, frame.type});
        if (table != tableReaders().end()) {
            ASSERT_GT(frame.payload.size(), 17u) << frame.id << "/" << frame.type;
            auto rows = rt::Json::parse(std::span(frame.payload).subspan(17));
            ASSERT_TRUE(rows) << frame.id << "/" << frame.type;
            table->second(rows.value());
            return;
        }
        auto codec = packs.find(frame.id);
        if (codec == packs.end()) return;  // a codec of another subsystem
        rt::ByteArray bytes(std::vector<uint8_t>(frame.payload.begin(), frame.payload.end()));
        codec->second(frame.type, bytes);
    }
    void play(const std::string& name) {
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/" + name);
        ASSERT_TRUE(scenario) << scenario.error();
        for (const Frame& frame : scenario.value().onConnect) deliver(frame);
        for (const auto& rule : scenario.value().rules) {
            for (const Frame& frame : rule.reply) deliver(frame);
        }
    }

    PackConfig::PackMap packs = PackConfig::getAllPackClass();
};

TEST_F(DemoWorldFragmentsTest, EveryFrameAndRowOfTheFragmentsIsTaken) {
    for (const char* name : {"skills.json", "home.json", "social.json"}) play(name);
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(SkillStyleData::data.size(), 2u);
    EXPECT_EQ(SkillStyleData::noUseData.size(), 1u);
    EXPECT_EQ(SkillTable::data.size(), 3u);
    EXPECT_EQ(HotelData::openNum, 3);
    EXPECT_EQ(MineData::mineList.size(), 1u);
    // The dismissal's reply, played after the lists, makes the one team mate a plain friend.
    EXPECT_TRUE(FriendData::teamData.empty());
    EXPECT_TRUE(std::any_of(FriendData::friendData.begin(), FriendData::friendData.end(),
                            [](const auto& e) { return e->baseRole && e->baseRole->uid == 6002; }));
    EXPECT_EQ(MailData::data.size(), 2u);
    EXPECT_EQ(HerbalGardenData::farmerQuality, 2);
    EXPECT_EQ(RealmTable::data->size(), 10u);
}

}  // namespace
