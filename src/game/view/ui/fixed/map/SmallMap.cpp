/*
 * Loads the small map's skin, builds its layers in onSkin() and then keeps the place's name,
 * coordinates and picture in step with the map data. onRegChange() is the fork: in the station
 * scenes it hands over to stationRefresh(), on the world map it draws the current region's record
 * and watches that record for changes. The big map is made on first need, by a click or by a
 * CLICK_DISABLE event, and is kept afterwards. skin stays null until the load succeeds, so show(),
 * hide(), align() and onRegChange() check it first.
 */
#include "game/view/ui/fixed/map/SmallMap.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/map/BigMap.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/io/Log.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_NO_MANS_LAND = 1217;
constexpr int MSG_TERRITORY = 1087;
constexpr int MSG_BATTLEFIELD = 1101;

bool inStation() {
    return MapData::state == MapData::GANG || MapData::state == MapData::GANG_FIGHT;
}

}  // namespace

std::string SmallMap::skinUrl() {
    return Config::ASSET_UI_URL + "smallMap.skn";
}

SmallMap::SmallMap(rt::DisplayObjectContainer& parent) : BaseMap(parent) {
    mapSizeX = UiConfig::SMALL_MAP_SIZE_X;
    mapSizeY = UiConfig::SMALL_MAP_SIZE_Y;
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                [this](auto loaded) { onSkin(loaded); });
}

SmallMap::~SmallMap() {
    // The load goes first because its callback holds a bare this. The listeners are removed here
    // directly, since hide() does nothing without a skin and leaves the record's listener on.
    skinLoad_.reset();
    EventManager::removeEventListener(CLICK_DISABLE, rt::listener(this, &SmallMap::onClickDisable));
    EventManager::removeEventListener(MapData::CENTER_CHANGE, rt::listener(this, &SmallMap::onCenterChange));
    if (watched_) watched_->removeEventListener(RegVO::UPDATE, rt::listener(this, &SmallMap::onRecordUpdate));
}

void SmallMap::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the small map's skin did not load; the map stays off the screen");
        return;
    }
    MapMark::init();
    skin = std::move(loaded);
    skin->setName("smallMap");
    markMc = skin->getChild<rt::Sprite>("markMc");
    // A skin without markMc gets an empty one, so the code after this can use it unchecked.
    if (!markMc) {
        markMc = std::make_shared<rt::Sprite>();
        skin->addChild(markMc);
    }
    markMc->setMouseEnabled(false);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SmallMap::onClick));
    reg_ = std::make_shared<rt::Bitmap>();
    reg_->setSmoothing(true);
    // Index 0 puts the region's picture under the player's mark and whatever else markMc holds.
    markMc->addChildAt(reg_, 0);
    my = std::make_shared<rt::Bitmap>(MapMark::my);
    markMc->addChild(my);
    // Remembered so that onClick() can tell when the server or the player has changed since.
    serverId_ = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
    uid_ = PlayerData::uid();
    parent->addChild(skin);
    align();
    show();
}

// May be called again while shown: extraListening_ keeps the two extra listeners from being added
// twice. Whether CENTER_CHANGE is heard is settled when they are added, so a hide() must come
// between a world scene and a station scene for the choice to be made anew.
void SmallMap::show() {
    if (!skin) return;
    if (MapData::state == MapData::BOSS) {
        hide();
        skin->setVisible(false);
        return;
    }
    skin->setVisible(true);
    BaseMap::show();
    if (bigMap_ && bigMap_->isShow) bigMap_->show();
    if (!extraListening_) {
        extraListening_ = true;
        EventManager::addEventListener(CLICK_DISABLE, rt::listener(this, &SmallMap::onClickDisable));
        if (inStation())
            EventManager::addEventListener(MapData::CENTER_CHANGE,
                                           rt::listener(this, &SmallMap::onCenterChange));
    }
}

// Clearing extraListening_ lets the next show() subscribe for the scene of that moment. The watch
// on the region's record is ended not here but by the next record or the destructor.
void SmallMap::hide() {
    if (!skin) return;
    BaseMap::hide();
    extraListening_ = false;
    EventManager::removeEventListener(CLICK_DISABLE, rt::listener(this, &SmallMap::onClickDisable));
    EventManager::removeEventListener(MapData::CENTER_CHANGE, rt::listener(this, &SmallMap::onCenterChange));
}

void SmallMap::align() {
    if (!skin) return;
    skin->setX(StageManager::width);
    skin->setY(0);
}

// Plain text: owners' and guilds' names are players' own, shown as they
// are and never read as markup.
void SmallMap::setText(std::string_view part, const std::string& text) {
    auto field = skin->getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);
    UiConfig::setTextFont(*field);
}

