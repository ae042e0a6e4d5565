// TraitData's grooves and swallowing (message 1200, and the bag eater's
// requests of message 1199): the groove sets the server pushes, wearing,
// taking off, exchanging, unlocking, and one trait swallowing others.
#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitTable.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/TraitBagPack.h"
#include "game/server/pack/TraitEquipPack.h"
#include "runtime/io/Log.h"

namespace {

// Ids from here to MSG_SWALLOWED are text ids that msg hands to LanguageConfig. The three QUALITY
// values after them are compared with the quality column of a TraitTable row.
constexpr int MSG_TOP_LEVEL = 222;
constexpr int MSG_NO_SUCH_TRAITS = 223;
constexpr int MSG_GROOVE_CLOSED = 224;
constexpr int MSG_BAG_FULL_UNLOCK = 225;
constexpr int MSG_NO_EMPTY_GROOVE = 226;
constexpr int MSG_OPENED = 227;
constexpr int MSG_NO_GROOVE_LEFT = 228;
constexpr int MSG_BAG_FULL = 34;
constexpr int MSG_SWALLOWED = 1227;
constexpr int QUALITY_GREEN = 2;
constexpr int QUALITY_BLUE = 3;
constexpr int QUALITY_PURPLE = 4;

std::string equipEvent(int type) {
    return TraitEquipPack::eventOf(type);
}

// The result code is element 0 of a reply. A reply that does not start with a number gives -100,
// which no handler here tests for by value, so where a handler sorts by code it ends in the branch
// that reports failure without a text.
int codeOf(const rt::Value& reply) {
    return reply[0].isNumber() ? reply[0].toInt() : -100;
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Reads element 0 unchecked, so a caller passes a value already known to be a trait record.
int idOf(const rt::Value& record) {
    return record[0].toInt();
}

// Groove n (1 to 8) lies at element n + 1 of its set.
int grooveAt(const rt::Value& set, int n) {
    // Elements 0 and 1 are the set id and the partner id, hence the shift: groove 1 is element 2
    // and groove 8 is element 9, the last of the ten.
    return set[static_cast<size_t>(n + 1)].toInt();
}

// Writes into the shared array behind the value, although the reference is const. A set fetched by
// grooveSetById or captured in a reply handler is therefore changed for its other holders too.
void setGroove(const rt::Value& set, int n, int value) {
    set.set(static_cast<size_t>(n + 1), value);
}

// Quality depends on type and level together, so it is looked up anew each time. Without a table
// row it is 0, which matches none of the QUALITY constants, and byQuality then passes the trait
// over.
int qualityOf(const rt::Value& record) {
    const TraitTableVO* row = TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
    return row ? row->quality : 0;
}

// The flags keep the order of EquipCallBack: isF5All, isF5Equip, isF5Bag. An empty callback is
// skipped, so a caller may pass none.
void call(const TraitData::EquipCallBack& callBack, const std::string& text, bool all, bool equip, bool bag) {
    if (callBack) callBack(text, all, equip, bag);
}

}  // namespace

// Gate for sets that come from the server or a screen; grooveAt and setGroove rely on it and check
// nothing themselves. A set longer than GROOVE_SET_SIZE passes, and the extra elements are not
// looked at.
bool TraitData::isGrooveSet(const rt::Value& set) {
    if (!set.isArray() || set.size() < static_cast<size_t>(GROOVE_SET_SIZE)) return false;
    for (int i = 0; i < GROOVE_SET_SIZE; ++i)
        if (!set[i].isInt()) return false;
    // A groove holds -1 when locked, 0 when empty, or else a trait id, so the one thing to refuse
    // here is a value below -1. The integer check above has to come first, because grooveAt
    // converts without asking.
    for (int n = 1; n <= GROOVES; ++n)
        if (grooveAt(set, n) < LOCKED) return false;
    return true;
}

// Stores the set under element 1, the partner id, not under its set id. A malformed set is logged
// and dropped, and whatever was stored for that partner before stays.
void TraitData::storeSet(const rt::Value& set) {
    if (!isGrooveSet(set)) {
        rt::log("data", "TraitData dropped a malformed groove set");
        return;
    }
    mateEquipTrait[set[1].toInt()] = set;
}

// Adding and removing must name the same event and the same function, otherwise the removal would
// not find the listener.
void TraitData::listenLoginGrooves(bool on) {
    const std::string event = equipEvent(TraitEquipPack::LOGIN_EQUIP_TRAIT);
    if (on)
        EventManager::addEventListener(event, rt::listener(&TraitData::onLoginGrooves));
    else
        EventManager::removeEventListener(event, rt::listener(&TraitData::onLoginGrooves));
}

void TraitData::onLoginGrooves(const rt::Value& arr) {
    returnLoginTraitEquipData(arr);
}

void TraitData::returnLoginTraitEquipData(const rt::Value& arr) {
    // Listening ends before the payload is checked, so even a malformed push uses up the
    // registration. A later push reaches this method through the event only after
    // listenLoginGrooves(true) has run again.
    listenLoginGrooves(false);
    if (!arr.isArray()) {
        rt::log("data", "TraitData dropped message 1200 type 9: not a list of groove sets");
        return;
    }
    // Sets are judged one at a time, so a bad one does not cost the others. The map is not cleared
    // first: a partner absent from the list keeps the set it had.
    for (size_t i = 0; i < arr.size(); ++i) storeSet(arr[i]);
}

// The partner's earlier set object is replaced: a holder of it looks again.
void TraitData::updateMateEquipTrait(const rt::Value& arr) {
    storeSet(arr);
}

// Takes the partner id, the key of the map. Locked grooves count as not worn: [7, 301, 0, 0, -1,
// -1, -1, -1, -1, -1] gives 7, and the same set with trait 55 in any groove gives -1.
int TraitData::checkIsEmptyTrait(int mateId) {
    auto found = mateEquipTrait.find(mateId);
    if (found == mateEquipTrait.end()) return 0;
    const rt::Value& set = found->second;
    for (int n = 1; n <= GROOVES; ++n)
        if (grooveAt(set, n) != EMPTY && grooveAt(set, n) != LOCKED) return -1;
    return set[0].toInt();
}

// The map is keyed by partner id, so finding a set by its set id takes a scan over the stored
// sets. Callers must test the result for null.
rt::Value TraitData::grooveSetById(int setId) {
    for (const auto& [mate, set] : mateEquipTrait)
        if (set[0].toInt() == setId) return set;
    return rt::Value::null();
}

// Removes a trait from the three places that make up the bag: its cell, the list and the id index.
// An id that is not there changes nothing. The record itself lives on in whatever else holds it.
void TraitData::takeFromBag(int traitId) {
    bool holed = false;
    for (auto& cells : traitBagDataPack)
        for (auto& cell : cells)
            if (!holed && cell.state == 1 && idOf(cell.record) == traitId) {
                // The cell turns free where it stands and the later cells do not move up, so page
                // and cell positions held by a screen stay valid.
                cell = {0, rt::Value::null()};
                holed = true;
            }
    auto found = std::find_if(traitBagData.begin(), traitBagData.end(),
                              [traitId](const rt::Value& record) { return idOf(record) == traitId; });
    if (found != traitBagData.end()) traitBagData.erase(found);
    traitBagDataById.erase(traitId);
}

// Searches page by page in cell order and skips locked cells. When no cell is free the pages stay
// as they are; the list and the index are the caller's business.
void TraitData::putIntoFirstFreeCell(const rt::Value& record) {
    for (auto& cells : traitBagDataPack)
        for (auto& cell : cells)
            if (cell.state == 0) {
                cell = {1, record};
                return;
            }
}

// Moves a trait from the bag to the lowest empty groove. Nothing changes locally until the reply
// confirms it, and the captured set shares its array with currentMate, so the screen's own object
// shows the new groove.
void TraitData::fixTrait(const rt::Value& currentMate, int traitId, EquipCallBack callBack) {
    const rt::Value set = currentMate;
    ReplyWait::once(equipEvent(TraitEquipPack::FIX_TRAIT),
                    [set, traitId, callBack = std::move(callBack)](const rt::Value& reply) {
                        const int code = codeOf(reply);
                        auto found =
                            std::find_if(traitBagData.begin(), traitBagData.end(),
                                         [traitId](const rt::Value& r) { return idOf(r) == traitId; });
                        // The trait is looked up again at reply time, since the bag may have
                        // changed meanwhile. A code 0 with a malformed set or a trait no longer in
                        // the bag alters nothing and ends in the last branch.
                        if (code == 0 && isGrooveSet(set) && found != traitBagData.end()) {
                            // The record is copied out first, because takeFromBag erases the list
                            // element that found points to.
                            const rt::Value record = *found;
                            for (int n = 1; n <= GROOVES; ++n)
                                if (grooveAt(set, n) == EMPTY) {
                                    setGroove(set, n, traitId);
                                    break;
                                }
                            traitEquipData[traitId] = record;
                            takeFromBag(traitId);
                            call(callBack, "", true, true, true);
                        } else if (code == -1) {
                            call(callBack, msg(MSG_NO_EMPTY_GROOVE), false, false, false);
                        } else {
                            call(callBack, "", false, false, false);
                        }
                    });
    // Sent after the wait is registered, so the reply finds its handler. The other requests here
    // keep the same order.
    TraitEquipPack::fixTrait(currentMate[0].toInt(), traitId);
}

// mateId is compared with element 0 of the sets, so it is a set id here, unlike the partner id
// that checkIsEmptyTrait takes under the same name.
void TraitData::unFixTrait(int mateId, int traitId, EquipCallBack callBack, int tileId, int index) {
    ReplyWait::once(equipEvent(TraitEquipPack::UNFIX_TRAIT),
                    [mateId, traitId, tileId, index, callBack = std::move(callBack)](const rt::Value& reply) {
                        const int code = codeOf(reply);
                        // The set is fetched when the reply comes, not when the request goes out,
                        // so the change lands in the set stored now even if a push has replaced it
                        // in between.
                        const rt::Value set = grooveSetById(mateId);
                        auto worn = traitEquipData.find(traitId);
                        if (code == 0 && !set.isNull() && worn != traitEquipData.end()) {
                            // Copied before traitEquipData.erase, which ends the life of the map
                            // entry that worn points to.
                            const rt::Value record = worn->second;
                            for (int n = 1; n <= GROOVES; ++n)
                                if (grooveAt(set, n) == traitId) setGroove(set, n, EMPTY);
                            traitBagData.push_back(record);
                            traitBagDataById[traitId] = record;
                            traitEquipData.erase(worn);
                            // The default -1 for either position, or one outside the present
                            // pages, means no target, and the trait goes to the first free cell.
                            // The sign is tested first because a negative int cast to size_t would
                            // become a huge number.
                            const bool aimed = tileId >= 0 && index >= 0 &&
                                               static_cast<size_t>(tileId) < traitBagDataPack.size() &&
                                               static_cast<size_t>(index) < traitBagDataPack[tileId].size();
                            if (!aimed) {
                                putIntoFirstFreeCell(record);
                            } else if (Cell& cell = traitBagDataPack[tileId][index]; cell.state == 0) {
                                cell = {1, record};
                            } else if (cell.state == 1) {
                                // The equip screen wears the trait that lies there, so the
                                // move ends as an exchange.
                                EventManager::dispatchEvent(TraitData::FIX_EVENT, idOf(cell.record));
                            }
                            call(callBack, "", true, true, true);
                        } else if (code == -1) {
                            call(callBack, msg(MSG_BAG_FULL), false, false, false);
                        } else if (code == 1) {
                            call(callBack, msg(MSG_BAG_FULL_UNLOCK), false, false, false);
                        } else {
                            call(callBack, "", false, false, false);
                        }
                    });
    TraitEquipPack::unFixTrait(mateId, traitId);
}

// Swaps a worn and a bag trait without a request; both move methods call it once the server
// agrees. With trait 12 worn in groove 3 and trait 30 in page 0, cell 5, element 4 of the set
// becomes 30 and that cell then holds 12.
void TraitData::exchange(const rt::Value& set, const rt::Value& worn, const rt::Value& bag, int page,
                         int cell) {
    const int wornId = idOf(worn), bagId = idOf(bag);
    for (int n = 1; n <= GROOVES; ++n)
        if (grooveAt(set, n) == wornId) {
            setGroove(set, n, bagId);
            break;
        }
    traitEquipData[bagId] = bag;
    auto found = std::find_if(traitBagData.begin(), traitBagData.end(),
                              [bagId](const rt::Value& r) { return idOf(r) == bagId; });
    if (found != traitBagData.end()) traitBagData.erase(found);
    traitBagDataById.erase(bagId);
    // The trait that came off joins the end of the list, not the place the other one left, so list
    // order and cell order can differ after an exchange.
    traitBagData.push_back(worn);
    traitBagDataById[wornId] = worn;
    // The given cell is the one the bag trait lay in, so overwriting it both removes that trait
    // and places the other. A position outside the pages leaves the cells alone, while the list
    // and the indexes have changed already.
    if (page >= 0 && cell >= 0 && static_cast<size_t>(page) < traitBagDataPack.size() &&
        static_cast<size_t>(cell) < traitBagDataPack[page].size())
        traitBagDataPack[page][cell] = {1, worn};
    traitEquipData.erase(wornId);
}

// Despite their names, titleId and fromTitleId are whole trait records, the worn one and the bag
// one.
void TraitData::moveBagToEquip(const rt::Value& currentMate, const rt::Value& titleId,
                               const rt::Value& fromTitleId, EquipCallBack callBack, int currTileId,
                               int targetId) {
    // Bad arguments are answered at once with a failure and no request is sent, so the callback
    // can run before this method returns.
    if (!isGrooveSet(currentMate) || !isRecord(titleId) || !isRecord(fromTitleId)) {
        call(callBack, "", false, false, false);
        return;
    }
    ReplyWait::once(equipEvent(TraitEquipPack::MOVE_BAG_TO_EQUIP_TRAIT),
                    [set = currentMate, worn = titleId, bag = fromTitleId, currTileId, targetId,
                     callBack = std::move(callBack)](const rt::Value& reply) {
                        const bool ok = codeOf(reply) == 0;
                        if (ok) exchange(set, worn, bag, currTileId, targetId);
                        call(callBack, "", ok, ok, ok);
                    });
    TraitEquipPack::moveBagToEquipTrait(currentMate[0].toInt(), idOf(titleId), idOf(fromTitleId));
}

// The roles are turned round compared with moveBagToEquip: titleId is the bag record here and
// toTitleId the worn one. The captures rename them, so that exchange gets them in the same order
// from both methods.
void TraitData::moveEquipToBag(const rt::Value& currentMate, const rt::Value& titleId,
                               const rt::Value& toTitleId, EquipCallBack callBack, int currTileId,
                               int targetId) {
    if (!isGrooveSet(currentMate) || !isRecord(titleId) || !isRecord(toTitleId)) {
        call(callBack, "", false, false, false);
        return;
    }
    ReplyWait::once(equipEvent(TraitEquipPack::MOVE_EQUIP_TO_BAG_TRAIT),
                    [set = currentMate, bag = titleId, worn = toTitleId, currTileId, targetId,
                     callBack = std::move(callBack)](const rt::Value& reply) {
                        const bool ok = codeOf(reply) == 0;
                        if (ok) exchange(set, worn, bag, currTileId, targetId);
                        call(callBack, "", ok, ok, ok);
                    });
    // The worn trait's id goes first, then the bag trait's, the same order as in
    // moveBagToEquipTrait.
    TraitEquipPack::moveEquipToBagTrait(currentMate[0].toInt(), idOf(toTitleId), idOf(titleId));
}

// As in unFixTrait, mateId is matched as a set id.
void TraitData::unlockEquipGroove(int mateId, EquipCallBack callBack) {
    ReplyWait::once(equipEvent(TraitEquipPack::UNLOCK_EQUIP_GROOVE_TRAIT),
                    [mateId, callBack = std::move(callBack)](const rt::Value& reply) {
                        const int code = codeOf(reply);
                        if (code == 0) {
                            const rt::Value set = grooveSetById(mateId);
                            // The reply is not read for a groove number, so the lowest locked one
                            // is opened here to match the server's rule. Without a stored set the
                            // loop does not run, yet the callback still reports the opening.
                            for (int n = 1; !set.isNull() && n <= GROOVES; ++n)
                                if (grooveAt(set, n) == LOCKED) {
                                    setGroove(set, n, EMPTY);
                                    break;
                                }
                            // The bag flag stays false, since unlocking a groove touches no bag
                            // data.
                            call(callBack, msg(MSG_OPENED), true, true, false);
                        } else if (code == -1) {
                            call(callBack, msg(MSG_NO_GROOVE_LEFT), false, false, false);
                        } else {
                            call(callBack, "", false, false, false);
                        }
                    });
    TraitEquipPack::unlockEquipGroove(mateId);
}

// Swaps two grooves of one set. A move to an empty groove is the same swap, with the 0 going back
// to the groove the trait left.
void TraitData::equipMoveTrait(const rt::Value& traitObj, const rt::Value& currentMate, int traitId,
                               int beginIndex, int toIndex, EquipCallBack callBack) {
    // The screen counts grooves from 0 and the set helpers from 1, hence the + 1 below. From index
    // 0 to index 2, the values of elements 2 and 4 change places.
    const bool inRange = beginIndex >= 0 && beginIndex < GROOVES && toIndex >= 0 && toIndex < GROOVES;
    if (!isGrooveSet(currentMate) || !isRecord(traitObj) || !inRange) {
        call(callBack, "", false, false, false);
        return;
    }
    ReplyWait::once(equipEvent(TraitEquipPack::EQUIP_MOVE_TRAIT),
                    [traitObj, set = currentMate, beginIndex, toIndex,
                     callBack = std::move(callBack)](const rt::Value& reply) {
                        const int code = codeOf(reply);
                        if (code == 0) {
                            // Both values are read before either is written; otherwise the first
                            // write would destroy one of them.
                            const int from = grooveAt(set, beginIndex + 1), to = grooveAt(set, toIndex + 1);
                            setGroove(set, beginIndex + 1, to);
                            setGroove(set, toIndex + 1, from);
                            // The reply may also carry the trait's new level and exp, which go to
                            // elements 2 and 3 of the shared record. A value that is not an
                            // integer leaves the old one standing.
                            if (reply[3].isInt()) traitObj.set(2, reply[3].toInt());
                            if (reply[4].isInt()) traitObj.set(3, reply[4].toInt());
                        }
                        const bool ok = code == 0;
                        call(callBack, code == -1 ? msg(MSG_GROOVE_CLOSED) : "", ok, ok, ok);
                    });
    TraitEquipPack::moveTrait(currentMate[0].toInt(), traitId, toIndex);
}

// Rebuilds the pages from the candidate list: 40 candidates give pages of 18, 18 and 4, and none
// gives no page at all. The last page is not filled up with empty cells.
void TraitData::formatEatPack() {
    traitEatFrameBagDataPack.clear();
    for (size_t i = 0; i < traitEatFrameBagData.size(); ++i) {
        if (i % EAT_PAGE_CELLS == 0) traitEatFrameBagDataPack.emplace_back();
        traitEatFrameBagDataPack.back().push_back({1, traitEatFrameBagData[i]});
    }
}

// The candidates, or [-1]: the eater is at its top level and nothing changes.
void TraitData::onCandidates(const rt::Value& reply, bool worn, const EquipCallBack& callBack) {
    // A candidate list starts with a record, not a number, so codeOf gives -100 for it and it
    // passes this test.
    if (codeOf(reply) == -1) {
        call(callBack, msg(MSG_TOP_LEVEL), false, false, false);
        return;
    }
    traitEatFrameBagData.clear();
    // A reply that is not an array leaves the candidates empty, and a malformed entry is dropped
    // on its own while the rest are kept.
    for (size_t i = 0; reply.isArray() && i < reply.size(); ++i) {
        if (isRecord(reply[i]))
            traitEatFrameBagData.push_back(reply[i]);
        else
            rt::log("data", "TraitData dropped swallow candidate " + std::to_string(i));
    }
    // The pages are rebuilt before the event goes out, because its listeners may read them. The
    // callback afterwards carries no refresh flags, even though this is the success path.
    formatEatPack();
    EventManager::dispatchEvent(TraitData::EAT_FRAME_DOOR_EVENT, worn);
    call(callBack, "", false, false, false);
}

void TraitData::openEatFrame(int traitId, EquipCallBack callBack) {
    ReplyWait::once(
        TraitBagPack::eventOf(TraitBagPack::OPEN_EAT_FRAME),
        [callBack = std::move(callBack)](const rt::Value& reply) { onCandidates(reply, false, callBack); });
    TraitBagPack::openEatFrame(traitId);
}

void TraitData::eatFrameDoor(int grooveId, int traitId, EquipCallBack callBack) {
    ReplyWait::once(
        equipEvent(TraitEquipPack::EQUIP_EAT_TRAIT),
        [callBack = std::move(callBack)](const rt::Value& reply) { onCandidates(reply, true, callBack); });
    TraitEquipPack::eatTrait(grooveId, traitId);
}

namespace {

// Picks from the current candidates by their table quality. A flag counts only when it is exactly
// 1, and a trait of any other quality is not picked, whatever the flags say.
std::vector<int> byQuality(int green, int blue, int purple) {
    std::vector<int> ids;
    for (const rt::Value& record : TraitData::traitEatFrameBagData) {
        const int quality = qualityOf(record);
        if ((quality == QUALITY_GREEN && green == 1) || (quality == QUALITY_BLUE && blue == 1) ||
            (quality == QUALITY_PURPLE && purple == 1))
            ids.push_back(idOf(record));
    }
    return ids;
}

rt::Value idList(const std::vector<int>& ids) {
    rt::Value list = rt::Value::array();
    for (int id : ids) list.push(id);
    return list;
}

}  // namespace

// The victims are worked out when the reply comes: the candidates they are
// taken from are those of that moment.
void TraitData::eatReply(std::string_view event, const rt::Value& traitObj,
                         std::function<std::vector<int>()> victims, bool byQuality, EquipCallBack callBack) {
    // Shared end of the four swallow requests; they differ in the event, in how the victims are
    // found and in whether byQuality is set. The eater's record is captured as a shared array, so
    // its new values show wherever it is held.
    ReplyWait::once(event, [traitObj, victims = std::move(victims), byQuality,
                            callBack = std::move(callBack)](const rt::Value& reply) {
        const int code = codeOf(reply);
        if (code != 0) {
            std::string text;
            if (code == -1) text = msg(MSG_TOP_LEVEL);
            // Code -2 has a text only when swallowing by quality. With chosen ids it gives an
            // empty message, as other unknown codes do.
            if (code == -2 && byQuality) text = msg(MSG_NO_SUCH_TRAITS);
            call(callBack, text, false, false, false);
            return;
        }
        if (byQuality) Message::show(msg(MSG_SWALLOWED));
        // victims() returns a finished list of ids before the first pass, so erasing candidates
        // inside the loop cannot disturb the selection. A victim missing from one of the
        // collections is skipped there and still removed from the others.
        for (int id : victims()) {
            auto candidate = std::find_if(traitEatFrameBagData.begin(), traitEatFrameBagData.end(),
                                          [id](const rt::Value& r) { return idOf(r) == id; });
            if (candidate != traitEatFrameBagData.end()) traitEatFrameBagData.erase(candidate);
            auto bag = std::find_if(traitBagData.begin(), traitBagData.end(),
                                    [id](const rt::Value& r) { return idOf(r) == id; });
            if (bag != traitBagData.end()) traitBagData.erase(bag);
            traitBagDataById.erase(id);
        }
        // Reply elements 3, 4 and 5 become record elements 2, 3 and 4: level, exp and accumulated
        // exp. Each is copied only if it is an integer.
        for (size_t i = 3; i <= 5; ++i)
            if (isRecord(traitObj) && reply[i].isInt()) traitObj.set(i - 1, reply[i].toInt());
        formatEatPack();
        // The loop above removed victims from the lists but emptied no cells, so both sets of
        // pages are formatted again before listeners and the callback are told to look.
        formatTraitBagDataPack();
        EventManager::dispatchEvent(TraitData::EAT_OVER_UPDATE_EVENT, true);
        call(callBack, "", true, true, true);
    });
}

// The flags sent to the server are also captured for the reply, so the local removal follows the
// same choice as the request.
void TraitData::bagOneKeyEat(const rt::Value& traitObj, int traitId, int green, int blue, int purple,
                             EquipCallBack callBack) {
    eatReply(
        TraitBagPack::eventOf(TraitBagPack::ONE_KEY_EAT), traitObj,
        [green, blue, purple] { return byQuality(green, blue, purple); }, true, std::move(callBack));
    TraitBagPack::oneKeyEat(traitId, green, blue, purple);
}

void TraitData::equipOneKeyEat(const rt::Value& traitObj, int id, int traitId, int green, int blue,
                               int purple, EquipCallBack callBack) {
    eatReply(
        equipEvent(TraitEquipPack::EQUIP_QUICK_EAT_TRAIT), traitObj,
        [green, blue, purple] { return byQuality(green, blue, purple); }, true, std::move(callBack));
    TraitEquipPack::quickEatTrait(id, traitId, green, blue, purple);
}

// The list is captured by value, because the caller's vector may be gone by the time the reply
// arrives.
void TraitData::bagSelectEat(const rt::Value& traitObj, int traitId, const std::vector<int>& selectList,
                             EquipCallBack callBack) {
    eatReply(
        TraitBagPack::eventOf(TraitBagPack::SELECT_EAT), traitObj, [selectList] { return selectList; }, false,
        std::move(callBack));
    TraitBagPack::selectEat(traitId, idList(selectList));
}

void TraitData::equipSelectEat(const rt::Value& traitObj, int id, int traitId,
                               const std::vector<int>& victimList, EquipCallBack callBack) {
    eatReply(
        equipEvent(TraitEquipPack::EQUIP_SELECT_EAT_TRAIT), traitObj, [victimList] { return victimList; },
        false, std::move(callBack));
    TraitEquipPack::selectEatTrait(id, traitId, idList(victimList));
}

// Worth is the level 1 needExp plus the accumulated exp, scaled by the expRate of the trait's own
// level in ten-thousandths. With needExp 100, accumulated 500 and rate 8000 it is 600 * 8000 /
// 10000 = 480. Fractions are cut off; a malformed record or a missing table row gives 0.
int TraitData::getExpNumByOne(const rt::Value& traitObj) {
    if (!isRecord(traitObj)) return 0;
    const int type = traitObj[1].toInt();
    const TraitTableVO* first = TraitTable::getTableVO(type, 1);
    const TraitTableVO* own = TraitTable::getTableVO(type, traitObj[2].toInt());
    if (!first || !own) return 0;
    // Multiplied in 64 bits, as 300000 * 8000 already exceeds an int before the division. The
    // clamp below keeps an extreme result from wrapping when it is narrowed.
    const long long worth =
        (static_cast<long long>(first->needExp) + traitObj[4].toInt()) * own->expRate / 10000;
    return static_cast<int>(std::clamp<long long>(worth, INT32_MIN, INT32_MAX));
}

// Plays the level-ups through on local numbers and changes no record, so it can be asked before a
// request is sent. Malformed victims add 0 to the gain.
bool TraitData::checkOverLevel(const rt::Value& traitObj, const std::vector<rt::Value>& list) {
    if (!isRecord(traitObj)) return false;
    long long gain = 0;
    for (const rt::Value& victim : list) gain += getExpNumByOne(victim);
    const int type = traitObj[1].toInt();
    int lv = traitObj[2].toInt();
    long long own = traitObj[3].toInt();
    const TraitTableVO* row = TraitTable::getTableVO(type, lv);
    // Exp exactly equal to needExp does not yet raise the level, here or in the loop condition.
    if (!row || own + gain <= row->needExp) return false;
    do {
        // The eater's own exp counts in the first pass only, so it is zeroed afterwards. With 20
        // own and 300 gained, level 1 needing 100 leaves 220; if level 2 needs 150, 70 remain for
        // level 3.
        gain = own + gain - row->needExp;
        own = 0;
        row = TraitTable::getTableVO(type, ++lv);
        // No row means the level is past the top, and what is compared with the limit is leftover
        // exp, not levels. At a top level needing 100 with 50 own, a gain of 400 leaves 350 and
        // gives true, while 200 leaves 150 and gives false.
        if (!row) return gain >= OVER_LEVEL_LIMIT;
    } while (gain > row->needExp);
    return false;
}
