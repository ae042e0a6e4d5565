/*
 * Runs the world map screen: a ring of reused Map squares that is dragged, refilled at its edges
 * and tapped to open the region popup. show() only loads pictures; onLoaded() puts the screen up
 * once both the pictures and the skin have arrived, and hide() undoes it. The ring is described by
 * startRegX and startRegY, its top-left region, and slotOf() maps a region to its square. The
 * squares sit in mapSp3D and their labels in mapSp2D, so both containers must be given the same
 * position. Stage touches become either a drag, handled by moveTo(), or a tap, which tapAt() turns
 * into a SHOW_POPUP event.
 */
#include "game/view/game/map/WorldMapFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/game/map/BuildPopup.h"
#include "game/view/game/map/Map.h"
#include "game/view/ui/active/ActiveLoader.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

constexpr int MSG_LEAVE_WAR = 1068;
constexpr int MSG_HOME_REFUSED = 1111;

int32_t mod(int32_t v, int32_t n) {
    const int32_t r = v % n;
    return r < 0 ? r + n : r;
}

// Climbs from the touched object, since a tap may land on a part inside a button. An empty result
// means no button was met below the skin.
std::string buttonOf(const rt::DisplayObject* object, const rt::DisplayObject* skin) {
    for (const rt::DisplayObject* at = object; at && at != skin; at = at->parent()) {
        if (at->name() == "closeBtn" || at->name() == "flagBtn" || at->name() == "butterflyBtn")
            return at->name();
    }
    return {};
}

}  // namespace

WorldMapFrame::WorldMapFrame()
    : onLoaded_(rt::listener(this, &WorldMapFrame::onLoaded)),
      onRegions_(rt::listener(this, &WorldMapFrame::redrawAll)),
      onShowPopup_(rt::listener(this, &WorldMapFrame::onShowPopup)),
      onHide_(rt::listener(this, &WorldMapFrame::onHide)),
      onStageBegin_(rt::listener(this, &WorldMapFrame::onStageBegin)),
      onStageMove_(rt::listener(this, &WorldMapFrame::onStageMove)),
      onStageEnd_(rt::listener(this, &WorldMapFrame::onStageEnd)) {
    setName("worldMap");
    mapSp3D = std::make_shared<Sprite3D>();
    mapSp2D = std::make_shared<rt::Sprite>();
    mapSp2D->setMouseEnabled(false);
    mapSp2D->setMouseChildren(false);
    // A stage of 960 by 640 gives 4 + 2 columns and 3 + 2 rows, 30 squares. The spare ones let the
    // ring reach past the stage edges while it is dragged.
    needXnum = int32_t(std::ceil(StageManager::width / 256.0)) + 2;
    needYnum = int32_t(std::ceil(StageManager::height / 256.0)) + 2;
    for (int32_t i = 0; i < needXnum * needYnum; ++i) {
        auto square = std::make_shared<Map>();
        mapSp3D->addChild(square);
        // The label lives in the 2D container and is not removed with its square; Map::clear()
        // empties it instead.
        mapSp2D->addChild(square->label);
        maps.push_back(square);
    }
    skinLoad_ = std::make_unique<PopupSkinLoad>(Config::ASSET_UI_URL + "world.skn", std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

WorldMapFrame::~WorldMapFrame() {
    skinLoad_.reset();
    // hide() does not remove this listener, as it belongs to the loading before the screen is up.
    EventManager::removeEventListener(ActiveLoader::LOAD_COMPLETE, onLoaded_);
    hide();
}

void WorldMapFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without its skin the screen still shows the map; its buttons are the
    // skin's, and the close goes through the layer stack.
    skin = std::move(loaded);
    // Made even when the skin failed to load, because onLoaded() takes a non-null popup as the
    // sign that the skin's loading is over.
    popup = std::make_shared<BuildPopup>();
    if (skin) {
        touch_ = std::make_shared<Touch>(skin);
        touch_->addEventListener(Touch::CLICK, rt::listener(this, &WorldMapFrame::onClick));
    }
    align();
    if (pendingShow_) onLoaded(rt::Value::null());
}

size_t WorldMapFrame::slotOf(int32_t regX, int32_t regY) const {
    // With 6 columns, region -1 falls in column 5, as region 5 does, so the two can never be in
    // the ring together.
    return size_t(mod(regX, needXnum) + mod(regY, needYnum) * needXnum);
}

// --- Showing ---

void WorldMapFrame::show() {
    std::vector<rt::Value> pictures;
    // One loop for both sets, 23 pictures in all: grounds are numbered 1 to 16 and buildings 0 to
    // 6.
    for (int i = 0; i <= 16; ++i) {
        if (i != 0) pictures.emplace_back(Map::groundUrl(i));
        if (i <= 6) pictures.emplace_back(Map::buildingUrl(i));
    }
    EventManager::addEventListener(ActiveLoader::LOAD_COMPLETE, onLoaded_);
    ActiveLoader::addData(pictures);
    ActiveLoader::start();
}

void WorldMapFrame::onLoaded(const rt::Value&) {
    EventManager::removeEventListener(ActiveLoader::LOAD_COMPLETE, onLoaded_);
    // The pictures and the skin may finish in either order. If the pictures are first,
    // pendingShow_ makes onSkin() call this method again.
    if (!popup) {
        pendingShow_ = true;  // the skin is still loading
        return;
    }
    pendingShow_ = false;
    showing_ = true;
    EventManager::addEventListener(BuildPopup::HIDE_MAIN_FRAME, onHide_);
    EventManager::addEventListener(SHOW_POPUP, onShowPopup_);
    EventManager::addEventListener(RegData::OK_EVENT, onRegions_);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, onStageBegin_);
    if (touch_) touch_->start();
    addChild(mapSp2D);
    if (skin) addChild(skin);
    if (auto game = GameLayer::getInstance()) game->middleLayer->addChild(mapSp3D);
    int32_t rx = MapData::worldXY.regX;
    int32_t ry = MapData::worldXY.regY;
    if (isGuide) {
        // The guide opens on (1,0) or (1,-1), the same two squares whose building Map::update()
        // names "worldMapBuild".
        rx = 1;
        ry = PlayerData::camp() == 2 ? -1 : 0;
    }
    // Has to come before the request below, which sends the currRegX and currRegY set here.
    centre(rx, ry);
    RegData::worldMap(currRegX, currRegY);
    if (RegData::isOk) redrawAll();
}

