/*
 * Draws the large overlay map and turns taps on it into walking orders. The constructor builds the
 * skin with the shade at the bottom and the marks' container inside; the place's picture is
 * slipped in right under that container by setPicture. Region changes come through onRegChange,
 * which hands over to stationRefresh on the two guild scenes, where the picture is one of two
 * halves chosen by the view centre. regVO remembers the region last drawn, and resetting it forces
 * the next world refresh to draw in full. Drawing and tapping use the same scale in opposite
 * directions, relative to the current region's origin.
 */
#include "game/view/ui/fixed/map/BigMap.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Stands in for the name when the region's holder has none or there is no holder.
constexpr int MSG_NO_MANS_LAND = 1217;
// Appended to the holder's name in the title.
constexpr int MSG_TERRITORY = 1087;

bool inStation() {
    return MapData::state == MapData::GANG || MapData::state == MapData::GANG_FIGHT;
}

// The class names share MapMark's prefix, so callers pass only the last part.
std::shared_ptr<rt::DisplayObject> make(const std::string& className) {
    return rt::ClassRegistry::instance().create(std::string(MapMark::PREFIX) + className);
}

}  // namespace

BigMap::BigMap(rt::DisplayObjectContainer& parent) : BaseMap(parent) {
    needTxt = true;
    mapSizeX = UiConfig::BIG_MAP_SIZE_X;
    mapSizeY = UiConfig::BIG_MAP_SIZE_Y;
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    // Later code uses skin without a check, so a bare sprite takes its place when the class yields
    // nothing; the named parts are then absent and their users skip them.
    if (!skin) skin = std::make_shared<rt::Sprite>();
    markMc = skin->getChild<rt::Sprite>("markMc");
    if (!markMc) {
        markMc = std::make_shared<rt::Sprite>();
        skin->addChild(markMc);
    }
    // Taps on the picture reach the skin.
    markMc->setMouseEnabled(false);
    markMc->setMouseChildren(false);
    bg_ = std::make_shared<rt::Sprite>();
    bg_->setName("bg");
    // Index 0 puts the shade under everything else in the skin.
    skin->addChildAt(bg_, 0);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &BigMap::onClick));
    // Both halves are made once and kept, so crossing the middle of the guild map only swaps them.
    stationLeft_ = make("Reg_11_1_mc");
    stationRight_ = make("Reg_11_2_mc");
    my = std::make_shared<rt::Bitmap>(MapMark::getMyIcon());
    my->setSmoothing(true);
    markMc->addChild(my);
    // Needs both skin and bg_, so it comes after they are built.
    align();
}

BigMap::~BigMap() {
    // The base destructor takes off only the subscriptions made in BaseMap::listen; these two
    // belong to this class and would otherwise keep a pointer to a destroyed map.
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &BigMap::worldBtnCheck));
    EventManager::removeEventListener(MapData::CENTER_CHANGE, rt::listener(this, &BigMap::onCenterChange));
}

void BigMap::show() {
    // The picture, the player and the marks are brought up to date before the skin joins the
    // parent.
    BaseMap::show();
    parent->addChild(skin);
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &BigMap::worldBtnCheck));
    worldBtnCheck();
    isShow = true;
    // Only the guild scenes choose their picture by the view centre, so only they follow it.
    if (inStation())
        EventManager::addEventListener(MapData::CENTER_CHANGE, rt::listener(this, &BigMap::onCenterChange));
}

void BigMap::hide() {
    BaseMap::hide();
    // The skin may not be on display, as when hide is called twice.
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &BigMap::worldBtnCheck));
    EventManager::removeEventListener(MapData::CENTER_CHANGE, rt::listener(this, &BigMap::onCenterChange));
    isShow = false;
}

// Puts the skin's origin at the middle of the stage and redraws the shade around it. With a width
// of 1137 the origin is at 568 and the shade starts at -568, so it covers the stage from 0 to 1137
// despite the halving.
void BigMap::align() {
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
    rt::Graphics& g = bg_->graphics();
    // The fill is half transparent, so without clearing, each further call would darken it.
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(-(StageManager::width >> 1), -(StageManager::height >> 1), StageManager::width,
               StageManager::height);
    g.endFill();
}

// The flag reads as stop: true switches taps off, false switches them on again.
void BigMap::startOrStop(bool b) {
    if (b) {
        touch->stop();
    } else {
        touch->start();
    }
}

