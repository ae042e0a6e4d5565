/*
 * Holds which scene is shown, moves the camera in it and tests points against its masks. A scene
 * switch swaps the camera record and raises isStateChange, and the next update places the camera
 * and announces the change, so a switch needs an update after it. Scene entries send a request and
 * end in one reply handler, whether the server answers or the time runs out. The walk and cover
 * tests turn a point into a Spot, a map with coordinates in it, and then read that map's mask.
 */
#include "game/data/map/MapData.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/GetBoolFromByteArray.h"
#include "engine/util/TimeUtils.h"
#include "engine/util/findPath/FindPath.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/table/MapTable.h"
#include "game/server/pack/LocationPack.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

namespace {

// The start point stays fixed during a move and k counts the frames run, so each step is computed
// afresh and rounding does not add up.
struct Pan {
    double startX = 0;
    double startY = 0;
    double targetX = 0;
    double targetY = 0;
    int frame = 1;
    int k = 0;
};

// One callback and one time-out per kind of entry: a repeated request replaces both. A time-out id
// of 0 means none is running.
struct State {
    Pan pan;
    // Whole seconds on the server clock of the last no-man's-land toast.
    std::optional<double> lastNotice;
    std::function<void(const rt::Value&)> leagueCallBack;
    std::function<void(int)> leagueFightCallBack;
    std::function<void(const rt::Value&)> bossCallBack;
    rt::RunLoop::Id leagueTimeOut = 0;
    rt::RunLoop::Id leagueFightTimeOut = 0;
    rt::RunLoop::Id bossTimeOut = 0;
};

State& model() {
    static State s;
    return s;
}

// What a scene entry answers when the server said nothing in time.
rt::Value noAnswer(std::string_view what) {
    rt::log("data", "MapData: no answer to " + std::string(what) + " in time");
    return rt::Value::array({MapData::NO_ANSWER});
}

// Starts a time-out in slot, replacing the one there.
void startTimeOut(rt::RunLoop::Id& slot, rt::Task onTimeOut) {
    rt::cancelDelay(slot);
    slot = rt::delay(MapData::SCENE_TIME_OUT, std::move(onTimeOut));
}

void endTimeOut(rt::RunLoop::Id& slot) {
    rt::cancelDelay(slot);
    slot = 0;
}

std::string replyEvent(int type) {
    return LocationPack::eventOf(type);
}

// A scene point and the walk or cover mask that holds it, as the tests read
// them: a world point inside its region, any other point as it is.
struct Spot {
    // Not owned, so a Spot is used within one test and not kept. Null makes the tests answer
    // false.
    const MapTableVO* map = nullptr;
    int32_t x = 0;
    int32_t y = 0;
};

// The map of the guild or boss scene at a point inside the scene's size.
Spot sceneSpot(int32_t x, int32_t y, bool bounded) {
    const bool boss = MapData::state == MapData::BOSS;
    const int width = boss ? MapData::BOSS_WIDTH : MapData::GUIDE_WIDTH;
    const int height = boss ? MapData::BOSS_HEIGHT : MapData::GUIDE_HEIGHT;
    // The far edge is already outside: in the boss scene x = 1535 passes and x = 1536 gives an
    // empty Spot.
    if (bounded && (x < 0 || y < 0 || x >= width || y >= height)) return {};
    auto map = MapTable::getEntry(boss ? MapTable::BOSS_KEY : MapTable::GUILD_KEY);
    return {map.get(), x, y};
}

bool fenced(int32_t y) {
    return MapData::state == MapData::BOSS && WorldBossData::isWaiting && y < MapData::FENCE_Y;
}

// The region of the last world point tested: a path search tests thousands
// of points, nearly all in one region.
struct RegionHit {
    uint64_t version = ~0ull;
    int32_t rx = 0;
    int32_t ry = 0;
    RegVO* vo = nullptr;
};

// Keeps the last lookup, a null result included, until the point falls in another region or
// cacheVersion changes. The kept pointer is raw, so RegData has to change cacheVersion whenever a
// region is added, replaced or freed.
RegVO* regionAt(int32_t x, int32_t y) {
    static RegionHit last;
    const MapUtil::GridPoint reg = MapUtil::WPointToReg(x, y);
    if (last.version != RegData::cacheVersion || last.rx != reg.x || last.ry != reg.y) {
        last = {RegData::cacheVersion, reg.x, reg.y, RegData::findReg(reg.x, reg.y)};
    }
    return last.vo;
}

// True when the base role carries a gang but the region's uid is 0. A region without a base role,
// or with gangId 0, goes on to the mask test.
bool noRole(const RegVO& vo) {
    return vo.baseRoleVO && vo.baseRoleVO->gangId != 0 && vo.uid == 0;
}

// A world point's place in its region's layout: WPointToLPoint's rule, in
// integers for whole pixels (the remainder keeps the dividend's sign, and 0
// or below moves to the far edge), since it runs for every tested point.
Spot worldSpot(const RegVO& vo, int32_t x, int32_t y) {
    // Results run from 1 to the region size, not from 0: x = 3073 gives 1, x = 3072 gives 3072 and
    // x = -10 gives 3062.
    int32_t lx = x % MapData::REG_WIDTH;
    int32_t ly = y % MapData::REG_HEIGHT;
    if (lx <= 0) lx += MapData::REG_WIDTH;
    if (ly <= 0) ly += MapData::REG_HEIGHT;
    return {vo.map.get(), lx, ly};
}

}  // namespace

