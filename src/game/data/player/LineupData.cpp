/*
 * Holds the formations and the fighting party in step with the server's pushes and answers
 * questions about the formation in use. Formations live in data and, as the same objects, in
 * dataServerIdKey, so a change through either is seen in both. A formation's cells hold only uids;
 * the roles behind them are looked up in teamVector. The sign of a uid tells the kinds apart:
 * above 0 the player and teammates, below 0 partners, 0 an empty cell.
 */
#include "game/data/player/LineupData.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LineupPack.h"
#include "runtime/io/Log.h"

namespace {

std::string replyEvent(int type) {
    return LineupPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data", "LineupData dropped message 1006 type " + std::to_string(type) + ": " + std::string(why));
}

bool isPlayer(const LineupData::Role& role) {
    return role && role->uid() == PlayerData::uid();
}

}  // namespace

void LineupData::init() {
    isInit = false;
    teamVector.clear();
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(LineupPack::UPDATE_ALL),
                                   rt::listener(&LineupData::onUpdateAll));
    EventManager::addEventListener(replyEvent(LineupPack::FIGHT_ROLE_BASE),
                                   rt::listener(&LineupData::onParty));
    EventManager::addEventListener(replyEvent(LineupPack::UPDATE_HP), rt::listener(&LineupData::onPartyHp));
    EventManager::addEventListener(replyEvent(LineupPack::UPDATE_ALL_LINEUP),
                                   rt::listener(&LineupData::onUpdateOne));
}

// With isInit false again, the next party message is handled as a first one: it adds to the party
// instead of rebuilding it.
void LineupData::reset() {
    data.clear();
    dataServerIdKey.clear();
    usingServerId = 0;
    teamVector.clear();
    isInit = false;
}

void LineupData::onUpdateAll(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt() || !payload[1].isArray())
        return dropped(LineupPack::UPDATE_ALL, "not [using id, [formations]]");
    // The old formations go only after the payload's outer form has passed, so a message of the
    // wrong shape leaves them standing.
    data.clear();
    dataServerIdKey.clear();
    usingServerId = payload[0].toInt();
    const rt::Value& list = payload[1];
    for (size_t i = 0; i < list.size(); ++i) {
        auto lineup = LineupVO::serverDataToVO(list[i]);
        // Of two formations with one id the first stays, which keeps the list and the map equal in
        // content.
        if (!lineup || dataServerIdKey.count(lineup->serverId)) {
            dropped(LineupPack::UPDATE_ALL,
                    "formation " + std::to_string(i) + " is malformed or listed twice");
            continue;
        }
        data.push_back(lineup);
        dataServerIdKey[lineup->serverId] = lineup;
    }
}

void LineupData::onUpdateOne(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt())
        return dropped(LineupPack::UPDATE_ALL_LINEUP, "the formation has no id");
    auto found = dataServerIdKey.find(payload[0].toInt());
    // The decoder is handed the existing object, so everyone who holds this formation sees the new
    // cells. An id that is not in the map changes no formation, yet UPDATE still goes out.
    if (found != dataServerIdKey.end() && !LineupVO::serverDataToVO(payload, found->second))
        return dropped(LineupPack::UPDATE_ALL_LINEUP, "the formation is malformed");
    EventManager::dispatchEvent(UPDATE, true);
}

// Sorts the members behind the player when the player stands first, so the
// player keeps index 0 whichever of the roster and the party came first.
void LineupData::sortTeam() {
    auto from = teamVector.begin();
    if (!teamVector.empty() && isPlayer(teamVector.front())) ++from;
    // Stable, so roles of equal strength keep their order from one sort to the next.
    std::stable_sort(from, teamVector.end(), [](const Role& a, const Role& b) { return sortOn(a, b) < 0; });
}

