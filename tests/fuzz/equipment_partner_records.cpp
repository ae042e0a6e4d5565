// The equipment, partner, formation, recruiting, layer, will-stone,
// partner-equipment and trait models and their tables on whatever the server
// sends: every message type of their codecs, with requests waiting for
// replies, in any order. Nothing may crash, and the player must stay first
// in the fighting party once the first party message is in.
//
// Input: messages of [u8 codec][u8 type index][u16 n][n bytes of payload];
// the last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/LineupTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/partner/MateLayerTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateTypeTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/EquPack.h"
#include "game/server/pack/LayerPack.h"
#include "game/server/pack/LineupPack.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/server/pack/PartnerPack.h"
#include "game/server/pack/RecruitPack.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "game/server/pack/TraitPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

// The uid setUp gives the player, and the one check looks for at the front of the party.
constexpr int PLAYER = 50;

// Runs before every input. The models and tables keep their state in statics, so anything left
// over would make a failure depend on earlier inputs instead of on its own bytes. All resets and
// clears come before the first init, so no model starts up beside another's old records.
void setUp() {
    fuzz::freshRun();
    TableManager::reset();
    DataManager::reset();
    PlayerData::reset();
    PlayerData::setUid(PLAYER);
    BagData::reset();
    // The bag gets its size here because none of the codecs in deliver is the bag's own, so no
    // message could set it.
    BagData::setSize(8);
    EquData::reset();
    PartnerData::reset();
    LineupData::reset();
    RecruitData::reset();
    MateLayerData::reset();
    MateWillData::reset();
    MateEquipData::reset();
    TraitData::reset();
    HeroMemoiristData::reset();
    EquTable::data.clear();
    GemLvUpTable::data.clear();
    GemLvUpTable::dataLvKey.clear();
    LineupTable::data.clear();
    MateLayerTable::dataByLayerAndLvAndQuality.clear();
    MateRelationTable::data.clear();
    MateEquipTable::dataById.clear();
    MateRecruitTable::data.clear();
    MateTypeTable::data.clear();
    TraitTable::data.clear();
    TraitTable::dataByTypeAndLv.clear();
    // A constant start time keeps cooldown and expiry results the same each time an input is
    // replayed.
    TimeUtils::setServerTime(1700000000000);
    EquData::init();
    LineupData::init();
    RecruitData::init();
    PartnerData::init();
    TraitData::init();
    MateLayerData::init();
    MateWillData::init();
    MateEquipData::init();
    EquSuccinctTable::init();
}