void WorldMapFrame::hide() {
    showing_ = false;
    pressed_ = false;
    EventManager::removeEventListener(BuildPopup::HIDE_MAIN_FRAME, onHide_);
    EventManager::removeEventListener(SHOW_POPUP, onShowPopup_);
    EventManager::removeEventListener(RegData::OK_EVENT, onRegions_);
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, onStageBegin_);
    // The move and end listeners belong to a single touch, but the screen can be hidden in the
    // middle of one.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, onStageMove_);
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, onStageEnd_);
    if (touch_) touch_->stop();
    if (mapSp2D->parent() == this) removeChild(mapSp2D.get());
    if (skin && skin->parent() == this) removeChild(skin.get());
    if (mapSp3D->parent()) mapSp3D->parent()->removeChild(mapSp3D.get());
    // Both flags are static and last for one showing, so the guide has to be set again before the
    // next.
    isGuide = false;
    isBad = false;
    if (popup) popup->hide();
    for (const auto& square : maps) square->clear();
}

void WorldMapFrame::align() {
    if (!skin) return;
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
    // The skin's origin is at the middle of the stage, so its corners lie half a stage away. On a
    // height of 640, top is -320 and a close button 60 high goes to y 260, ending at the bottom
    // edge.
    const double left = -(StageManager::width >> 1);
    const double top = -(StageManager::height >> 1);
    if (auto flag = skin->getChildByName("flagBtn")) flag->setX(left), flag->setY(top);
    if (auto home = skin->getChildByName("butterflyBtn")) home->setX(left + 100), home->setY(top);
    if (auto close = skin->getChildByName("closeBtn")) close->setX(left), close->setY(-top - close->height());
}

// --- The ring ---