// Builds the party in three steps: lift the player out, gather and sort the others, put the player
// back in front. The first message adds to whatever the roster has already put in; later ones
// start again from the ready partners. The player's former record is kept when the payload brings
// no new one.
void LineupData::onParty(const rt::Value& payload) {
    if (!payload.isArray()) return dropped(LineupPack::FIGHT_ROLE_BASE, "the party is not a list");
    Role player;
    if (!teamVector.empty() && isPlayer(teamVector.front())) player = teamVector.front();
    if (isInit) {
        teamVector.clear();
        // No sort here, as the whole list is sorted once the teammates are in.
        addPartnerToTeam(PartnerData::readyArr, false);
    } else if (player) {
        teamVector.erase(teamVector.begin());
    }
    for (size_t i = 0; i < payload.size(); ++i) {
        Role role = FightRoleBaseVO::serverDataToVO(payload[i]);
        if (!role) {
            dropped(LineupPack::FIGHT_ROLE_BASE, "member " + std::to_string(i) + " is malformed");
            continue;
        }
        if (isPlayer(role)) {
            player = role;
        } else {
            teamVector.push_back(role);
        }
    }
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("LineupData");
    } else {
        // Cells are emptied only from the second message on, because at the first the partners may
        // not have joined yet and would lose their places. The player is not in teamVector at this
        // point, hence the separate test of the uid below.
        std::unordered_set<int> members;
        for (const Role& role : teamVector) members.insert(role->uid());
        for (const auto& lineup : data) {
            for (int cell = 1; cell <= LineupVO::CELLS; ++cell) {
                const int uid = lineup->gridUidVector[cell];
                if (uid != PlayerData::uid() && !members.count(uid)) lineup->gridUidVector[cell] = 0;
            }
        }
    }
    // The player is still outside the list, so strength cannot move that role: a player of 100
    // with others of 300, 900 and 500 ends as 100, 900, 500, 300.
    std::stable_sort(teamVector.begin(), teamVector.end(),
                     [](const Role& a, const Role& b) { return sortOn(a, b) < 0; });
    if (player) teamVector.insert(teamVector.begin(), player);
    EventManager::dispatchEvent(UPDATE, true);
}

