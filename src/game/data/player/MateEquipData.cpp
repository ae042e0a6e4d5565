/*
 * Keeps the player's partner equipment in step with the server. The login list and the later
 * single-piece pushes fill data and dataByServerId, which are changed together, and loose pieces
 * are also handed to BagData. Requests that act on an answer register their handler with ReplyWait
 * before they send, so the answer finds it in place. Wearing and taking off change no list here,
 * while sell and merge remove pieces only after the server has answered with code 0. The look-ups
 * at the end scan data, some of them joining it to MateEquipTable by tableId.
 */
#include "game/data/player/MateEquipData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipAddTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/server/pack/WildPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int SMITHY_BUILDING = 2;
constexpr int MSG_SILVER = 38;
constexpr int MSG_SOLD = 40;
constexpr int MSG_ADD_TOP = 67;
constexpr int MSG_SMITHY_LOW = 68;
constexpr int MSG_NO_BOX = 256;
constexpr int MSG_BOX_OPENED = 257;
constexpr int MSG_FIXED = 258;
constexpr int MSG_UNFIXED = 1214;
constexpr int MSG_TOP_QUALITY = 1215;
constexpr int MSG_GOT = 99991;
constexpr int MSG_NO_SILVER = 99997;

std::string replyEvent(int type) {
    return MateEquipPack::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data",
            "MateEquipData dropped message 1202 type " + std::to_string(type) + ": " + std::string(why));
}

// The reply's result code; a reply without one counts as a refusal.
int codeOf(const rt::Value& reply) {
    // -100 matches none of the codes handled below (0, -1, 1 and 2), so a malformed reply shows no
    // text and removes no piece; clearCD passes it on to its caller.
    return reply[0].isNumber() ? reply[0].toInt() : -100;
}

}  // namespace

// The containers are emptied before the listeners are added, so pieces from an earlier login
// cannot pass for duplicates in onLoginList.
void MateEquipData::init() {
    data.clear();
    dataByServerId.clear();
    EventManager::addEventListener(replyEvent(MateEquipPack::RETURN_LOGIN_MATE_DATA),
                                   rt::listener(&MateEquipData::onLoginList));
    EventManager::addEventListener(replyEvent(MateEquipPack::GET_MATE_EQU),
                                   rt::listener(&MateEquipData::onPiece));
}

// Only stored values go; the listeners added by init stay. The two selected pieces are shared
// pointers and would keep objects of the old session alive if they were not reset too.
void MateEquipData::reset() {
    data.clear();
    dataByServerId.clear();
    DEL_STRENGTHEN_CD = 0;
    mainType = minorType = currentMateId = 0;
    currentSelectMateEquVO.reset();
    currentEaterMateEquVO.reset();
}

// Taken once per login: the listener leaves at the first list.
void MateEquipData::onLoginList(const rt::Value& payload) {
    EventManager::removeEventListener(replyEvent(MateEquipPack::RETURN_LOGIN_MATE_DATA),
                                      rt::listener(&MateEquipData::onLoginList));
    if (!payload.isArray()) return dropped(MateEquipPack::RETURN_LOGIN_MATE_DATA, "not a list");
    for (size_t i = 0; i < payload.size(); ++i) {
        auto vo = MateEquVO::serverDataToVO(payload[i]);
        // The first object stored for a ServerId stays, including one that onPiece stored before
        // the list came, so pointers already handed out remain the ones in use and the bag is not
        // given the piece twice.
        if (!vo || dataByServerId.count(vo->ServerId)) {
            dropped(MateEquipPack::RETURN_LOGIN_MATE_DATA,
                    "piece " + std::to_string(i) + " is malformed or listed twice");
            continue;
        }
        data.push_back(vo);
        dataByServerId[vo->ServerId] = vo;
        if (vo->isWear == 0) BagData::inBagMateEqu(vo);
    }
}