// Requests whose replies the input may bring.
void wait() {
    // Callbacks are null throughout, or default-constructed for saleTrait, so replies are also
    // handled with nobody listening. The fixed ids need not match any record the server has sent.
    EquData::addEqu(1, nullptr);
    EquData::addTime(nullptr);
    EquData::succinct(1, rt::Value::array({0, 0, 0, 0, 0}), nullptr);
    EquData::delWashCd(nullptr);
    EquData::qualityUp(1, nullptr);
    // Takes just the first partner, and does nothing while the pool is empty. Leaving at once also
    // means the iterator is not advanced after calls that may have changed the pool; the other
    // loops here that end in break work the same way.
    for (const auto& [id, partner] : PartnerData::dataPool) {
        PartnerData::aid(partner, id, 1, nullptr);
        PartnerData::washSkill(id, nullptr);
        break;
    }
    PartnerData::chooseMyPartner(1, nullptr);
    RecruitData::recruit(1, nullptr);
    RecruitData::rmbRecruit(2, nullptr);
    MateLayerData::upgradeMateLayer(1, nullptr);
    MateWillData::mateWill(1, nullptr);
    // front() and back() are undefined on an empty list, hence the guard. With a single piece both
    // are the same one, so the merge is asked to feed a piece to itself.
    if (!MateEquipData::data.empty()) {
        MateEquipData::sell(MateEquipData::data.front());
        MateEquipData::merge(MateEquipData::data.front(), {{0, MateEquipData::data.back()}});
    }
    MateEquipData::clearCD(nullptr);
    TraitData::openBagCell(0, 0, nullptr);
    TraitData::clickTypeTrait(1, nullptr);
    TraitData::clickPickTrait(1, nullptr);
    TraitData::sellTrait(nullptr);
    TraitData::saleTrait(1, 2, TraitData::EquipCallBack());
    // The groove and swallow requests on whatever set and records are in.
    for (const auto& [mate, set] : TraitData::mateEquipTrait) {
        TraitData::fixTrait(set, 1, nullptr);
        TraitData::unFixTrait(set[0].toInt(), 1, nullptr, 0, 0);
        TraitData::unlockEquipGroove(set[0].toInt(), nullptr);
        // A made-up record, so the groove requests can run even when the trait bag is empty. It
        // serves as both records of the move below.
        const rt::Value record = rt::Value::array({1, 1, 1, 0, 0});
        TraitData::moveBagToEquip(set, record, record, nullptr, 0, 0);
        TraitData::equipMoveTrait(record, set, 1, 0, 1, nullptr);
        TraitData::equipOneKeyEat(record, set[0].toInt(), 1, 1, 1, 1, nullptr);
        break;
    }
    TraitData::openEatFrame(1, nullptr);
    TraitData::eatFrameDoor(1, 1, nullptr);
    for (const auto& record : TraitData::traitBagData) {
        // The bag's own record is used here, with its first field passed as the id; the selected
        // ids 1 and 2 in the next call are fixed, whether or not the bag holds them.
        TraitData::bagOneKeyEat(record, record[0].toInt(), 1, 1, 1, nullptr);
        TraitData::bagSelectEat(record, record[0].toInt(), {1, 2}, nullptr);
        break;
    }
}

void tables(uint8_t which, rt::ByteArray& payload) {
    auto value = PackUtil::byteToJson(payload);
    // A payload that does not decode changes no table, and the message ends here; check still runs
    // after it.
    if (!value) return;
    // The message's index byte arrives as which, so codec 8 with index 7 gives 7 % 6 = 1 and loads
    // the quality-up rows.
    switch (which % 6) {
        case 0:
            EquTable::onTable(value.value());
            break;
        case 1:
            EquQualityUpTable::onTable(value.value());
            break;
        case 2:
            MateEquipTable::onTable(value.value());
            break;
        case 3:
            MateRecruitTable::onTable(value.value());
            break;
        case 4:
            MateTypeTable::onTable(value.value());
            break;
        default:
            TraitTable::onTable(value.value());
            break;
    }
}