void LineupData::onPartyHp(const rt::Value& payload) {
    if (!payload.isArray()) return dropped(LineupPack::UPDATE_HP, "the hit points are not a list");
    for (size_t i = 0; i < payload.size(); ++i) {
        const rt::Value& pair = payload[i];
        if (!pair.isArray() || !pair[0].isInt() || !pair[1].isNumber()) {
            dropped(LineupPack::UPDATE_HP, "entry " + std::to_string(i) + " is not [uid, hp]");
            continue;
        }
        // A uid that is not in the party is passed over. The listeners hear one UPDATE after the
        // whole list, not one for each role.
        if (Role role = getFightRoleVo(pair[0].toInt())) role->hp = pair[1].toInt();
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void LineupData::sendChangeLineup(const std::shared_ptr<LineupVO>& lineupVo, std::function<void()> callBack) {
    if (!lineupVo || !lineupVo->needSend) {
        if (callBack) callBack();
        return;
    }
    // Cleared before the reply, so a second call without a new change sends nothing and calls back
    // at once.
    lineupVo->needSend = false;
    // The message is the formation's id followed by cells 1 to 9 in order, ten values in all; the
    // cells count from 1, not 0.
    rt::Value cells = rt::Value::array({lineupVo->serverId});
    for (int cell = 1; cell <= LineupVO::CELLS; ++cell) cells.push(lineupVo->gridUidVector[cell]);
    ReplyWait::once(replyEvent(LineupPack::UPDATE_LINEUP),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    LineupPack::update(cells);
}

void LineupData::sendUseLineup(int serverId) {
    // Set without waiting for a reply, so the queries answer for the new formation at once.
    usingServerId = serverId;
    LineupPack::useLineup(serverId);
}

// Changes the cells only and leaves needSend as it was; sendChangeLineup sends nothing unless that
// mark is set.
void LineupData::changeSiteUid(LineupVO& lineupVo, int index1, int index2) {
    if (index1 < 1 || index1 > LineupVO::CELLS || index2 < 1 || index2 > LineupVO::CELLS) return;
    std::swap(lineupVo.gridUidVector[index1], lineupVo.gridUidVector[index2]);
}

LineupData::Role LineupData::getFightRoleVo(int uid) {
    for (const Role& role : teamVector)
        if (role && role->uid() == uid) return role;
    return nullptr;
}

bool LineupData::inCell(const LineupVO& lineup, int uid) {
    // Without this, uid 0 would match the first empty cell.
    if (uid == 0) return false;
    for (int cell = 1; cell <= LineupVO::CELLS; ++cell)
        if (lineup.gridUidVector[cell] == uid) return true;
    return false;
}

// Marks the party by the formation given, which need not be the one in use; roles without a cell
// are set back to 0.
void LineupData::setBattle(const LineupVO& lineupVo) {
    for (const Role& role : teamVector)
        if (role) role->isBattle = inCell(lineupVo, role->uid()) ? 1 : 0;
}

std::shared_ptr<LineupVO> LineupData::usingLineup() {
    auto found = dataServerIdKey.find(usingServerId);
    return found == dataServerIdKey.end() ? nullptr : found->second;
}

bool LineupData::isBattle(int uid) {
    auto lineup = usingLineup();
    return lineup && inCell(*lineup, uid);
}

int LineupData::getTeamStrengh() {
    auto lineup = usingLineup();
    if (!lineup) return 0;
    int sum = 0;
    for (int cell = 1; cell <= LineupVO::CELLS; ++cell) {
        const int uid = lineup->gridUidVector[cell];
        if (uid == 0) continue;
        if (uid == PlayerData::uid()) {
            // The player counts by the score in PlayerData, the others by their fight record. A
            // uid with no role in the party adds nothing.
            sum += PlayerData::score();
        } else if (Role role = getFightRoleVo(uid)) {
            sum += role->strength();
        }
    }
    return sum;
}

bool LineupData::isEnoughBlood() {
    auto lineup = usingLineup();
    for (const Role& role : teamVector) {
        if (!role) continue;
        // The player and teammates count wherever they stand, partners only when they hold a cell
        // of the formation in use. With no such formation, wounded partners are ignored.
        const bool counts = role->uid() > 0 || (lineup && inCell(*lineup, role->uid()));
        if (counts && role->hp < role->maxHp) return false;
    }
    return true;
}

int LineupData::getTeamNumOnline() {
    auto lineup = usingLineup();
    if (!lineup) return 0;
    int num = 0;
    for (int cell = 1; cell <= LineupVO::CELLS; ++cell) {
        const int uid = lineup->gridUidVector[cell];
        // With cells 7, 12, -3, -5 and the rest empty, and 7 the player, this counts 1 and
        // getPartnerNumOnline counts 2.
        if (uid > 0 && uid != PlayerData::uid()) ++num;
    }
    return num;
}

int LineupData::getPartnerNumOnline() {
    auto lineup = usingLineup();
    if (!lineup) return 0;
    int num = 0;
    for (int cell = 1; cell <= LineupVO::CELLS; ++cell)
        if (lineup->gridUidVector[cell] < 0) ++num;
    return num;
}

// Takes the first teammate in party order, which is the strongest after a sort.
std::string LineupData::getTeamerName() {
    for (const Role& role : teamVector)
        if (role && role->uid() > 0 && role->uid() != PlayerData::uid()) return role->name();
    return LanguageConfig::getMsg(MSG_NO_TEAMER);
}

void LineupData::addPartnerToTeam(const std::vector<int>& serverIds, bool isSort) {
    for (int serverId : serverIds) {
        auto partner = PartnerData::getPartner(serverId);
        // The pointer itself is shared, not a copy. Nothing checks whether the partner is already
        // in the party, so callers add each one once.
        if (partner && partner->aidServerId == 0) teamVector.push_back(partner->fightPlayerVO);
    }
    if (isSort) sortTeam();
}

void LineupData::addOnePartnerToTeam(const std::shared_ptr<PartnerVO>& vo) {
    // Goes to the end whatever its strength, and stays there until the next sort.
    if (vo && vo->aidServerId == 0) teamVector.push_back(vo->fightPlayerVO);
}

void LineupData::delPartnerFromTeam(const std::shared_ptr<PartnerVO>& vo) {
    if (!vo) return;
    // Found by uid, so the partner must have its fight record; one that is not in the party
    // changes nothing.
    const int uid = vo->fightPlayerVO->uid();
    auto found = std::find_if(teamVector.begin(), teamVector.end(),
                              [uid](const Role& role) { return role && role->uid() == uid; });
    if (found != teamVector.end()) teamVector.erase(found);
}

// The sorts use "below 0" as their "comes before" test: 900 against 500 gives -1, so 900 stands
// first. A null role counts as strength 0.
int LineupData::sortOn(const Role& role1, const Role& role2) {
    const int s1 = role1 ? role1->strength() : 0;
    const int s2 = role2 ? role2->strength() : 0;
    if (s1 > s2) return -1;
    if (s1 < s2) return 1;
    return 0;
}