void MapData::init() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&MapData::onMoveFrame));
    // Makes changeState see a difference even when the world is already shown; otherwise it would
    // return early and the next update would not announce the state.
    state = -1;
    FindPath::isWalk = &MapData::isWalk;
    model().lastNotice.reset();
    changeState(WORLD);
}

// The record switches at once, so the getters give the new scene's last stored position until
// update runs. An unknown number leaves state, record and flag untouched.
void MapData::changeState(int next) {
    if (next == state) return;
    switch (next) {
        case WORLD:
            curXYVO = &worldXY;
            break;
        case GANG:
            curXYVO = &leagueXYVO;
            break;
        case GANG_FIGHT:
            curXYVO = &leagueFightXYVO;
            break;
        case BOSS:
            curXYVO = &bossXYVO;
            break;
        default:
            return;
    }
    state = next;
    isStateChange = true;
}

void MapData::update(double cx, double cy) {
    XYVO& xy = *curXYVO;
    if (isStateChange) {
        // Entering a scene places the camera without moving it: the scene is
        // drawn afresh on the state event, so no camera event is sent.
        isStateChange = false;
        xy.centerX = cx;
        xy.centerY = cy;
        const MapUtil::GridPoint tile = MapUtil::pointToGrid(cx, cy);
        const MapUtil::GridPoint reg = MapUtil::WPointToReg(cx, cy);
        xy.tileX = tile.x;
        xy.tileY = tile.y;
        xy.regX = reg.x;
        xy.regY = reg.y;
        if (state == WORLD) RegData::regChange();
        EventManager::dispatchEvent(STATE_CHANGE, true);
        return;
    }
    if (cx == xy.centerX && cy == xy.centerY) return;
    xy.centerX = cx;
    xy.centerY = cy;
    const MapUtil::GridPoint tile = MapUtil::pointToGrid(cx, cy);
    if (tile.x != xy.tileX || tile.y != xy.tileY) {
        xy.tileX = tile.x;
        xy.tileY = tile.y;
        const MapUtil::GridPoint reg = MapUtil::WPointToReg(cx, cy);
        if (reg.x != xy.regX || reg.y != xy.regY) {
            xy.regX = reg.x;
            xy.regY = reg.y;
            RegData::regChange();
            EventManager::dispatchEvent(REG_CHANGE, true);
        }
        EventManager::dispatchEvent(TILE_CHANGE, true);
    }
    EventManager::dispatchEvent(CENTER_CHANGE, true);
}

// A call during a pan re-aims it from the present centre, and the hub refuses the repeated
// listener, so one step runs per frame. A frame count below 1 becomes 1, which jumps to the target
// on the next frame.
void MapData::moveTo(double cx, double cy, int frame) {
    Pan& pan = model().pan;
    pan = {centerX(), centerY(), cx, cy, frame < 1 ? 1 : frame, 0};
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&MapData::onMoveFrame));
}

void MapData::onMoveFrame(const rt::Value&) {
    Pan& pan = model().pan;
    // The last step takes the target itself, without truncation. The listener is removed before
    // update, so that a moveTo made from within update keeps its own.
    if (++pan.k >= pan.frame) {
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&MapData::onMoveFrame));
        update(pan.targetX, pan.targetY);
        return;
    }
    // From 100 to 200 in 4 frames, k = 1, 2, 3 give 125, 150, 175, and k = 4 takes the branch
    // above.
    const double t = static_cast<double>(pan.k) / pan.frame;
    update(std::trunc(pan.startX + (pan.targetX - pan.startX) * t),
           std::trunc(pan.startY + (pan.targetY - pan.startY) * t));
}

// ---- Entering the other scenes ----

void MapData::enterIntoLeague(std::function<void(const rt::Value&)> callBack) {
    model().leagueCallBack = std::move(callBack);
    // The timer has already fired here, so its slot is cleared before endTimeOut in the handler
    // would cancel it.
    startTimeOut(model().leagueTimeOut, rt::listener([] {
                     model().leagueTimeOut = 0;
                     onLeagueReply(noAnswer("entering the guild station"));
                 }));
    EventManager::addEventListener(replyEvent(LocationPack::LEAGUE_STATION),
                                   rt::listener(&MapData::onLeagueReply));
    LocationPack::enterIntoLeague();
    EventManager::dispatchEvent(STOP_ROLE, true);
}