void BigMap::refreshBigMap() {
    my->setBitmapData(MapMark::getMyIcon());
    my->setSmoothing(true);
    // onRegChange returns early for the record it drew last; forgetting it makes the next call
    // redraw picture, stages and title.
    regVO.reset();
}

// The portrait stands at the view centre, which the camera holds back at a
// scene's edges, and faces the role's way; the rest of the walking path is
// drawn from it, goal last.
void BigMap::onMyMove(const rt::Value&) {
    const rt::Point l = MapUtil::WPointToLPoint(MapData::centerX(), MapData::centerY());
    // Whole map pixels, used both for the portrait and for the start of the path.
    const double px = std::trunc(l.x * mapSizeX);
    const double py = std::trunc(l.y * mapSizeY);
    const auto& role = MainRole::instance;
    const int dir = role ? role->currentDir : 0;
    // Directions 1, 4 and 7 show the portrait mirrored.
    const bool left = dir == 1 || dir == 4 || dir == 7;
    my->setScaleX(left ? -1 : 1);
    const double w = std::abs(my->width());
    // A mirrored bitmap extends to the left of its x, so x is put on its right edge. With px 100
    // and w 40, facing left gives x 120 and covers 120 down to 80; otherwise x is 80 and it covers
    // 80 to 120.
    my->setX(left ? px + w / 2 : px - w / 2);
    my->setY(py - my->height() / 2);
    rt::Graphics& g = markMc->graphics();
    // Cleared before the early return, so the old line vanishes once there is no path left.
    g.clear();
    if (!role || !role->wArr || role->wIndex < 0) return;
    const auto& path = *role->wArr;
    g.lineStyle(2, PATH_COLOR, 1);
    g.moveTo(px, py);
    // Path points are world pixels; taking off the region's origin gives the same local space as
    // the portrait's.
    const double ox = double(MapData::REG_WIDTH) * MapData::regX();
    const double oy = double(MapData::REG_HEIGHT) * MapData::regY();
    // The path is stored goal first, so it is walked down to index 0. The index is held to the
    // last point: 5 points with wIndex 7 start at 4, and an empty path starts at -1 and draws
    // nothing.
    for (int i = std::min<int>(role->wIndex, int(path.size()) - 1); i >= 0; --i)
        g.lineTo((path[size_t(i)].x - ox) * mapSizeX, (path[size_t(i)].y - oy) * mapSizeY);
}

void BigMap::setPicture(std::shared_ptr<rt::DisplayObject> picture) {
    // The same picture again keeps its place in the stack. A null picture takes the old one off
    // and leaves none.
    if (reg_ == picture) return;
    if (reg_ && reg_->parent()) reg_->parent()->removeChild(reg_.get());
    reg_ = std::move(picture);
    if (!reg_) return;
    // The picture lies under "markMc", on its origin, so a mark at a place's
    // map point stands on that place of the picture; the skin's own panel
    // below stays a frame around it.
    reg_->setX(markMc->x());
    reg_->setY(markMc->y());
    // Inserting at markMc's own index pushes markMc up by one: with markMc at 3, the picture takes
    // 3 and markMc moves to 4.
    skin->addChildAt(reg_, skin->getChildIndex(markMc.get()));
}