// A known id is refilled in place, so holders of the shared pointer see the new values; an unknown
// id gets a new object. The events go out last, when the lists and the bag already agree.
void MateEquipData::onPiece(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt()) return dropped(MateEquipPack::GET_MATE_EQU, "no piece id");
    auto known = dataByServerId.find(payload[0].toInt());
    if (known != dataByServerId.end()) {
        const Piece& vo = known->second;
        if (!MateEquVO::serverDataToVO(payload, vo))
            return dropped(MateEquipPack::GET_MATE_EQU, "malformed piece");
        // The refilled isWear is compared with where the piece really lies: worn but in a cell
        // means take it out, loose without a cell means put it in, and the other two cases need
        // nothing. A repeated push of a loose piece therefore takes no second cell.
        const bool inCell = BagData::holds(vo);
        if (vo->isWear == 1 && inCell) {
            // Both kinds of cell are cleared because the refill may just have replaced the state
            // by which sell chooses between them.
            BagData::setNullNum(vo);
            BagData::setFalseNum(vo);
        } else if (vo->isWear == 0 && !inCell) {
            BagData::inBagMateEqu(vo);
        }
        if (std::find(data.begin(), data.end(), vo) == data.end()) data.push_back(vo);
    } else {
        auto vo = MateEquVO::serverDataToVO(payload);
        // Pieces enter the containers only after parsing has succeeded, so no null gets in; the
        // look-ups rely on that when they dereference the entries.
        if (!vo) return dropped(MateEquipPack::GET_MATE_EQU, "malformed piece");
        if (vo->isWear == 0) BagData::inBagMateEqu(vo);
        data.push_back(vo);
        dataByServerId[vo->ServerId] = vo;
    }
    EventManager::dispatchEvent(PartnerData::UPDATE_BY_PASS_ON, false);
    EventManager::dispatchEvent(BagData::UPDATE, false);
    EventManager::dispatchEvent(UPDATE, true);
}

// Clears both containers but not the bag cell, which is the caller's task. The caller must own vo,
// as the reply handlers do with their captured copies: a reference into data or dataByServerId
// would change or die during the erasing.
void MateEquipData::forget(const Piece& vo) {
    data.erase(std::remove(data.begin(), data.end(), vo), data.end());
    dataByServerId.erase(vo->ServerId);
}

// The callback runs on success, on refusal and when an argument is null, so a waiting screen can
// go on in each case. Code 0 only brings the message; isWear changes when onPiece refills the
// piece.
void MateEquipData::fix(const std::shared_ptr<PartnerVO>& mateVO, const Piece& vo,
                        std::function<void()> callBack) {
    if (!mateVO || !vo) {
        BusyIndicator::hide();
        if (callBack) callBack();
        return;
    }
    ReplyWait::once(replyEvent(MateEquipPack::CLICK_FIX_BTN),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        BusyIndicator::hide();
                        if (codeOf(reply) == 0) Message::show(LanguageConfig::getMsg(MSG_FIXED));
                        if (callBack) callBack();
                    });
    MateEquipPack::clickfixBtn(mateVO->serverId, vo->ServerId);
}

void MateEquipData::unFix(const Piece& vo) {
    if (!vo) {
        BusyIndicator::hide();
        return;
    }
    ReplyWait::once(replyEvent(MateEquipPack::CLICK_UNFIX_BTN), [](const rt::Value& reply) {
        BusyIndicator::hide();
        if (codeOf(reply) == 0) Message::show(LanguageConfig::getMsg(MSG_UNFIXED));
    });
    MateEquipPack::clickUnfixBtn(vo->ServerId);
}

// The handler holds its own copy of victimList, so the pieces removed are those named in the
// request even if the caller's map changes before the answer comes.
void MateEquipData::merge(const Piece& vo, const std::map<int, Piece>& victimList) {
    if (!vo) {
        BusyIndicator::hide();
        return;
    }
    rt::Value ids = rt::Value::array();
    // The map keys are sent, in ascending order: victims 15 and 12 go out as [12, 15].
    for (const auto& [serverId, victim] : victimList) ids.push(serverId);
    ReplyWait::once(replyEvent(MateEquipPack::MATE_EQU_EATER), [victimList](const rt::Value& reply) {
        BusyIndicator::hide();
        const int code = codeOf(reply);
        if (code == -1) Message::show(LanguageConfig::getMsg(MSG_TOP_QUALITY));
        // Any code but 0 leaves the victims in the lists and the bag; only -1 is explained to the
        // player.
        if (code != 0) return;
        for (const auto& [serverId, victim] : victimList) {
            if (!victim) continue;
            BagData::setNullNum(victim);
            forget(victim);
        }
    });
    MateEquipPack::mateEquEater(vo->ServerId, ids);
}