void WorldMapFrame::centre(int32_t regX, int32_t regY) {
    currRegX = regX;
    currRegY = regY;
    startRegX = regX - 3;
    startRegY = regY - 2;
    // Puts the middle of the region's square on the middle of the stage. With a width of 960 and
    // regX 5, x is 480 - 128 - 1280 = -928, and the square covers 352 to 608.
    const double x = std::trunc(StageManager::width / 2.0) - 128 - 256.0 * regX;
    const double y = std::trunc(StageManager::height / 2.0) - 128 - 256.0 * regY;
    mapSp3D->x = x;
    mapSp3D->y = y;
    mapSp2D->setX(x);
    mapSp2D->setY(y);
    redrawAll();
}

void WorldMapFrame::redrawAll(const rt::Value&) {
    for (int32_t i = 0; i < needXnum; ++i) {
        for (int32_t j = 0; j < needYnum; ++j)
            mapAt(startRegX + i, startRegY + j)->update(startRegX + i, startRegY + j);
    }
}

void WorldMapFrame::drawColumn(int32_t regX) {
    for (int32_t j = 0; j < needYnum; ++j) mapAt(regX, startRegY + j)->update(regX, startRegY + j);
}

void WorldMapFrame::drawRow(int32_t regY) {
    for (int32_t i = 0; i < needXnum; ++i) mapAt(startRegX + i, regY)->update(startRegX + i, regY);
}

void WorldMapFrame::askRegions() {
    RegData::worldMap(currRegX, currRegY);
}

void WorldMapFrame::moveTo(double x, double y) {
    mapSp3D->x = x;
    mapSp3D->y = y;
    mapSp2D->setX(x);
    mapSp2D->setY(y);
    bool shifted = false;
    // The stage position of the ring's left edge. Above 0 a gap would open, so the column before
    // the ring is drawn into the slots of its last column. With startRegX 2 and x -500, left is
    // 12: column 1 is drawn from -244 and becomes the new start.
    const double left = x + 256.0 * startRegX;
    if (left > 0) {
        drawColumn(startRegX - 1);
        --startRegX, --currRegX, shifted = true;
    } else if (left < -256) {
        // Here the first column lies wholly off the stage, so its slots can go to the column after
        // the last.
        drawColumn(startRegX + needXnum);
        ++startRegX, ++currRegX, shifted = true;
    }
    // Comes after the column step on purpose: drawRow() runs along the new startRegX, so the new
    // row also covers the corner under a column just added.
    const double top = y + 256.0 * startRegY;
    if (top > 0) {
        drawRow(startRegY - 1);
        --startRegY, --currRegY, shifted = true;
    } else if (top < -256) {
        drawRow(startRegY + needYnum);
        ++startRegY, ++currRegY, shifted = true;
    }
    // A diagonal step shifts a column and a row but sends one request.
    if (shifted) askRegions();
}

// --- Touches ---

void WorldMapFrame::onStageBegin(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event) return;
    if (popup && popup->isShowing()) {
        // A touch outside the popup closes it, except during the guide.
        const bool inside = event->stageX >= popup->x() && event->stageX < popup->x() + popup->width() &&
                            event->stageY >= popup->y() && event->stageY < popup->y() + popup->height();
        if (!inside && (!isGuide || isBad)) popup->hide();
        // A touch that finds the popup open ends here, even if it closed it, so it starts neither
        // a drag nor a tap on the map beneath.
        return;
    }
    pressed_ = true;
    dragged_ = false;
    downX_ = event->stageX;
    downY_ = event->stageY;
    // The distance from finger to map origin, held for the whole drag so that the grabbed point
    // stays under the finger.
    offsetX_ = event->stageX - mapSp3D->x;
    offsetY_ = event->stageY - mapSp3D->y;
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, onStageMove_);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, onStageEnd_);
}

void WorldMapFrame::onStageMove(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event || !pressed_) return;
    // Passing MOVE_TAP on either axis makes the touch a drag for good; coming back to the starting
    // point does not turn it into a tap again.
    if (std::abs(event->stageX - downX_) > MOVE_TAP || std::abs(event->stageY - downY_) > MOVE_TAP)
        dragged_ = true;
    if (dragged_) moveTo(event->stageX - offsetX_, event->stageY - offsetY_);
}