// Whichever comes first, reply or time-out, removes both the listener and the timer, so the other
// triggers nothing. A refusal leaves the scene as it was and is still passed to the caller.
void MapData::onLeagueReply(const rt::Value& reply) {
    EventManager::removeEventListener(replyEvent(LocationPack::LEAGUE_STATION),
                                      rt::listener(&MapData::onLeagueReply));
    endTimeOut(model().leagueTimeOut);
    // A reply that is not [0, ...] refuses, whatever else it holds.
    if (reply[0].isInt() && reply[0].toInt() == 0) {
        changeState(GANG);
        BuildingData::writeBuilding(false);
    }
    // Moved to a local first: the callback may ask for another entry, and storing the new function
    // must not destroy the one running.
    auto callBack = std::move(model().leagueCallBack);
    if (callBack) callBack(reply);
}

void MapData::enterLeagueFight(std::function<void(int)> callBack) {
    model().leagueFightCallBack = std::move(callBack);
    startTimeOut(model().leagueFightTimeOut, rt::listener([] {
                     model().leagueFightTimeOut = 0;
                     onLeagueFightReply(noAnswer("entering the guild war"));
                 }));
    EventManager::addEventListener(replyEvent(LocationPack::LEAGUE_FIGHT_STATION),
                                   rt::listener(&MapData::onLeagueFightReply));
    LocationPack::enterLeagueFight();
}

void MapData::onLeagueFightReply(const rt::Value& reply) {
    EventManager::removeEventListener(replyEvent(LocationPack::LEAGUE_FIGHT_STATION),
                                      rt::listener(&MapData::onLeagueFightReply));
    endTimeOut(model().leagueFightTimeOut);
    // A first element that is not an integer becomes -1, so a malformed reply looks like a
    // time-out to the caller.
    const int code = reply[0].isInt() ? reply[0].toInt() : NO_ANSWER;
    if (code == 0) {
        changeState(GANG_FIGHT);
        BuildingData::writeBuilding(true);
        EventManager::dispatchEvent(ENTER_LEAGUE_WAR, true);
    }
    auto callBack = std::move(model().leagueFightCallBack);
    if (callBack) callBack(code);
}

void MapData::enterBossScene(int type, std::function<void(const rt::Value&)> callBack) {
    model().bossCallBack = std::move(callBack);
    startTimeOut(model().bossTimeOut, rt::listener([] {
                     model().bossTimeOut = 0;
                     onBossReply(noAnswer("entering the boss scene"));
                 }));
    EventManager::addEventListener(replyEvent(LocationPack::GO_BOSS_SCENE),
                                   rt::listener(&MapData::onBossReply));
    LocationPack::enterBossScene(type);
    EventManager::dispatchEvent(STOP_ROLE, true);
}

void MapData::onBossReply(const rt::Value& reply) {
    EventManager::removeEventListener(replyEvent(LocationPack::GO_BOSS_SCENE),
                                      rt::listener(&MapData::onBossReply));
    endTimeOut(model().bossTimeOut);
    if (reply[0].isInt() && reply[0].toInt() == 0) {
        changeState(BOSS);
        BuildingData::writeBossBuilding();
    }
    auto callBack = std::move(model().bossCallBack);
    if (callBack) callBack(reply);
}

// ---- Walk and cover tests ----

void MapData::showNoManNotice() {
    std::optional<double>& last = model().lastNotice;
    const double now = std::floor(TimeUtils::getTime() / 1000);
    // Whole seconds, limit included: after a toast at second 100, second 110 is still silent and
    // second 111 shows the next.
    if (last && now - *last <= NOTICE_SECONDS) return;
    last = now;
    Message::show(LanguageConfig::getMsg(13));
}

// The path finder's test: the point and four probes 8 pixels away must all be open, so a point
// close to a blocked cell is refused. A mask cell covers 4 pixels, so px = 100 reads columns 25,
// 23 and 27.
bool MapData::isWalk(int32_t x, int32_t y) {
    Spot spot;
    if (state == WORLD) {
        RegVO* vo = regionAt(x, y);
        if (!vo || noRole(*vo)) {
            showNoManNotice();
            return false;
        }
        spot = worldSpot(*vo, x, y);
    } else if (state == GANG || state == GANG_FIGHT || state == BOSS) {
        if (fenced(y)) return false;
        spot = sceneSpot(x, y, true);
    }
    if (!spot.map) return false;
    const GetBoolFromByteArray::Mask& mask = spot.map->walkMask;
    const int32_t px = spot.x, py = spot.y;
    // The subtraction comes before the shift, so probes left of a region's
    // edge read its own border cells.
    return mask.at(px >> 2, py >> 2) && mask.at((px - 8) >> 2, py >> 2) && mask.at((px + 8) >> 2, py >> 2) &&
           mask.at(px >> 2, (py - 8) >> 2) && mask.at(px >> 2, (py + 8) >> 2);
}