// Tells whether merging would waste at least OVERFLOW_LIMIT experience beyond the last level. With
// exp 50, a gain of 400 and a last step that needs 100, 350 is left over and the answer is true;
// with a gain of 200 only 150 is left and it is false.
bool MateEquipData::checkExpOver(const Piece& vo, const std::map<int, Piece>& victimList) {
    if (!vo) return false;
    long long gain = 0;
    for (const auto& [serverId, victim] : victimList)
        if (victim) gain += getExpNumByOne(victim);
    long long own = vo->exp;
    const MateEquipTableVO* row = MateEquipTable::getTableVO(vo->tableId);
    // The walk climbs at most one level per row, so it ends within the table.
    while (row && own + gain > row->needExp) {
        gain = own + gain - row->needExp;
        // The piece's own experience counts towards the first step only; from here on gain carries
        // the whole remainder.
        own = 0;
        // The check on the largest int keeps id + 1 from overflowing. A missing next row, or one
        // whose needExp is 0, marks the top level.
        row = row->id == 0x7fffffff ? nullptr : MateEquipTable::getTableVO(row->id + 1);
        if (!row || row->needExp == 0) return gain >= OVERFLOW_LIMIT;
    }
    return false;
}

// What a piece is worth as a victim: totalExp 120 and a basicExp of 30 give 150, or 120 when the
// table has no row for it.
int MateEquipData::getExpNumByOne(const Piece& vo) {
    if (!vo) return 0;
    const MateEquipTableVO* row = MateEquipTable::getTableVO(vo->tableId);
    return vo->totalExp + (row ? row->basicExp : 0);
}

void MateEquipData::sell(const Piece& vo) {
    if (!vo) return;
    // The captured pointer keeps the piece alive until the answer, after forget has dropped it
    // from both containers. Its state is read again then, so the cell is chosen by where the piece
    // belongs at that moment.
    ReplyWait::once(replyEvent(MateEquipPack::CLICK_SELL_BTN), [vo](const rt::Value& reply) {
        if (codeOf(reply) != 0) return;
        const MateEquipTableVO* row = MateEquipTable::getTableVO(vo->tableId);
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_SOLD), ":", row ? row->price : 0,
                                          LanguageConfig::markup(MSG_SILVER)));
        forget(vo);
        if (vo->state == GoodsVO::TEMPORARY) {
            BagData::setFalseNum(vo);
        } else {
            BagData::setNullNum(vo);
        }
        EventManager::dispatchEvent(BagData::UPDATE, false);
    });
    MateEquipPack::clickSellBtn(vo->ServerId, vo->state);
}

void MateEquipData::getMateEquOfTemp(const Piece& vo) {
    if (vo) MateEquipPack::getMateEquOfTemp(vo->ServerId);
}

// The callback hears 0 for a null piece or a reply without a number. Any other value is also
// stored as the new strengthenTime, while 0 leaves the old one standing.
void MateEquipData::mateEquStrengthen(const Piece& vo, std::function<void(int)> callBack) {
    if (!vo) {
        if (callBack) callBack(0);
        return;
    }
    ReplyWait::once(replyEvent(MateEquipPack::MATE_EQU_STRENGTHEN),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        const int value = reply[0].isNumber() ? reply[0].toInt() : 0;
                        if (value != 0) EquData::strengthenTime = value;
                        if (callBack) callBack(value);
                    });
    MateEquipPack::mateEquStrengthen(vo->ServerId);
}

void MateEquipData::clearCD(std::function<void(int)> callBack) {
    ReplyWait::once(replyEvent(MateEquipPack::CLEAR_CD),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The time is taken over whenever the reply carries one, whatever its
                        // code; the caller judges the code itself.
                        if (reply[1].isNumber()) EquData::strengthenTime = reply[1].toNumber();
                        if (callBack) callBack(codeOf(reply));
                    });
    MateEquipPack::clearCD();
}