void WorldMapFrame::onStageEnd(const rt::Value& payload) {
    // Removed before the payload is looked at, so the early return below cannot leave them
    // attached.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, onStageMove_);
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, onStageEnd_);
    auto event = payload.native<StagePointerEvent>();
    if (!event || !pressed_) return;
    pressed_ = false;
    if (!dragged_) tapAt(event->stageX, event->stageY);
}

void WorldMapFrame::tapAt(double sx, double sy) {
    if (skin) {
        // The buttons lie over the map: their taps are theirs.
        for (std::string_view part : {"closeBtn", "flagBtn", "butterflyBtn"}) {
            auto button = skin->getChildByName(part);
            if (!button) continue;
            const double bx = skin->x() + button->x();
            const double by = skin->y() + button->y();
            // The skin's own touch handles these buttons. Without this return the same tap would
            // also open the region lying under the button.
            if (sx >= bx && sx < bx + button->width() && sy >= by && sy < by + button->height()) return;
        }
    }
    // floor, not a plain cast, which rounds towards zero: 10 pixels left of the map origin is
    // region -1, where a cast would give 0.
    const auto regX = int32_t(std::floor((sx - mapSp3D->x) / 256.0));
    const auto regY = int32_t(std::floor((sy - mapSp3D->y) / 256.0));
    const auto& square = mapAt(regX, regY);
    // mapAt() finds a square for any region, even one outside the ring, so the coordinates must
    // show that it really holds the tapped one. A square without a building has no region to show.
    if (square->regX != regX || square->regY != regY || !square->hasBuilding()) return;
    square->popupX = sx;
    square->popupY = sy;
    // During the guide the popup opens at a fixed place near the middle, wherever the tap fell,
    // until isBad is set.
    if (isGuide && !isBad) {
        square->popupX = (StageManager::width >> 1) + 80;
        square->popupY = (StageManager::height >> 1) - 70;
    }
    EventManager::dispatchEvent(SHOW_POPUP, rt::Value(square));
}

void WorldMapFrame::onShowPopup(const rt::Value& payload) {
    auto square = payload.native<Map>();
    if (!square || !popup) return;
    // Filled and placed before it is added, so it does not appear with the last region's text.
    popup->update(square->regVO, square->popupX, square->popupY);
    addChild(popup);
}

void WorldMapFrame::onClick(const rt::Value& target) {
    const std::string name = buttonOf(target.native<rt::DisplayObject>().get(), skin.get());
    if (name == "closeBtn") {
        closeScreen();
    } else if (name == "flagBtn") {
        centre(MapData::worldXY.regX, MapData::worldXY.regY);
        // centre() draws only what RegData already holds; the request brings in the rest, and
        // OK_EVENT redraws the ring.
        askRegions();
    } else if (name == "butterflyBtn") {
        leaveWarThen(&WorldMapFrame::goHome);
    }
}

// Runs the given step at once, or only after a yes when a league fight is on; a no leaves the map
// as it was.
void WorldMapFrame::leaveWarThen(void (WorldMapFrame::*then)()) {
    if (!(MapData::isGangFight() && LeagueFightData::isFight)) return (this->*then)();
    NormalWarn::show(LanguageConfig::getMsg(MSG_LEAVE_WAR), [this, then](bool ok, std::optional<bool>) {
        if (ok) (this->*then)();
    });
}

void WorldMapFrame::goHome() {
    SmallLoading::show();
    // The trip home is asked for with uid 0, where BuildPopup passes the uid of the region's
    // owner.
    RegData::transport(0, [this](int code) {
        SmallLoading::hide();
        // A refused or unanswered trip home keeps the map up and says so.
        if (code != 0) return Message::show(LanguageConfig::getMsg(MSG_HOME_REFUSED));
        closeScreen();
        BuildPopup::runTravelLoading();
    });
}

void WorldMapFrame::onHide(const rt::Value&) {
    closeScreen();
}

void WorldMapFrame::closeScreen() {
    ViewManager::close(ViewManager::WORLD_MAP);
    // hide() may run more than once, as it also does from the destructor: each removal from the
    // display tree first checks the parent.
    hide();
}