// Differs from isWalk in three ways: points outside a scene's size still go to the mask, a region
// not found is refused without a toast, and decodeByteArraySmooth replaces the five probes.
bool MapData::isWalkToManual(int32_t x, int32_t y) {
    Spot spot;
    if (state == WORLD) {
        RegVO* vo = regionAt(x, y);
        if (!vo) return false;
        if (noRole(*vo)) {
            showNoManNotice();
            return false;
        }
        spot = worldSpot(*vo, x, y);
    } else if (state == GANG || state == GANG_FIGHT || state == BOSS) {
        if (fenced(y)) return false;
        spot = sceneSpot(x, y, false);
    }
    return spot.map && GetBoolFromByteArray::decodeByteArraySmooth(spot.map->walkMask, spot.x, spot.y);
}

// Cover depends neither on a region's owner nor on the boss fence, so both tests are left out.
bool MapData::isAlpha(int32_t x, int32_t y) {
    Spot spot;
    if (state == WORLD) {
        RegVO* vo = regionAt(x, y);
        if (!vo) return false;
        spot = worldSpot(*vo, x, y);
    } else if (state == GANG || state == GANG_FIGHT || state == BOSS) {
        spot = sceneSpot(x, y, false);
    }
    return spot.map && spot.map->alphaMask.at(spot.x >> 2, spot.y >> 2);
}

// ---- Background images ----

namespace {

// Rounds down where integer division rounds towards zero: -1 / 12 gives -1, so images left of the
// origin fall in the region to the left.
int32_t floorDiv(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::floor(static_cast<double>(a) / b));
}

int sectOf(const std::shared_ptr<RegVO>& reg) {
    return reg && reg->baseRoleVO ? reg->baseRoleVO->gangId : 0;
}

}  // namespace

// The number counts from 1 along rows of 12: ix = 13, iy = 9 lies in region (1, 1) at c = 1, r = 1
// and gets 1 + 12 + 1 = 14. The folder is the region's sect.
std::optional<std::string> MapData::getImageName(int32_t ix, int32_t iy) {
    const int32_t i = floorDiv(ix, REG_IMAGE_WIDTH);
    const int32_t j = floorDiv(iy, REG_IMAGE_HEIGHT);
    auto reg = RegData::getReg(i, j);
    if (!reg) return std::nullopt;
    const int s = sectOf(reg);
    // In 64 bits because the product can leave the 32-bit range: ix = -2147483648 gives i =
    // -178956971, and i * 12 is -2147483652.
    const int64_t c = int64_t{ix} - int64_t{i} * REG_IMAGE_WIDTH;
    const int64_t r = int64_t{iy} - int64_t{j} * REG_IMAGE_HEIGHT;
    const std::string n = std::to_string(c + REG_IMAGE_WIDTH * r + 1);
    const std::string folder = std::to_string(s);
    // The first column blends with the region to the left, the rest of the
    // top row with the region above.
    const bool leftSeam = c == 0;
    const bool topSeam = r == 0 && c >= 1;
    if (!leftSeam && !topSeam) return folder + "/" + n;
    auto neighbour = leftSeam ? RegData::getReg(i - 1, j) : RegData::getReg(i, j - 1);
    if (!neighbour) return folder + "/" + folder + "_" + n;
    const int t = sectOf(neighbour);
    // On a seam sect 0 gives way to 3. For image 13, sect 0 beside sect 2 gives 3/2_13, 2 beside 0
    // gives 2/3_13, and 2 beside 1 gives 2/1_13.
    if (s == 0) return "3/" + std::to_string(t) + "_" + n;
    if (t == 0) return folder + "/3_" + n;
    return folder + "/" + std::to_string(t) + "_" + n;
}

// The guild map is 24 by 8 images of 256 pixels, hence the limit 192. The 64-bit sum keeps a large
// yn from overflowing.
std::optional<std::string> MapData::getImgName(int32_t xn, int32_t yn) {
    const int64_t n = 24LL * yn + xn + 1;
    if (n < 1 || n > 192) return std::nullopt;
    return "11/" + std::to_string(n);
}

std::optional<std::string> MapData::getBossImgName(int32_t xn, int32_t yn) {
    const int64_t n = 6LL * yn + xn + 1;
    if (n < 1 || n > 48) return std::nullopt;
    return "12/" + std::to_string(n);
}
