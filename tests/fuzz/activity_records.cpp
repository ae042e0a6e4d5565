// The guild war, instance, arena, escort, quiz, lottery, pay-back, monthly
// card, sign-in and activity-point models, and their tables, on whatever the
// server sends: every message type of their codecs, with requests waiting
// for replies and the timers they arm run, in any order. Nothing may crash,
// and the lists keep their orders.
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
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/escort/EscortData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/data/table/InstanceTable.h"
#include "game/data/table/LinkTable.h"
#include "game/data/table/RechargPrizeTable.h"
#include "game/data/table/TicketTable.h"
#include "game/data/table/answer/AnswerRewardTable.h"
#include "game/data/table/answer/AnswerTable.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/data/table/escort/EscortCaseItemTable.h"
#include "game/data/table/escort/EscortLandmineEventTable.h"
#include "game/data/table/escort/EscortRewardTable.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueMemberTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/table/signIn/LoginActivityTable.h"
#include "game/data/table/signIn/LoginContinuousTable.h"
#include "game/data/table/signIn/SignInTable.h"
#include "game/data/ticket/TicketData.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AnswerPack.h"
#include "game/server/pack/ArenaPack.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/EnergePack.h"
#include "game/server/pack/EscortPack.h"
#include "game/server/pack/InstancePack.h"
#include "game/server/pack/LeagueAvoidWarPack.h"
#include "game/server/pack/LeagueFightPack.h"
#include "game/server/pack/LoginRewardPack.h"
#include "game/server/pack/TicketPack.h"
#include "game/server/pack/VipPack.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

// Rebuilds the whole game state for one input, so that a result depends on that input's bytes and
// not on the inputs run before it. The resets come first and the init calls last: anything an init
// call stores or registers would be lost if a reset followed it.
void setUp() {
    fuzz::freshRun();
    TableManager::reset();
    DataManager::reset();
    AnswerData::reset();
    // A static that would otherwise carry its value from one input into the next.
    EscortFrame::epLen = 5;
    LeagueData::init();
    LeagueFightData::init();
    InstanceData::init();
    ArenaData::init();
    EscortData::init();
    AnswerData::init();
    TicketData::init();
    RechargePrizeData::init();
    CornucopiaData::init();
    SignInData::init();
    SignInTable::init();
    EnergeData::init();
}

// Requests whose replies the input may bring.
void wait() {
    // The callbacks do nothing on purpose: what counts is that a reply finds a request waiting and
    // runs its handler. Requests still unanswered at the end of an input are dropped by freshRun
    // at the start of the next.
    LeagueFightData::sendChallenge(3, [](int) {});
    InstanceData::prizeDice([](int) {});
    InstanceData::buySweepPoint(2, [](int) {});
    ArenaData::delCD([] {});
    ArenaData::getReward([] {});
    AnswerData::sendIsStartAnswer([](const std::string&, const std::string&, const rt::Value&) {});
    CornucopiaData::getCardsPrize([] {});
    CornucopiaData::exchangeCards(1);
    EnergeData::getReward(1, [](std::shared_ptr<PrizeVO>) {});
    SignInData::sign([] {});
}

using TableReader = void (*)(const rt::Value&);

// The position in this list is part of the input format, since an input byte picks the reader
// modulo the list's size: with 17 readers, byte 20 gives 20 % 17 = 3, InstanceTable. Adding,
// removing or moving an entry changes what a saved input reaches.
constexpr TableReader TABLES[] = {
    &LeagueTable::onComplete,
    &LeagueJobTable::onComplete,
    &LeagueMemberTable::onComplete,
    &InstanceTable::onComplete,
    &EscortRewardTable::onComplete,
    &EscortCaseItemTable::onComplete,
    &EscortLandmineEventTable::onComplete,
    &AnswerTable::onComplete,
    &AnswerRewardTable::onComplete,
    &TicketTable::onComplete,
    &RechargPrizeTable::onComplete,
    &CornucopiaTable::onComplete,
    &LinkTable::onComplete,
    &LoginContinuousTable::onComplete,
    &LoginActivityTable::onComplete,
    &EnergeTaskTable::onComplete,
    &EnergeRewTable::onComplete,
};

void tables(uint8_t which, rt::ByteArray& payload) {
    // A payload that does not decode leaves the tables as they were. One that does goes straight
    // to the reader, whatever the shape of its value.
    auto value = PackUtil::byteToJson(payload);
    if (value) TABLES[which % std::size(TABLES)](value.value());
}