void SmallMap::onRegChange(const rt::Value&) {
    if (!skin) return;
    // A station's name and picture do not come from the region cache, so
    // they do not wait for it.
    if (inStation()) {
        stationRefresh();
        return;
    }
    if (!RegData::isOk) return;
    if (MapData::state != MapData::WORLD) return;
    auto record = RegData::getCurrentReg();
    if (!record) return;
    regVO = record;
    // A region without an owner's record counts as sect 0 and looks for picture "0"; a key with no
    // picture clears the bitmap.
    const int sect = record->baseRoleVO ? record->baseRoleVO->gangId : 0;
    auto picture = MapMark::smallMapList.find(std::to_string(sect));
    reg_->setBitmapData(picture != MapMark::smallMapList.end() ? picture->second : nullptr);
    reg_->setSmoothing(true);
    std::string name = record->baseRoleVO ? record->baseRoleVO->name : std::string();
    if (name.empty()) name = LanguageConfig::getMsg(MSG_NO_MANS_LAND);
    // A name equal to NAME0() stands bare, another one gets the territory text after it. Below,
    // regX 12 and regY 34 give "12,34".
    setText("nameTxt", name == RegVO::NAME0() ? name : name + LanguageConfig::getMsg(MSG_TERRITORY));
    setText("xyTxt", std::to_string(record->regX) + "," + std::to_string(record->regY));
    placeMarks();
    // A record changed in place (a new owner) redraws at once.
    if (watched_ != record) {
        if (watched_)
            watched_->removeEventListener(RegVO::UPDATE, rt::listener(this, &SmallMap::onRecordUpdate));
        // The old record's listener is off by now, so one record at a time is watched. The shared
        // pointer keeps the record alive until its listener can be removed.
        watched_ = record;
        watched_->addEventListener(RegVO::UPDATE, rt::listener(this, &SmallMap::onRecordUpdate));
    }
}

void SmallMap::onRecordUpdate(const rt::Value&) {
    auto current = RegData::getCurrentReg();
    // A record that is no longer the player's region changes nothing.
    if (current && watched_ && current->regX == watched_->regX && current->regY == watched_->regY)
        onRegChange();
}

void SmallMap::onCenterChange(const rt::Value&) {
    stationRefresh();
}

// The view centre picks the half: if REG_WIDTH were 1000, a centre of 1000 would still give "11_1"
// and 1001 would give "11_2". The angle brackets round the guild's name show as they are because
// setText() writes plain text. Without a guild's record the battlefield keeps its bare title and
// the station's name is empty.
void SmallMap::stationRefresh() {
    const char* key = MapData::centerX() > MapData::REG_WIDTH ? "11_2" : "11_1";
    std::string name;
    if (MapData::state == MapData::GANG_FIGHT) {
        const auto& defense = LeagueFightData::defenseLeagueVO;
        name = LanguageConfig::getMsg(MSG_BATTLEFIELD);
        if (defense) name = "<" + defense->leagueName + ">" + name;
    } else if (LeagueData::selfLeagueVO) {
        name = "<" + LeagueData::selfLeagueVO->leagueName + ">";
    }
    setText("nameTxt", name);
    setText("xyTxt", "");
    placeMarks();
    auto picture = MapMark::smallMapList.find(key);
    auto data = picture != MapMark::smallMapList.end() ? picture->second : nullptr;
    if (reg_->bitmapData() != data) reg_->setBitmapData(data);
    reg_->setSmoothing(true);
}

void SmallMap::makeBigMap() {
    if (!bigMap_) bigMap_ = std::make_shared<BigMap>(*parent);
}

void SmallMap::onClick(const rt::Value&) {
    const bool first = !bigMap_;
    makeBigMap();
    const int serverId = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
    // A big map kept from an earlier click may hold another login's data, so a changed server or
    // uid refreshes it before it is shown. One made by this very click is not refreshed.
    if (!first && (serverId != serverId_ || PlayerData::uid() != uid_)) {
        serverId_ = serverId;
        uid_ = PlayerData::uid();
        bigMap_->refreshBigMap();
    }
    bigMap_->show();
}

// An open big map is started or stopped at once. Otherwise the flag is stored on the big map
// itself, which is why one is made here even though nobody has opened it yet.
void SmallMap::onClickDisable(const rt::Value& b) {
    if (bigMap_ && bigMap_->isShow) {
        bigMap_->startOrStop(b.toBool());
        return;
    }
    makeBigMap();
    bigMap_->isDisableClick = b.toBool();
}
