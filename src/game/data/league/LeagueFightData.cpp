/*
 * The war is followed from pushed records. A state record fills the fields and, by the server
 * clock, arms a timer for the opening, opens the battlefield at once, or does neither when the end
 * has passed. fightStart is reached both ways and sets isFight, which onFightOver takes back.
 * clearData returns to the state without a war and also serves the guild's disappearance. Fight
 * reports go their own way, through two role lookups into one chat line.
 */
#include "game/data/league/LeagueFightData.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/LeagueFightPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

namespace {

constexpr int MSG_OF = 185, MSG_BEAT = 186, MSG_OVER = 187, MSG_OPEN = 188, MSG_MINUTES = 189;
constexpr int STATE_COLUMNS = 8;
// Full-width angle brackets around guild names in the report line.
constexpr std::string_view OPEN_NAME = "\uFF1C", CLOSE_NAME = "\uFF1E";

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(LeagueFightPack::eventOf(type), rt::listener(fn));
}

// An empty list fails here too; onFightState tells it apart afterwards, so that it isn't logged.
bool isStateRecord(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < STATE_COLUMNS) return false;
    for (int i = 0; i < STATE_COLUMNS; ++i)
        if (!arr[i].isNumber()) return false;
    return true;
}

// Rounding down keeps the whole-second comparisons right: at 99.9 s a start of 100 has not come
// yet and an end of 100 is still ahead.
int nowSeconds() {
    return static_cast<int>(std::floor(TimeUtils::getTime() / 1000));
}

}  // namespace

void LeagueFightData::init() {
    isInit_ = false;
    isFight = false;
    // A timer left from an earlier login would otherwise open the war in the new one. The war
    // fields keep their values until a record or clearData changes them.
    cancelTimer();
    DataManager::addReceiveInitData();
    listen(LeagueFightPack::FIGHT_STATE, &LeagueFightData::onFightState);
    listen(LeagueFightPack::LEAGUE_FIGHT_OVER, &LeagueFightData::onFightOver);
    listen(LeagueFightPack::LEAGUE_FIGHT_PEOPLE_NUM, &LeagueFightData::onPeopleNum);
    listen(LeagueFightPack::FIGHT_REPORT, &LeagueFightData::onFightReport);
    EventManager::addEventListener(LeagueData::LEAGUE_DISAPPEAR, rt::listener(&LeagueFightData::clearData));
}

void LeagueFightData::onFightState(const rt::Value& arr) {
    if (isStateRecord(arr)) {
        // Follows the record's column order, in which the entry deadline is seventh and
        // applyChallengeTime last.
        int* const fields[] = {&fightState,     &targetLeagueId, &challengeStartTime, &challengeEndTime,
                               &fightStartTime, &fightEndTime,   &enterfightTime_,    &applyChallengeTime};
        for (int i = 0; i < STATE_COLUMNS; ++i) *fields[i] = arr[i].toInt();
        // The record may move the start or end the war, so the old timer goes first; arming a new
        // one would overwrite its id and leave it running beyond reach.
        cancelTimer();
        if (fightState != 0) {
            // With a start of 1000 and an end of 1900, a record at 940 arms a timer of 60000 ms,
            // one at 1200 opens the war directly, and one at 1900 does neither.
            const double now = TimeUtils::getTime() / 1000;
            if (now < fightStartTime)
                timeOutId_ =
                    rt::delay((fightStartTime - now) * 1000, rt::listener(&LeagueFightData::fightStart));
            else if (now < fightEndTime)
                fightStart();
            updateDefenseLeague();
        }
    } else if (!(arr.isArray() && arr.size() == 0)) {
        // A record of another form changes nothing, as an empty one does, so
        // the login's barrier still completes.
        rt::log("pack", "LeagueFightData dropped a war state record of another form");
    }
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("LeagueFightData");
    }
    EventManager::dispatchEvent(FIGHT_STATE_UPDATE, true);
}

void LeagueFightData::updateDefenseLeague() {
    // A defending guild is itself the one defended, so no request is needed. Otherwise the target
    // is searched in the guild list once that has been fetched. targetLeagueId is read at that
    // moment, so a record that came in between decides; if the list lacks the guild,
    // defenseLeagueVO keeps what it held.
    if (fightState == 2) {
        defenseLeagueVO = LeagueData::selfLeagueVO;
        return;
    }
    LeagueData::sendGetLeague(
        [] {
            for (const auto& vo : LeagueData::leagueListData) {
                if (vo && vo->leagueId == targetLeagueId) {
                    defenseLeagueVO = vo;
                    return;
                }
            }
        },
        true);
}