void BigMap::setName(const std::string& text) {
    auto field = skin->getChild<rt::TextField>("nameTxt");
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

void BigMap::onCenterChange(const rt::Value&) {
    stationRefresh();
}

void BigMap::stationRefresh() {
    // Forgetting the region makes the next refresh in the world scene replace the guild picture
    // and title, even for the region drawn before.
    regVO.reset();
    // A centre exactly on REG_WIDTH still counts as the left half.
    setPicture(MapData::centerX() > MapData::REG_WIDTH ? stationRight_ : stationLeft_);
    setName(LeagueData::selfLeagueVO ? "<" + LeagueData::selfLeagueVO->leagueName + ">" : std::string());
    // A guild building stands or not: frame 2 or frame 1.
    setStages(BuildingData::GUILD_KEY,
              [](int type) { return LeagueBuildingData::leagueBuildingObj.count(type) ? 2 : 1; });
    placeMarks();
}

// The picture's "type_T_mc" parts of the building types its map lists, each
// a clip with one frame per building stage.
void BigMap::setStages(int mapKey, const std::function<int(int type)>& frameOf) {
    // Without a picture, or with one that has no children, there are no stages to set.
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(reg_);
    if (!box) return;
    const auto& list = BuildingData::BUILDING_ID_LIST();
    auto types = list.find(mapKey);
    if (types == list.end()) return;
    for (const auto& [type, ids] : types->second) {
        auto stage = box->getChild<rt::MovieClip>("type_" + std::to_string(type) + "_mc");
        // Types whose clip is absent from this picture are passed over.
        if (stage) stage->gotoAndStop(frameOf(type));
    }
}

void BigMap::onRegChange(const rt::Value&) {
    if (inStation()) {
        stationRefresh();
        return;
    }
    // In scenes that are neither world nor guild the last picture and title stay.
    if (MapData::state != MapData::WORLD) return;
    auto record = RegData::getReg(MapData::regX(), MapData::regY());
    // With no record for the region, what is drawn stays until a later call finds one.
    if (!record || record == regVO) return;
    const int sect = record->baseRoleVO ? record->baseRoleVO->gangId : 0;
    const int oldSect = regVO && regVO->baseRoleVO ? regVO->baseRoleVO->gangId : -1;
    // The picture depends only on the holder's gangId, with 0 for no holder, so going between two
    // held regions with the same gangId keeps the picture and only resets stages and title.
    if (!regVO || sect != oldSect) {
        auto picture = make("Reg_" + std::to_string(sect) + "_mc");
        if (picture) picture->setName("mapMc");
        setPicture(picture);
    }
    // Set only after the comparison above, which needs the region drawn before.
    regVO = record;
    // Building stages: frame 1 for level 0, then one frame per 20 levels.
    setStages(sect, [&record](int type) {
        const int lv = record->getBuildingLv(type);
        // Division by 20.0 keeps the fraction for ceil: level 20 gives 1 + 1 = frame 2, level 21
        // gives 2 + 1 = frame 3.
        return lv > 0 ? int(std::ceil(lv / 20.0)) + 1 : 1;
    });
    placeMarks();
    std::string name = record->baseRoleVO ? record->baseRoleVO->name : std::string();
    if (name.empty()) name = LanguageConfig::getMsg(MSG_NO_MANS_LAND);
    // NAME0 is shown as it is, without the territory suffix.
    setName(name == RegVO::NAME0() ? name : name + LanguageConfig::getMsg(MSG_TERRITORY));
}

void BigMap::worldBtnCheck(const rt::Value&) {
    if (auto btn = skin->getChild<TouchBtn>("worldBtn")) btn->setDisable(!FunOpenData::isOpen(WORLD_MAP_FUN));
}

void BigMap::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    // The tap may hit something nested inside a button, so the loop climbs to the skin's direct
    // child, whose name decides the action.
    const rt::DisplayObject* at = object.get();
    while (at && at->parent() && at->parent() != skin.get()) at = at->parent();
    const std::string name = at ? at->name() : std::string();
    if (name == "closeBtn") {
        hide();
        return;
    }
    if (name == "worldBtn") {
        // Checked again at the tap: while the function is closed, the player gets the lock message
        // and no map opens.
        if (!FunOpenData::isOpen(WORLD_MAP_FUN)) {
            FunLockToast::show(WORLD_MAP_FUN);
            return;
        }
        ViewManager::open(ViewManager::WORLD_MAP);
        if (UiLayer::instance && UiLayer::instance->worldMap) UiLayer::instance->worldMap->show();
        return;
    }
    // Any tap not on the two buttons is a walking order.
    if (!MainRole::instance) return;
    // Local to markMc, so the skin's offset to the stage centre drops out.
    const rt::Point l = markMc->globalToLocal({double(Touch::absStageX), double(Touch::absStageY)});
    // The reverse of drawing: dividing by the scale gives world pixels inside the region, and the
    // region's origin is added. At a scale of 0.25, a tap 100 map pixels in is 400 world pixels
    // from the region's left edge.
    const double x = double(MapData::REG_WIDTH) * MapData::regX() + l.x / mapSizeX;
    const double y = double(MapData::REG_HEIGHT) * MapData::regY() + l.y / mapSizeY;
    MainRole::instance->searchPath(int32_t(std::trunc(x)), int32_t(std::trunc(y)));
}
