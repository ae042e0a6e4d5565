// The skill, cultivation, home-economy and social models and tables on
// whatever the server sends: any message of their codecs, any table rows, in
// any order, with the clock moving between them so the inn's ready-dish
// timer runs. Nothing may crash, and the models' own invariants must hold.
//
// Input: messages of [u8 codec][u16 type][u16 n][n bytes of payload]; the
// last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/MailData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/AcuTable.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/LearnTable.h"
#include "game/data/table/MineTable.h"
#include "game/data/table/RealmTable.h"
#include "game/data/table/SellerTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/ByTable.h"
#include "game/data/table/skill/MagicTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int CODECS[] = {PackConfig::ACU,      PackConfig::SKILL,         PackConfig::FRIEND,
                          PackConfig::MINE,     PackConfig::HERBAL_GARDEN, PackConfig::HOTEL,
                          PackConfig::LEARN,    PackConfig::RANK,          PackConfig::REALM,
                          PackConfig::PHARMACY, PackConfig::SELLER,        PackConfig::LETTER};
void (*const TABLES[])(const rt::Value&) = {
    &AcuTable::onTable,       &RealmTable::onTable,        &LearnTable::onTable,  &SellerTable::onTable,
    &HotelFoodTable::onTable, &HerbalGardenTable::onTable, &FarmerTable::onTable, &MineTable::onTable};

void setUp() {
    fuzz::quietLog();
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    loop.setFrameRate(0.01);
    EventManager::reset();
    ReplyWait::reset();
    TimeManager::reset();
    TableManager::reset();
    TimeUtils::setServerTime(1700000000000);
    SkillTable::init();
    StyleTable::init();
    ByTable::init();
    MagicTable::init();
    DataManager::init(FeatureModels::models());
}

void deliver(uint8_t codec, int type, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    const size_t n = std::size(CODECS);
    if (codec % (n + 1) < n) {
        static const PackConfig::PackMap packs = PackConfig::getAllPackClass();
        auto found = packs.find(CODECS[codec % (n + 1)]);
        if (found != packs.end()) found->second(type, payload);
        return;
    }
    auto rows = PackUtil::byteToJson(payload);
    if (rows) TABLES[type % std::size(TABLES)](rows.value());
}

// The skill model's lists hold each record once, filed by its own id, and a
// learned skill is never also a book.
void check() {
    for (const auto& vo : SkillStyleData::data) {
        if (SkillStyleData::noUseObj.count(vo->tableId) && SkillStyleData::noUseObj[vo->tableId] == vo)
            __builtin_trap();
    }
    if (HotelData::openNum > HotelData::MAX_ROLE_NUM) __builtin_trap();
    if (FriendData::teamAndFriendData.size() != FriendData::teamData.size() + FriendData::friendData.size())
        __builtin_trap();
    (void)HotelData::isFull();
    (void)HotelData::getAddRoleSpend(3);
    (void)HerbalGardenData::getPlanOnOutput();
    (void)HerbalGardenData::getRightNowMoney();
    (void)MineData::isFull();
    (void)MailData::hasUnLookMail();
    for (const auto& mine : MineData::mineList) (void)MineData::checkMineOverTime(*mine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<3>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t codec = head[0];
        const int type = (head[1] << 8) | head[2];
        deliver(codec, type, payload);
        rt::RunLoop::instance().advance(1000);
        check();
    });
    return 0;
}