// The first obstacle found decides the text, and nullopt means the step may be taken. The building
// level must be above addNum: level 5 allows the step from 4 to 5 but not the one from 5 to 6.
// Money exactly equal to needMoney is enough.
std::optional<std::string> MateEquipData::getAddEquErrorInfo(const MateEquVO& equVO,
                                                             const MateEquipAddTableVO* nextEquAddTableVo) {
    if (equVO.addNum >= 99 || !nextEquAddTableVo) return LanguageConfig::getMsg(MSG_ADD_TOP);
    if (MyRegData::getBuildingLv(SMITHY_BUILDING) <= equVO.addNum)
        return LanguageConfig::getMsg(MSG_SMITHY_LOW);
    if (nextEquAddTableVo->needMoney > PlayerData::gold()) return LanguageConfig::getMsg(MSG_NO_SILVER);
    return std::nullopt;
}

void MateEquipData::openMateEquBox(int x, int y, int uid, std::function<void(const std::string&)> callBack) {
    ReplyWait::once(WildPack::eventOf(WildPack::OPEN_MATE_EQUIP_BOX),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (callBack) callBack(boxText(reply));
                    });
    WildPack::openMateEquBox(x, y, uid);
}

// An empty text stands for an unknown code, a malformed prize or an unhandled module, so callers
// must expect it. The reply [0, 3, id, 5] gives the got message, a colon, the prize name and "x5";
// modules 2 and 5 leave the count out.
std::string MateEquipData::boxText(const rt::Value& reply) {
    switch (codeOf(reply)) {
        case 0:
            break;
        case 1:
            return LanguageConfig::getMsg(MSG_NO_BOX);
        case 2:
            return LanguageConfig::getMsg(MSG_BOX_OPENED);
        default:
            return {};
    }
    if (!reply[1].isInt() || !reply[2].isInt() || !reply[3].isNumber()) return {};
    const PrizeVO prize(reply[1].toInt(), reply[2].toInt(), reply[3].toInt());
    const std::string num = std::to_string(prize.num);
    switch (prize.moduleId) {
        case 1:
            return "+" + num + prize.name;
        case 2:
        case 5:
            return LanguageConfig::getMsg(MSG_GOT) + ":" + prize.name;
        case 3:
            return LanguageConfig::getMsg(MSG_GOT) + ":" + prize.name + "x" + num;
        default:
            return {};
    }
}

std::vector<MateEquipData::Piece> MateEquipData::lockMateEqu(const std::shared_ptr<PartnerVO>& vo) {
    std::vector<Piece> worn;
    if (!vo) return worn;
    for (const Piece& piece : data)
        if (piece->mateId == vo->serverId) worn.push_back(piece);
    return worn;
}

int MateEquipData::checkMateEqu(const std::shared_ptr<PartnerVO>& vo) {
    return static_cast<int>(lockMateEqu(vo).size());
}

// Returns the first match in arrival order, or null. The parameter mainType hides the static
// member of that name, so the popup's selection plays no part. Pieces without a table row are
// passed over.
MateEquipData::Piece MateEquipData::checkMateIsWear(int mateId, int mainType) {
    for (const Piece& piece : data) {
        const MateEquipTableVO* row = MateEquipTable::getTableVO(piece->tableId);
        if (piece->mateId == mateId && row && row->mainType == mainType) return piece;
    }
    return nullptr;
}

// Lists the NORMAL pieces, those tied to a partner or worn before the rest. Both groups rise by
// quality, then addNum: quality 3 with addNum 1, 2 with 5 and 2 with 2 come out as 2 with 2, 2
// with 5, 3 with 1. The stable sort keeps equal pieces in arrival order.
std::vector<MateEquipData::Piece> MateEquipData::getAllMateEquList() {
    std::vector<Piece> assigned;
    std::vector<Piece> others;
    for (const Piece& piece : data) {
        if (piece->state != GoodsVO::NORMAL) continue;
        (piece->mateId != 0 || piece->isWear == 1 ? assigned : others).push_back(piece);
    }
    auto order = [](const Piece& a, const Piece& b) {
        if (a->quality != b->quality) return a->quality < b->quality;
        return a->addNum < b->addNum;
    };
    std::stable_sort(assigned.begin(), assigned.end(), order);
    std::stable_sort(others.begin(), others.end(), order);
    assigned.insert(assigned.end(), others.begin(), others.end());
    return assigned;
}