// The codec's remainder by 10 picks the handler and the index picks the message type within it.
// For example, codec 0x85 is 133: its high bit has already triggered wait, 133 % 10 = 3 selects
// recruiting, and index 6 gives type 1 + 6 % 4 = 3.
void deliver(uint8_t codec, uint8_t index, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int EQU[] = {1, 5, 6, 9, 10, 15, 20, 24, 100, 1001, 1002};
    static constexpr int PARTNER[] = {1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 17, 18, 20};
    static constexpr int LINEUP[] = {1, 3, 5, 6, 10, 11};
    static constexpr int MATE_EQUIP[] = {1, 4, 6, 7, 9, 11, 12, 13};
    static constexpr int TRAIT[] = {1, 2, 3, 4, 5, 6, 7};
    static constexpr int TRAIT_EQUIP[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    // Wraps the index around the list's length, so any byte gives a listed type: index 13 in the
    // 11 entries of EQU is 13 % 11 = 2, type 6. The array is taken by reference because std::size
    // needs its length.
    auto pick = [index](auto& types) { return types[index % std::size(types)]; };
    switch (codec % 10) {
        case 0:
            EquPack::recvData(pick(EQU), payload);
            break;
        case 1:
            PartnerPack::recvData(pick(PARTNER), payload);
            break;
        case 2:
            LineupPack::recvData(pick(LINEUP), payload);
            break;
        case 3:
            RecruitPack::recvData(1 + index % 4, payload);
            break;
        case 4:
            LayerPack::recvData(1 + index % 3, payload);
            break;
        case 5:
            MateEquipPack::recvData(pick(MATE_EQUIP), payload);
            break;
        case 6:
            TraitPack::recvData(pick(TRAIT), payload);
            break;
        case 7:
            TraitBagPack::recvData(1 + index % 4, payload);
            break;
        case 9:
            TraitEquipPack::recvData(pick(TRAIT_EQUIP), payload);
            break;
        // The only remainder that reaches this is 8.
        default:
            tables(index, payload);
            break;
    }
}

// Traps on a broken party order, then calls the models' queries and drops their results, since
// those calls are there only to show they survive the current records.
void check(bool partyIn) {
    const auto& team = LineupData::teamVector;
    // A party without the player is let through; only one that holds the player behind someone
    // else fails. Uids {7, 50} trap, while {50, 7} and {7} pass.
    if (partyIn && !team.empty() && team.front()->uid() != PLAYER &&
        std::any_of(team.begin(), team.end(), [](const auto& r) { return r->uid() == PLAYER; }))
        __builtin_trap();
    (void)EquData::getAllEquList();
    (void)EquData::getWashTime();
    (void)LineupData::isEnoughBlood();
    (void)LineupData::getTeamStrengh();
    (void)LineupData::getTeamerName();
    (void)RecruitData::getError();
    (void)MateEquipData::getAllMateEquList();
    // Each piece is offered as material for itself, the extreme case of a merge.
    for (const auto& piece : MateEquipData::data) (void)MateEquipData::checkExpOver(piece, {{0, piece}});
    for (const auto& entry : HeroMemoiristData::data)
        (void)HeroMemoiristData::getAttriProgress(entry->tableId);
    for (const auto& partner : PartnerData::data) (void)PartnerData::selectMateOfSkill(partner->tableId);
    // This is more than a query: the bag is tidied after every message, so later messages and the
    // record loop below work on the tidied bag.
    TraitData::tidyBag();
    (void)TraitData::chechHasGood();
    for (const auto& [mate, set] : TraitData::mateEquipTrait) (void)TraitData::checkIsEmptyTrait(mate);
    for (const auto& record : TraitData::traitBagData) {
        (void)TraitData::getExpNumByOne(record);
        (void)TraitData::checkOverLevel(record, TraitData::traitEatFrameBagData);
    }
    // Quality and star come from equipment messages and the rows from table messages, so a lookup
    // may well have no matching row.
    for (const auto& equ : EquData::dataAll)
        (void)EquQualityUpTable::getQualityUpTableVO(equ->quality, equ->star);
    (void)MateLayerTable::getNextVO(1, 1, 3);
    // Every partner is compared with itself, so the pair is valid however few partners are in.
    for (const auto& partner : PartnerData::data) (void)PartnerData::isRelation(partner, partner);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    bool partyIn = false;
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t codec = head[0];
        const uint8_t index = head[1];
        // Waits pile up while unanswered, so only some messages add them.
        if (codec & 0x80) wait();
        // Delivered after wait, so this very message can be the reply to a request just made.
        deliver(codec, index, payload);
        // Index remainder 4 is type 10 in deliver's LINEUP list, so codec 2 with index 10 sets the
        // flag. The 6 and the 4 repeat that list's length and position and must change with it.
        // The flag stays set for the rest of the input, even if the payload brought no party,
        // which is why check also tests for an empty team.
        if (codec % 10 == 2 && index % 6 == 4) partyIn = true;
        // Checking after each message, not once at the end, stops at the message that broke the
        // order.
        check(partyIn);
    });
    return 0;
}