void LeagueFightData::fightStart() {
    // When the timer itself led here its id is spent, and putting it back to 0 makes hasStartTimer
    // answer false.
    cancelTimer();
    // Minutes as a plain number with its fraction: 450 s is 7.5.
    const std::string minutes = rt::Value((enterfightTime_ - fightStartTime) / 60.0).toString();
    ChatData::showSystemInfo(
        StringUtil::compose(LanguageConfig::markup(MSG_OPEN), minutes, LanguageConfig::markup(MSG_MINUTES)));
    // Set before the event, so that listeners already see the war as open.
    isFight = true;
    EventManager::dispatchEvent(FIGHT_START, true);
}

void LeagueFightData::onFightOver(const rt::Value&) {
    // clearData leaves this flag alone, so it is cleared first and the listeners of both events
    // that follow find it false.
    isFight = false;
    clearData();
    EventManager::dispatchEvent(FIGHT_OVER_UPDATE, true);
    ChatData::showSystemInfo(LanguageConfig::getMsg(MSG_OVER));
}

void LeagueFightData::clearData(const rt::Value&) {
    // State 0 alone makes isFighting and getEnemyFightState answer for no war; the times, the
    // defending guild and the people counts stay as they were.
    fightState = 0;
    targetLeagueId = 0;
    cancelTimer();
    EventManager::dispatchEvent(FIGHT_STATE_UPDATE, true);
}

void LeagueFightData::onPeopleNum(const rt::Value& arr) {
    if (!arr.isArray()) {
        rt::log("pack", "LeagueFightData dropped people counts that are not a list");
        return;
    }
    // Neither length nor entries are checked, so a reader has to cope with an empty or short list.
    peopleArr = arr;
    EventManager::dispatchEvent(FIGHT_STATE_UPDATE_NUM, true);
}

void LeagueFightData::askRole(int uid, std::function<void(const std::string& name)> then) {
    // The event name contains the uid, which keeps lookups of different roles apart. If the
    // summary yields no role, then is not called.
    ReplyWait::once(AttrPack::roleFromUidEvent(uid), [then = std::move(then)](const rt::Value& summary) {
        if (auto role = BaseRoleVO::serverDataToVO(summary)) then(role->name);
    });
    AttrPack::selectBaseRoleFromUid(uid);
}

void LeagueFightData::onFightReport(const rt::Value& arr) {
    // The record is winner's guild name, winner's uid, loser's guild name, loser's uid.
    if (!arr.isArray() || arr.size() < 4 || !arr[0].isString() || !arr[1].isInt() || !arr[2].isString() ||
        !arr[3].isInt()) {
        rt::log("pack", "LeagueFightData dropped a fight report of another form");
        return;
    }
    const std::string winnerGuild = arr[0].toString(), loserGuild = arr[2].toString();
    const int loserUid = arr[3].toInt();
    // The two lookups run one after the other: the second is asked when the
    // first is in.
    askRole(arr[1].toInt(), [=](const std::string& winner) {
        // Names and uid are captured by value because onFightReport has returned by the time the
        // replies come. If either lookup yields no role, no chat line appears.
        askRole(loserUid, [=](const std::string& loser) {
            const auto of = LanguageConfig::markup(MSG_OF);
            ChatData::showSystemInfo(StringUtil::compose(OPEN_NAME, winnerGuild, CLOSE_NAME, of, winner,
                                                         LanguageConfig::markup(MSG_BEAT), OPEN_NAME,
                                                         loserGuild, CLOSE_NAME, of, loser));
        });
    });
}

void LeagueFightData::sendChallenge(int leagueId, std::function<void(int code)> callBack) {
    ReplyWait::once(LeagueFightPack::eventOf(LeagueFightPack::CHALLENGE),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The result code is the first entry of the reply.
                        if (callBack) callBack(reply[0].toInt());
                    });
    LeagueFightPack::sendChallenge(leagueId);
}

void LeagueFightData::cancelTimer() {
    // An id of 0 stands for no timer, so calling this again or without a timer does nothing.
    if (timeOutId_ != 0) rt::cancelDelay(timeOutId_);
    timeOutId_ = 0;
}

bool LeagueFightData::isFighting() {
    const int now = nowSeconds();
    // The start belongs to the window and the end does not: for 1000 to 1900, second 1000 counts
    // and 1900 doesn't. The answer rests on the clock and the state, not on isFight.
    return fightState != 0 && fightStartTime <= now && now < fightEndTime;
}

bool LeagueFightData::isfoe(int leagueId) {
    // During a guild fight every guild but the own one is a foe, whatever targetLeagueId says;
    // without an own guild the answer is false.
    return MapData::isGangFight() && LeagueData::selfLeagueVO &&
           leagueId != LeagueData::selfLeagueVO->leagueId;
}

int LeagueFightData::getEnemyFightState() {
    // Mirrors the own side: when the own guild attacks (1) the enemy defends (2), and the reverse.
    if (fightState == 1) return 2;
    if (fightState == 2) return 1;
    return 0;
}