void deliver(uint8_t codec, uint8_t index, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    // Wraps the index byte into the codec's own list, so no byte is wasted on a type that is not
    // listed. The lists have gaps: ESCORT has twelve entries and no 5, so index 5 gives type 6,
    // and so does 17, as 17 % 12 = 5.
    auto pick = [index](const auto& types) { return types[index % std::size(types)]; };
    static constexpr int FIGHT[] = {1, 2, 3, 4, 5, 6};
    static constexpr int INSTANCE[] = {3, 4, 5, 9, 10, 101};
    static constexpr int ARENA[] = {1, 2, 3, 4, 5, 6, 7, 10};
    static constexpr int ESCORT[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    static constexpr int ANSWER[] = {1, 2, 4, 8};
    static constexpr int TICKET[] = {0, 3, 4, 5, 6, 7};
    static constexpr int VIP[] = {8, 10, 11, 12, 13};
    static constexpr int SIGN[] = {1, 2, 3};
    static constexpr int ENERGE[] = {1, 2, 3};
    // The top bit of this byte also decides whether requests are added first. Both halves of the
    // byte's range cover all twelve remainders, so each case can be reached with and without new
    // requests.
    switch (codec % 12) {
        case 0:
            LeagueFightPack::recvData(pick(FIGHT), payload);
            break;
        case 1:
            // Takes types 2 and 3, by the index's lowest bit.
            LeagueAvoidWarPack::recvData(2 + index % 2, payload);
            break;
        case 2:
            InstancePack::recvData(pick(INSTANCE), payload);
            break;
        case 3:
            ArenaPack::recvData(pick(ARENA), payload);
            break;
        case 4:
            EscortPack::recvData(pick(ESCORT), payload);
            break;
        case 5:
            AnswerPack::recvData(pick(ANSWER), payload);
            break;
        case 6:
            TicketPack::recvData(pick(TICKET), payload);
            break;
        case 7:
            VipPack::recvData(pick(VIP), payload);
            break;
        case 8:
            LoginRewardPack::recvData(pick(SIGN), payload);
            break;
        case 9:
            EnergePack::recvData(pick(ENERGE), payload);
            break;
        // Role summaries for the war reports' lookups.
        case 10:
            // The type is fixed here, so the index byte has no effect.
            AttrPack::recvData(AttrPack::GET_BASE_ROLE_FROM_UID, payload);
            break;
        // Remainder 11, where the index byte picks a table instead of a message type.
        default:
            tables(index, payload);
            break;
    }
}

// Runs after each message, not once at the end, so a broken order or a bad timer shows up right
// behind the message that caused it.
void check() {
    // The timers armed by the last message that fall due within the hour
    // run: the server clock jumps, then the one-second tick runs.
    TimeUtils::setServerTime(TimeUtils::getTime() + 3600'000);
    // Two seconds hold at least one one-second tick, whatever its phase. The server clock gains
    // over an hour with each message, so a conversation of 24 messages also crosses a day
    // boundary.
    rt::RunLoop::instance().advance(2000);
    // Starting at 1 keeps the empty and the one-entry list out of the loop without a subtraction
    // on an unsigned size. Equal ranks may stand side by side; only a drop is an error.
    for (size_t i = 1; i < ArenaData::rankListDataVect.size(); ++i) {
        if (ArenaData::rankListDataVect[i - 1]->teamRank > ArenaData::rankListDataVect[i]->teamRank)
            __builtin_trap();
    }
    // From here on the results are thrown away: the calls are made to walk the models and tables
    // as the last message left them, and the test is that they return.
    for (const auto& [lv, row] : LeagueTable::data) (void)LeagueTable::getBuildingOpenLv(lv);
    (void)LeagueJobTable::checkPower(5, 18);
    (void)LeagueFightData::isFighting();
    (void)InstanceData::getLastOverInstanceId();
    InstanceData::setInstanceData();
    AnswerData::getProblem();
    (void)AnswerData::submitAnswer(2);
    (void)RechargePrizeData::checkGetPayBack();
    (void)CornucopiaData::checkSelectMc();
    (void)CornucopiaData::getLeftDays();
    (void)SignInData::isToday();
    // The list is a pointer that may be null, as when no sign-in table for January 2026 has come
    // in.
    if (const auto* list = SignInTable::getList(2026, 1)) (void)SignInData::getTargetNum(*list);
    (void)EnergeData::checkHasBoxCanGet();
    for (const auto& [id, row] : EscortLandmineEventTable::data) (void)row->getTxt();
    for (const auto& [type, row] : TicketTable::data) (void)row->needPoints(6);
}

}  // namespace

// Plays one input as a conversation: each message may first add waiting requests, is then
// delivered, and is followed by the checks. The bytes 83 02 00 01 7B make one message: codec 0x83
// is 131, its top bit adds requests, 131 % 12 = 11 selects the tables, index 2 picks
// LeagueMemberTable, and the payload is the single byte 7B.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t codec = head[0];
        const uint8_t index = head[1];
        // Waits pile up while unanswered, so only some messages add them.
        if (codec & 0x80) wait();
        // Must come after the requests are added, so that this very message can be the reply to
        // one of them.
        deliver(codec, index, payload);
        check();
    });
    return 0;
}
